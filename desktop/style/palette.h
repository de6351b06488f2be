#pragma once

namespace tolvane {

// The window's palette: every colour the desktop window paints, named for what it colours, as
// "#rrggbb". Used as Palette::window, Palette::border, ...
struct Palette {
  // Window, body and column backgrounds.
  static constexpr const char* window = "#f0ece3";
  // Normal buttons, scrollbar trough, queue area.
  static constexpr const char* inset = "#e8e3da";
  // Card frames and bodies.
  static constexpr const char* card = "#ffffff";
  // Card headers, every other about row.
  static constexpr const char* card_header = "#faf8f3";
  // Navigation bar, about card header.
  static constexpr const char* nav_bar = "#0d1b3e";
  // Builder buttons while pressed.
  static constexpr const char* pressed = "#162d5e";
  // Navigation subtitle, status while starting.
  static constexpr const char* nav_subtitle = "#8fa3c0";
  // Separator, gold strip, accent strips.
  static constexpr const char* gold = "#c8961c";
  // Log selection, the first, third, ... queue rows, URL box, licence block.
  static constexpr const char* highlight = "#fef9e7";
  // URL box border, licence rule.
  static constexpr const char* highlight_border = "#d4a832";
  // Titles, button text, log text.
  static constexpr const char* text = "#0f1e35";
  // Scrollbar arrows, hints, row labels.
  static constexpr const char* secondary_text = "#5a6a82";
  // Empty-state label, version line.
  static constexpr const char* muted_text = "#9a9080";
  // Card borders and rules, scrollbar thumb.
  static constexpr const char* border = "#d5cfc5";
  // Status dot once live.
  static constexpr const char* live_dot = "#16a34a";
  // Folder button background and text.
  static constexpr const char* folder_button = "#f0fdf4";
  static constexpr const char* folder_button_text = "#14532d";
  // Remove buttons; status dot when the server is down.
  static constexpr const char* danger = "#dc2626";
  // Accent buttons and strips, URL text.
  static constexpr const char* blue = "#1e3a7a";
};

// Colours outside the palette.
inline constexpr const char* WHITE = "#ffffff";
inline constexpr const char* STARTING_DOT = "#f59e0b";  // amber
inline constexpr const char* LIVE_TEXT = "#4ade80";     // light green on nav
inline constexpr const char* DOWN_TEXT = "#f87171";     // light red on nav
inline constexpr const char* LOG_BG = "#faf7f0";
// The second, fourth, ... queue row (odd positions counted from 0); the others are highlight.
inline constexpr const char* ALTERNATE_ROW = "#fffef8";

}  // namespace tolvane
