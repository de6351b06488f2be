#include "desktop/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <system_error>
#include <utility>

#include "core/net/free_port.h"
#include "desktop/cards/about_card.h"
#include "desktop/cards/connect_card.h"
#include "desktop/cards/live_transfers_view.h"
#include "desktop/cards/log_card.h"
#include "desktop/cards/share_card.h"
#include "desktop/cards/transfer_log_feed.h"
#include "desktop/imaging/icon_file.h"
#include "desktop/imaging/lanczos.h"
#include "desktop/platform/accessible_roles.h"
#include "desktop/platform/address_watch.h"
#include "desktop/platform/announcement_text.h"
#include "desktop/platform/announcer.h"
#include "desktop/platform/arrival_notifier.h"
#include "desktop/platform/file_drop_target.h"
#include "desktop/platform/outside_files.h"
#include "desktop/style/keyboard_buttons.h"
#include "desktop/style/metrics.h"
#include "desktop/style/nav_bar.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "desktop/style/uncut_column.h"
#include "desktop/text_exchange.h"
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
                       HttpServer& server, QWidget* parent)
    : QWidget(parent),
      settings_(std::move(settings)),
      shares_(shares),
      events_(events),
      server_(server),
      serving_(QString::fromStdString(settings_.url)
                   .section(QStringLiteral("://"), 1)
                   .section(QLatin1Char(':'), 0, 0),
               settings_.port, QString::fromStdString(server.link_path())) {
  setWindowTitle(QStringLiteral("Tolvane"));
  fill(this, Palette::window);
  setAttribute(Qt::WA_DeleteOnClose);

  install_accessible_roles();
  setup_theme();
  set_icon();
  build();
  fit_to_screen();
  announcer_ = new Announcer(this);
  set_up_keyboard();
  address_watch_ = new AddressWatch(this);
  arrivals_ = new ArrivalNotifier(this, settings_.upload_dir, settings_.icon_path);
  texts_ = new TextExchange(this, events_.texts(), shares_.texts());
  drops_ = new FileDropTarget(this);
  connect_parts();
  show_address(serving_.follow(address_watch_->addresses()), false);
  // The program starts the server right after the window is built; the ready mark and the
  // watch read its state.
  QTimer::singleShot(READY_DELAY_MS, this, &MainWindow::mark_ready);
  watch_listener();
  poll();
}

void MainWindow::connect_parts() {
  connect(connect_card_, &ConnectCard::retry_requested, this,
          [this] { retry_listener(serving_.port()); });
  connect(connect_card_, &ConnectCard::port_requested, this,
          [this](quint16 port) { retry_listener(port); });
  connect(connect_card_, &ConnectCard::url_chosen, this,
          [this](const QString& url) { show_address(serving_.choose(url), true); });
  connect(address_watch_, &AddressWatch::changed, this,
          [this](const QStringList& addresses) { show_address(serving_.follow(addresses), true); });

  connect(share_card_, &ShareCard::log_lines, log_card_, &LogCard::log_lines);
  connect(share_card_, &ShareCard::shared, this,
          [this](const QStringList& names) { announcer_->announce(shared_announcement(names)); });
  connect(share_card_, &ShareCard::share_text_requested, this, &MainWindow::share_text);
  connect(share_card_, &ShareCard::texts_requested, texts_, &TextExchange::show_list);

  connect(texts_, &TextExchange::log_lines, log_card_, &LogCard::log_lines);
  connect(texts_, &TextExchange::arrived, arrivals_, &ArrivalNotifier::notify_text);
  connect(texts_, &TextExchange::arrived, this,
          [this] { announcer_->announce(tr("Text from phone, copied to the clipboard")); });
  connect(arrivals_, &ArrivalNotifier::open_requested, this,
          [](const QUrl& url) { QDesktopServices::openUrl(url); });

  connect(drops_, &FileDropTarget::files_dropped, this, &MainWindow::queue_outside_files);
  connect(drops_, &FileDropTarget::refused, this, &MainWindow::log);
  connect(drops_, &FileDropTarget::text_dropped, this, &MainWindow::share_text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // No poll after this arms another; WA_DeleteOnClose then destroys the window, which ends
  // the event loop, and pending timers die with it.
  running_ = false;
  event->accept();
}

void MainWindow::queue_outside_files(const QStringList& paths) {
  const QueueablePaths sorted = queueable_files(paths);
  log_card_->log_lines(sorted.refused);  // in one go, however many there are
  share_card_->add_files(sorted.files);
}

void MainWindow::log(const QString& msg) { log_card_->log(msg); }

void MainWindow::share_text(const QString& text) { texts_->share(text); }

void MainWindow::set_icon() {
  try {
    QImage decoded;
    QImage icon;
    switch (read_icon_file(settings_.icon_path, decoded)) {
      case IconFile::Missing:
        icon = QImage(64, 64, QImage::Format_RGBA8888);
        icon.fill(QColor(QLatin1String(Palette::nav_bar)));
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
  connect(choose, &QShortcut::activated, share_card_, &ShareCard::choose_files);
  // Ctrl+T shows the texts of this run.
  auto* texts = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
  connect(texts, &QShortcut::activated, this, [this] { texts_->show_list(); });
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
  auto* strip = make_band(this, Palette::gold, 0, Metrics::gold_strip);
  strip->setObjectName(QStringLiteral("gold_strip"));
  root->addWidget(strip);

  // The body scrolls only in a window smaller than its own minimum, which a small or scaled
  // screen may force; the bars stay in view.
  body_scroll_ = new QScrollArea(this);
  body_scroll_->setObjectName(QStringLiteral("body_scroll"));
  body_scroll_->setFrameShape(QFrame::NoFrame);
  body_scroll_->setFocusPolicy(Qt::NoFocus);
  body_scroll_->setWidgetResizable(true);
  fill(body_scroll_->viewport(), Palette::window);
  auto* body = new QFrame();
  body->setObjectName(QStringLiteral("body"));
  fill(body, Palette::window);
  build_columns(body);
  body_scroll_->setWidget(body);
  root->addWidget(body_scroll_, 1);
}

void MainWindow::fit_to_screen() {
  // The body keeps what the whole window needs at its minimum size; the window itself never
  // asks for more than the screen has.
  const QSize min_size = Metrics::window_min_size;
  const int bars = nav_bar_->sizeHint().height() + Metrics::gold_strip;
  body_scroll_->widget()->setMinimumSize(min_size.width(), min_size.height() - bars);
  // The frame the window manager adds is known once the window exists; before, none.
  const QRect available_area = screen()->availableGeometry();
  const QSize frame = frameGeometry().size() - size();
  const QSize available = available_area.size() - frame;
  setMinimumSize(min_size.boundedTo(available));
  resize(Metrics::window_first_size.boundedTo(available));
  if (isVisible() && !available_area.contains(frameGeometry())) move(available_area.topLeft());
}

void MainWindow::showEvent(QShowEvent* event) {
  if (!fitted_on_show_) {
    fitted_on_show_ = true;
    fit_to_screen();
  }
  QWidget::showEvent(event);
}

void MainWindow::build_columns(QWidget* body) {
  auto* outer = make_column(body, Metrics::window_body);
  auto* columns = new QFrame(body);
  columns->setObjectName(QStringLiteral("columns"));
  fill(columns, Palette::window);
  outer->addWidget(columns);
  auto* row = make_row(columns);

  // Left cell: no extra width, at least its minimum wide, the column gap on its right. The
  // column does not scroll: in a short window the about card loses its lower part.
  auto* left_cell = new UncutColumn(Metrics::column_gap, Metrics::left_column_min_width, columns);
  auto* left_column = new QFrame(left_cell);
  left_column->setObjectName(QStringLiteral("left_column"));
  fill(left_column, Palette::window);
  auto* left_stack = make_column(left_column);
  connect_card_ = new ConnectCard(link_url(), settings_.upload_dir, left_column);
  if (link_url() != url()) connect_card_->make_private();
  left_stack->addWidget(connect_card_);
  left_stack->addSpacing(Metrics::left_card_gap);
  left_stack->addWidget(new AboutCard(left_column));
  left_stack->addStretch(1);
  left_cell->set_content(left_column);
  row->addWidget(left_cell, 0);

  auto* right_column = new QFrame(columns);
  right_column->setObjectName(QStringLiteral("right_column"));
  fill(right_column, Palette::window);
  auto* right_stack = make_column(right_column);
  row->addWidget(right_column, 1);
  share_card_ = new ShareCard(shares_, right_column);
  right_stack->addWidget(share_card_);
  right_stack->addSpacing(Metrics::right_card_gap);
  // A port that could not be opened gets no "waiting for connections" line.
  log_card_ = new LogCard(
      server_.state() == ListenerState::Failed ? tr("Tolvane started") : LogCard::started_line(),
      right_column);
  right_stack->addWidget(log_card_, 1);  // takes every pixel the column gains in height
}

void MainWindow::watch_listener() {
  // The connect card must stop sending phones here as soon as the port is known to be taken,
  // not only when the status changes.
  if (server_.state() == ListenerState::NotStarted) {
    QTimer::singleShot(READY_RECHECK_MS, this, &MainWindow::watch_listener);
    return;
  }
  show_listener_state(false);
}

void MainWindow::mark_ready() {
  if (server_.state() == ListenerState::NotStarted) {
    QTimer::singleShot(READY_RECHECK_MS, this, &MainWindow::mark_ready);
    return;
  }
  ready_marked_ = true;
  show_listener_state(true);
}

void MainWindow::retry_listener(std::uint16_t port) {
  if (server_.state() == ListenerState::Listening) return;
  if (server_.start_on(port)) serving_.set_port(port);
  show_listener_state(ready_marked_);
}

void MainWindow::show_address(bool changed, bool log_it) {
  show_listener_state(false);
  if (!log_it || !changed) return;
  if (serving_.address().isEmpty())
    log_card_->log(
        tr("Network lost \u2014 connect this computer to Wi-Fi or Ethernet"
           " so that phones can reach it"));
  else if (serving_.previous().isEmpty())
    log_card_->log(tr("Network found \u2014 %1").arg(url()));
  else
    log_card_->log(tr("Address changed \u2014 %1").arg(url()));
}

void MainWindow::show_listener_state(bool log_it) {
  if (server_.state() == ListenerState::NotStarted) return;  // the watch comes back to it
  const QString port = QString::number(serving_.port());
  const bool no_network = serving_.address().isEmpty();
  if (server_.state() == ListenerState::Listening) {
    if (no_network)
      connect_card_->show_no_network();
    else
      connect_card_->show_url(link_url(), serving_.choice_urls());
    if (!ready_marked_) return;
    if (no_network) {
      // Serving, but no phone can reach it: not green.
      nav_bar_->show_down(QLatin1Char(' ') + tr("No network"),
                          tr("No network \u2014 connect this computer to Wi-Fi or Ethernet"));
      announce_status(false);
      if (log_it)
        log_card_->log(tr("Server live on port %1 \u2014 no network: connect this"
                          " computer to Wi-Fi or Ethernet")
                           .arg(port));
      return;
    }
    // The URL without its "http://": the address and the port.
    nav_bar_->show_live(url().section(QStringLiteral("://"), 1));
    announce_status(false);
    if (log_it) log_card_->log(tr("Server live \u2014 %1").arg(url()));
    return;
  }
  // The port could not be opened: say so instead of claiming the server is live, and offer
  // another try, on this port or the next free one.
  const bool in_use = server_.failure() == std::errc::address_in_use;
  connect_card_->show_not_serving(
      in_use ? tr("Port %1 is in use by another program").arg(port)
             : tr("Port %1 cannot be opened: %2").arg(port, qstr(server_.failure_reason())),
      next_free_port(server_.settings().bind_address, serving_.port()));
  if (!ready_marked_) return;
  nav_bar_->show_down(QLatin1Char(' ') + (in_use ? tr("Port %1 in use").arg(port)
                                                 : tr("Port %1 unavailable").arg(port)),
                      in_use ? tr("Port %1 is in use by another program").arg(port)
                             : tr("Port %1 cannot be opened").arg(port));
  announce_status(true);
  if (log_it)
    log_card_->log(tr("Server could not start on port %1 \u2014 %2")
                       .arg(port, qstr(server_.failure_reason())));
}

void MainWindow::announce_status(bool alert) {
  // Said once per change: a recheck that finds the same state stays quiet.
  const QString status = nav_bar_->spoken_status();
  if (status == announced_status_) return;
  announced_status_ = status;
  if (alert)
    announcer_->alert(status);
  else
    announcer_->announce(status);
}

void MainWindow::poll() {
  const TransferLogFeed::Poll taken = TransferLogFeed::take(events_);
  log_card_->live_view()->show_transfers(
      rates_.update(events_.live().snapshot(), std::chrono::steady_clock::now()));
  log_card_->log_lines(taken.lines);
  arrivals_->notify_received(taken.events);
  texts_->take();
  announcer_->announce(transfer_announcement(taken.events));
  if (running_) QTimer::singleShot(POLL_INTERVAL_MS, this, &MainWindow::poll);
}

}  // namespace tolvane
