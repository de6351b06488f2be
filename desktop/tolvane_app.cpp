#include "tolvane_app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "app_settings.h"
#include "fonts.h"
#include "http_server.h"
#include "lanczos.h"
#include "local_ip.h"
#include "log_box.h"
#include "transfer_log_feed.h"
#include "palette.h"
#include "theme.h"
#include "transfer_state.h"

namespace tolvane {
namespace {

constexpr int READY_DELAY_MS = 1400;
constexpr int POLL_INTERVAL_MS = 800;
constexpr int READY_RECHECK_MS = 100;  // while the listener has not yet tried its port

enum class IconFile { Missing, Undecodable, Decoded };

// Reads the optional icon file. Missing means "not there"; any other trouble (unreadable,
// not an image, a folder in its place) is Undecodable.
IconFile read_icon_file(const std::filesystem::path& path, QImage& out) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return IconFile::Missing;
  if (ec) return IconFile::Undecodable;
  QImageReader reader(QFile::decodeName(QByteArray(path.c_str())));
  out = reader.read();
  return out.isNull() ? IconFile::Undecodable : IconFile::Decoded;
}

QString qstr(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TolvaneApp::TolvaneApp(DesktopSettings settings, TransferState& state, HttpServer& server,
                       QWidget* parent)
    : QWidget(parent), _settings(std::move(settings)), _state(state), _server(server) {
  setWindowTitle(QStringLiteral("Tolvane"));
  fill(this, C.bg);
  resize(920, 720);
  setMinimumSize(800, 620);
  setAttribute(Qt::WA_DeleteOnClose);

  _ip = qstr(get_local_ip());
  _url = qstr(server_url(_ip.toStdString(), _settings.port));
  _running = true;
  _queue.clear();
  _qw.clear();

  _setup_theme();
  _set_icon();
  _build();
  _start_server();
  _poll();
}

void TolvaneApp::closeEvent(QCloseEvent* event) {
  on_close();
  event->accept();
}

void TolvaneApp::_set_icon() {
  try {
    QImage decoded;
    QImage icon;
    switch (read_icon_file(_settings.icon_path, decoded)) {
      case IconFile::Missing:
        icon = QImage(64, 64, QImage::Format_RGBA8888);
        icon.fill(QColor(13, 27, 62, 255));
        break;
      case IconFile::Undecodable:
        return;  // the toolkit's default icon stays
      case IconFile::Decoded:
        icon = lanczos_scale(decoded, 64, 64);
        break;
    }
    const QIcon window_icon(QPixmap::fromImage(icon));
    _icon = icon;
    setWindowIcon(window_icon);
    QApplication::setWindowIcon(window_icon);  // default for every later window
  } catch (const std::exception&) {
    // The icon is optional: any failure leaves the toolkit's default.
  }
}

void TolvaneApp::_setup_theme() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  setStyleSheet(scrollbar_style_sheet());
}

void TolvaneApp::_build() {
  auto* root = make_column(this);
  _build_nav();

  auto* body = new QFrame(this);
  body->setObjectName(QStringLiteral("body"));
  fill(body, C.bg);
  root->addWidget(body, 1);
  _build_main(body);
}

void TolvaneApp::_build_nav() {
  auto* nav = new QFrame(this);
  nav->setObjectName(QStringLiteral("nav"));
  fill(nav, C.nav);
  auto* row = make_row(nav);

  // Header icon: only when the file loads; no stand-in image here.
  try {
    QImage decoded;
    if (read_icon_file(_settings.icon_path, decoded) == IconFile::Decoded) {
      QImage scaled = lanczos_scale(decoded, 40, 40);
      auto* icon = new QLabel(nav);
      icon->setObjectName(QStringLiteral("nav_icon"));
      icon->setPixmap(QPixmap::fromImage(scaled));
      icon->setContentsMargins(14, 9, 0, 9);
      fill(icon, C.nav);
      row->addWidget(icon);
      _nav_icon = std::move(scaled);
    }
  } catch (const std::exception&) {
    _nav_icon = QImage();
  }

  auto* title_block = new QFrame(nav);
  title_block->setObjectName(QStringLiteral("title_block"));
  fill(title_block, C.nav);
  auto* lines = make_column(title_block, {10, 9, 0, 9});
  auto* title = make_label(title_block, QStringLiteral("Tolvane"), serif_font(14, true), WHITE,
                           C.nav);
  title->setObjectName(QStringLiteral("nav_title"));
  lines->addWidget(title, 0, Qt::AlignLeft);
  lines->addWidget(make_label(title_block, QStringLiteral("Local Network File Transfer"),
                              ui_font(7), C.nav_sub, C.nav),
                   0, Qt::AlignLeft);
  // At its own height, centred: a taller header icon must not spread the two lines apart.
  row->addWidget(title_block, 0, Qt::AlignVCenter);

  auto* sep_box = new QWidget(nav);
  auto* sep_row = make_row(sep_box, {10, 8, 10, 8});
  auto* separator = make_band(sep_box, C.gold, 2, 0);
  separator->setObjectName(QStringLiteral("nav_separator"));
  sep_row->addWidget(separator);
  row->addWidget(sep_box);
  row->addStretch(1);

  auto* indicator = new QFrame(nav);
  fill(indicator, C.nav);
  auto* pair = make_row(indicator, {16, 0, 16, 0});
  _dot = make_label(indicator, QStringLiteral("\u25CF"), ui_font(9), STARTING_DOT, C.nav);
  _dot->setObjectName(QStringLiteral("dot"));
  _status = make_label(indicator, QStringLiteral(" Starting\u2026"), ui_font(8), C.nav_sub,
                       C.nav);
  _status->setObjectName(QStringLiteral("status"));
  pair->addWidget(_dot);
  pair->addWidget(_status);
  row->addWidget(indicator, 0, Qt::AlignVCenter);

  auto* root = static_cast<QVBoxLayout*>(layout());
  root->addWidget(nav);
  auto* strip = make_band(this, C.gold, 0, 3);
  strip->setObjectName(QStringLiteral("gold_strip"));
  root->addWidget(strip);
}

void TolvaneApp::_build_main(QWidget* body) {
  auto* outer = make_column(body, {18, 18, 18, 18});
  auto* columns = new QFrame(body);
  columns->setObjectName(QStringLiteral("columns"));
  fill(columns, C.bg);
  outer->addWidget(columns);
  auto* row = make_row(columns);

  // Left cell: no extra width, at least 278 wide; the 16 px on its right is the column gap.
  auto* left_cell = new QWidget(columns);
  left_cell->setMinimumWidth(278);
  auto* left_fill = make_column(left_cell, {0, 0, 16, 0});
  _left_col = new QFrame(left_cell);
  _left_col->setObjectName(QStringLiteral("left_column"));
  fill(_left_col, C.bg);
  auto* left_stack = make_column(_left_col);
  // The connect card and the about card go here, top down, above this stretch.
  left_stack->addStretch(1);
  left_fill->addWidget(_left_col);
  row->addWidget(left_cell, 0);

  _right_col = new QFrame(columns);
  _right_col->setObjectName(QStringLiteral("right_column"));
  fill(_right_col, C.bg);
  make_column(_right_col);  // the share card and the log card stack here
  row->addWidget(_right_col, 1);
  _build_send_panel(_right_col);
}

void TolvaneApp::_build_send_panel(QWidget* parent) {
  auto* stack = static_cast<QVBoxLayout*>(parent->layout());
  // The share card goes first, at its natural height with 14 px below it.

  QFrame* card = _card(parent, QStringLiteral("\U0001F4CB"), QStringLiteral("Transfer Log"), C.blue);
  card->setObjectName(QStringLiteral("log_card"));
  stack->addWidget(card, 1);  // takes every pixel the column gains in height

  auto* body = new QFrame(card);
  fill(body, C.card);
  auto* inner = make_row(body, {14, 8, 14, 14});
  _log_box = new LogBox(body);
  _log_box->setObjectName(QStringLiteral("log_box"));
  inner->addWidget(_log_box);
  static_cast<QVBoxLayout*>(card->layout())->addWidget(body, 1);

  _log(QStringLiteral("Tolvane started \u2014 waiting for connections\u2026"));
}

QFrame* TolvaneApp::_card(QWidget* parent, const QString& icon, const QString& title,
                          const char* accent_color) {
  auto* card = new QFrame(parent);
  card->setProperty("tolvane_card", true);
  card->setStyleSheet(QStringLiteral("QFrame[tolvane_card=\"true\"] { background-color: %1;"
                                     " border: 1px solid %2; }")
                          .arg(QLatin1String(C.card), QLatin1String(C.border)));
  auto* stack = make_column(card);

  auto* header = new QFrame(card);
  fill(header, C.card2);
  auto* row = make_row(header);
  row->addWidget(make_band(header, accent_color, 4, 0));
  const QColor default_text = QApplication::palette().color(QPalette::WindowText);
  auto* icon_lbl = make_label(header, icon, ui_font(12), qPrintable(default_text.name()), C.card2);
  icon_lbl->setContentsMargins(8, 8, 4, 8);
  row->addWidget(icon_lbl);
  auto* title_lbl = make_label(header, title, ui_font(9, true), C.text, C.card2);
  title_lbl->setContentsMargins(0, 8, 0, 8);
  row->addWidget(title_lbl);
  row->addStretch(1);
  stack->addWidget(header);
  stack->addWidget(make_band(card, C.border, 0, 1));
  return card;
}

void TolvaneApp::_log(const QString& msg) { _log_box->append_line(msg); }

void TolvaneApp::_start_server() {
  HttpServer* server = &_server;
  // The listener must never keep the process alive: detached, and never joined.
  std::thread([server] { server->listen(); }).detach();
  QTimer::singleShot(READY_DELAY_MS, this, &TolvaneApp::_mark_ready);
}

void TolvaneApp::_mark_ready() {
  const QString port = QString::number(_settings.port);
  switch (_server.state()) {
    case ListenerState::NotStarted:
      QTimer::singleShot(READY_RECHECK_MS, this, &TolvaneApp::_mark_ready);
      return;
    case ListenerState::Listening:
      set_fg(_dot, C.ok);
      _status->setText(QLatin1Char(' ') + _ip + QLatin1Char(':') + port);
      set_fg(_status, LIVE_TEXT);
      _log(QStringLiteral("Server live \u2014 ") + _url);
      return;
    case ListenerState::Failed:
      break;
  }
  // The port could not be opened: say so instead of claiming the server is live.
  const QString reason = qstr(_server.failure_reason());
  const bool in_use = reason == qstr(std::generic_category().message(EADDRINUSE));
  set_fg(_dot, C.danger);
  _status->setText(in_use ? QStringLiteral(" Port %1 in use").arg(port)
                          : QStringLiteral(" Port %1 unavailable").arg(port));
  set_fg(_status, DOWN_TEXT);
  _log(QStringLiteral("Server could not start on port %1 \u2014 ").arg(port) + reason);
}

void TolvaneApp::_poll() {
  for (const QString& line : TransferLogFeed::take_lines(_state)) _log(line);
  if (_running) QTimer::singleShot(POLL_INTERVAL_MS, this, &TolvaneApp::_poll);
}

QPushButton* TolvaneApp::_btn(QWidget* parent, const QString& text, std::function<void()> cmd,
                              bool accent) {
  auto* button = new QPushButton(text, parent);
  button->setFont(ui_font(9, accent));
  button->setCursor(Qt::PointingHandCursor);
  // A style sheet colour holds in every state, so the disabled text is named explicitly,
  // as the toolkit's own disabled colour; otherwise a disabled button looks enabled.
  const QString disabled_text =
      button->palette().color(QPalette::Disabled, QPalette::ButtonText).name();
  button->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; color: %2; border: 0px;"
                     " padding: 7px 14px; }"
                     " QPushButton:pressed { background-color: %3; color: %4; }"
                     " QPushButton:disabled { color: %5; }")
          .arg(QLatin1String(accent ? C.blue : C.bg2), QLatin1String(accent ? WHITE : C.text),
               QLatin1String(C.nav2), QLatin1String(WHITE), disabled_text));
  connect(button, &QPushButton::clicked, this, [cmd = std::move(cmd)] { cmd(); });
  return button;
}

void TolvaneApp::on_close() {
  // No poll after this arms another; WA_DeleteOnClose then destroys the window, which ends
  // the event loop, and pending timers die with it.
  _running = false;
}

}  // namespace tolvane
