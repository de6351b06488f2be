#pragma once

#include <QMargins>
#include <QSize>

namespace tolvane {

// The window's sizes and margins in device-independent pixels, named for what they space, as
// Palette names its colours. Margins are (left, top, right, bottom); right to left, make_row
// and make_column trade the left and right ones.
struct Metrics {
  // The window: its first size and its smallest, each cut to the screen, and its columns.
  static constexpr QSize window_first_size{920, 720};
  static constexpr QSize window_min_size{800, 620};
  static constexpr QMargins window_body{18, 18, 18, 18};
  static constexpr int column_gap = 16;              // right of the left column
  static constexpr int left_column_min_width = 278;  // the connect card's QR code and URL
  static constexpr int left_card_gap = 10;           // connect card to about card
  static constexpr int right_card_gap = 14;          // share card to log card
  static constexpr int gold_strip = 3;               // under the navigation bar
  static constexpr int accent_strip = 3;             // left of a queue row and about row
  static constexpr int focus_ring = 2;               // the ring's width, inside the widget

  // Between the buttons of one row.
  static constexpr int button_gap = 8;

  // The card frame's header.
  static constexpr int card_accent = 4;
  static constexpr QMargins card_icon{8, 8, 4, 8};
  static constexpr QMargins card_title{0, 8, 0, 8};

  // The navigation bar.
  static constexpr QMargins nav_icon{14, 9, 0, 9};
  static constexpr QMargins nav_title{10, 9, 0, 9};
  static constexpr QMargins nav_separator{10, 8, 10, 8};
  static constexpr QMargins nav_status{16, 0, 16, 0};

  // The connect card.
  static constexpr QMargins qr_code{20, 12, 20, 6};
  static constexpr QMargins retry_row{20, 0, 20, 10};
  static constexpr QMargins url_text{0, 6, 0, 6};
  static constexpr QMargins url_row{14, 0, 14, 6};
  static constexpr QMargins url_hint{0, 2, 0, 10};
  static constexpr QMargins connect_rule{14, 0, 14, 0};
  static constexpr QMargins folder_button{14, 10, 14, 10};
  static constexpr QMargins version_line{0, 0, 0, 12};

  // The about card.
  static constexpr int about_text_width = 248;  // where the description and the licence wrap
  static constexpr QMargins about_header{14, 8, 14, 8};
  static constexpr int about_icon_gap = 6;
  static constexpr QMargins about_description{12, 9, 12, 9};
  static constexpr QMargins about_label{8, 6, 8, 6};
  static constexpr QMargins about_value{4, 6, 4, 6};
  static constexpr QMargins licence_heading{12, 8, 12, 2};
  static constexpr QMargins licence_text{12, 0, 12, 10};

  // The share card; its queue area keeps its height, border included, however many rows.
  static constexpr int queue_area_height = 138;
  static constexpr int queue_edge = 1;  // between the queue list's edges and its rows
  static constexpr int queue_gap = 2;   // between two rows: each keeps 1 px on every side
  static constexpr QMargins share_body{14, 10, 14, 14};
  static constexpr QMargins share_buttons{0, 0, 0, 8};
  static constexpr int queue_to_share_button = 10;
  static constexpr QMargins queue_icon{8, 5, 8, 5};
  static constexpr int queue_empty_padding = 24;  // above and below the empty queue's words
  static constexpr QMargins shared_now_row{0, 8, 0, 0};

  // The log card and the transfers in flight above its log.
  static constexpr QMargins log_body{14, 8, 14, 14};
  static constexpr QMargins live_transfers{0, 0, 0, 8};
  static constexpr int live_transfer_gap = 4;
  static constexpr QMargins live_transfer_row{8, 4, 8, 4};  // the bar adds to the bottom
  static constexpr int live_transfer_bar = 2;               // the progress bar's height
  static constexpr int live_numbers_gap = 10;

  // The dialogs, at first; the user may resize them.
  static constexpr QSize share_text_dialog_size{460, 300};
  static constexpr QSize shares_dialog_size{560, 380};
  static constexpr QSize texts_dialog_size{560, 560};
  static constexpr int texts_list_height = 210;
  static constexpr QMargins text_dialog{16, 14, 16, 14};
  static constexpr int text_dialog_gap = 8;
  static constexpr int text_dialog_hint_gap = 6;
  static constexpr QMargins shares_dialog{14, 14, 14, 14};
  static constexpr QMargins dialog_buttons{0, 10, 0, 0};
  static constexpr QMargins texts_list{6, 6, 6, 6};
  static constexpr int texts_list_gap = 4;
  static constexpr QMargins text_row{10, 6, 8, 6};
  static constexpr int texts_heading_gap = 6;
  static constexpr int texts_section_gap = 14;
  static constexpr int texts_buttons_gap = 10;
  static constexpr int text_row_button_gap = 6;
};

}  // namespace tolvane
