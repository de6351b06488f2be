#include "desktop/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <system_error>
#include <utility>

#include "desktop/cards/about_card.h"
#include "desktop/cards/connect_card.h"
#include "desktop/cards/log_card.h"
#include "desktop/cards/share_card.h"
#include "desktop/cards/transfer_log_feed.h"
#include "desktop/imaging/icon_file.h"
#include "desktop/imaging/lanczos.h"
#include "desktop/platform/arrival_notifier.h"
#include "desktop/platform/file_drop_target.h"
#include "desktop/platform/outside_files.h"
#include "desktop/style/keyboard_buttons.h"
#include "desktop/style/nav_bar.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "desktop/style/uncut_column.h"
#include "server/http_server.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

namespace tolvane {
namespace {

constexpr int READY_DELAY_MS = 1400;
constexpr int POLL_INTERVAL_MS = 800;
constexpr int READY_RECHECK_MS = 100;  // while the listener has not yet tried its port

QString qstr(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

MainWindow::MainWindow(DesktopSettings settings, ShareRegistry& shares, TransferEvents& events,
                       const HttpServer& server, QWidget* parent)
    : QWidget(parent),
      settings_(std::move(settings)),
      shares_(shares),
      events_(events),
      server_(server) {
  setWindowTitle(QStringLiteral("Tolvane"));
  fill(this, Palette::window);
  resize(920, 720);
  setMinimumSize(800, 620);
  setAttribute(Qt::WA_DeleteOnClose);

  url_ = qstr(settings_.url);
  link_url_ = url_ + qstr(server_.link_path());

  setup_theme();
  set_icon();
  build();
  set_up_keyboard();
  arrivals_ = new ArrivalNotifier(this, settings_.upload_dir, settings_.icon_path);
  new FileDropTarget(
      this, [this](const QStringList& paths) { queue_outside_files(paths); },
      [this](const QString& msg) { log(msg); });
  // The program starts the server right after the window is built; the ready mark and the
  // watch read its state.
  QTimer::singleShot(READY_DELAY_MS, this, &MainWindow::mark_ready);
  watch_listener();
  poll();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // No poll after this arms another; WA_DeleteOnClose then destroys the window, which ends
  // the event loop, and pending timers die with it.
  running_ = false;
  event->accept();
}

void MainWindow::queue_outside_files(const QStringList& paths) {
  QStringList refused;  // logged in one go, however many there are
  const QStringList files =
      queueable_files(paths, [&refused](const QString& msg) { refused << msg; });
  log_card_->log_lines(refused);
  share_card_->add_files(files);
}

void MainWindow::log(const QString& msg) { log_card_->log(msg); }

void MainWindow::set_icon() {
  try {
    QImage decoded;
    QImage icon;
    switch (read_icon_file(settings_.icon_path, decoded)) {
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
    icon_ = icon;
    setWindowIcon(window_icon);
    QApplication::setWindowIcon(window_icon);  // default for every later window
  } catch (const std::exception&) {
    // The icon is optional: any failure leaves the toolkit's default.
  }
}

void MainWindow::set_up_keyboard() {
  new KeyboardButtons(this);
  auto* choose = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
  connect(choose, &QShortcut::activated, this, [this] {
    if (auto* button = share_card_->findChild<QPushButton*>(QStringLiteral("choose_button")))
      button->click();
  });
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void MainWindow::setup_theme() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  setStyleSheet(scrollbar_style_sheet());
}

void MainWindow::build() {
  auto* root = make_column(this);
  nav_bar_ = new NavBar(settings_.icon_path, this);
  root->addWidget(nav_bar_);
  auto* strip = make_band(this, Palette::gold, 0, 3);
  strip->setObjectName(QStringLiteral("gold_strip"));
  root->addWidget(strip);

  auto* body = new QFrame(this);
  body->setObjectName(QStringLiteral("body"));
  fill(body, Palette::window);
  root->addWidget(body, 1);
  build_columns(body);
}

void MainWindow::build_columns(QWidget* body) {
  auto* outer = make_column(body, {18, 18, 18, 18});
  auto* columns = new QFrame(body);
  columns->setObjectName(QStringLiteral("columns"));
  fill(columns, Palette::window);
  outer->addWidget(columns);
  auto* row = make_row(columns);

  // Left cell: no extra width, at least 278 wide; the 16 px on its right is the column gap.
  // The column does not scroll: in a short window the about card loses its lower part.
  auto* left_cell = new UncutColumn(16, 278, columns);
  auto* left_column = new QFrame(left_cell);
  left_column->setObjectName(QStringLiteral("left_column"));
  fill(left_column, Palette::window);
  auto* left_stack = make_column(left_column);
  connect_card_ = new ConnectCard(link_url_, settings_.upload_dir, left_column);
  if (link_url_ != url_) connect_card_->make_private();
  left_stack->addWidget(connect_card_);
  left_stack->addSpacing(10);
  left_stack->addWidget(new AboutCard(left_column));
  left_stack->addStretch(1);
  left_cell->set_content(left_column);
  row->addWidget(left_cell, 0);

  auto* right_column = new QFrame(columns);
  right_column->setObjectName(QStringLiteral("right_column"));
  fill(right_column, Palette::window);
  auto* right_stack = make_column(right_column);
  row->addWidget(right_column, 1);
  share_card_ = new ShareCard(
      shares_, [this](const QStringList& msgs) { log_card_->log_lines(msgs); }, right_column);
  right_stack->addWidget(share_card_);
  right_stack->addSpacing(14);
  log_card_ = new LogCard(right_column);
  right_stack->addWidget(log_card_, 1);  // takes every pixel the column gains in height
}

void MainWindow::watch_listener() {
  // The connect card must stop sending phones here as soon as the port is known to be taken,
  // not only when the status changes.
  switch (server_.state()) {
    case ListenerState::NotStarted:
      QTimer::singleShot(READY_RECHECK_MS, this, &MainWindow::watch_listener);
      return;
    case ListenerState::Listening:
      return;
    case ListenerState::Failed:
      break;
  }
  const QString port = QString::number(settings_.port);
  const bool in_use = server_.failure() == std::errc::address_in_use;
  connect_card_->show_not_serving(
      in_use ? tr("Port %1 is in use by another program").arg(port)
             : tr("Port %1 cannot be opened: %2").arg(port, qstr(server_.failure_reason())));
}

void MainWindow::mark_ready() {
  const QString port = QString::number(settings_.port);
  switch (server_.state()) {
    case ListenerState::NotStarted:
      QTimer::singleShot(READY_RECHECK_MS, this, &MainWindow::mark_ready);
      return;
    case ListenerState::Listening:
      // The URL without its "http://": the address and the port.
      nav_bar_->show_live(url_.section(QStringLiteral("://"), 1));
      log_card_->log(tr("Server live \u2014 %1").arg(url_));
      return;
    case ListenerState::Failed:
      break;
  }
  // The port could not be opened: say so instead of claiming the server is live.
  const bool in_use = server_.failure() == std::errc::address_in_use;
  nav_bar_->show_down(QLatin1Char(' ') + (in_use ? tr("Port %1 in use").arg(port)
                                                 : tr("Port %1 unavailable").arg(port)));
  log_card_->log(
      tr("Server could not start on port %1 \u2014 %2").arg(port, qstr(server_.failure_reason())));
}

void MainWindow::poll() {
  const TransferLogFeed::Poll taken = TransferLogFeed::take(events_);
  log_card_->log_lines(taken.lines);
  arrivals_->notify_received(taken.events);
  if (running_) QTimer::singleShot(POLL_INTERVAL_MS, this, &MainWindow::poll);
}

}  // namespace tolvane
