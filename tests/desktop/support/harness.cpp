/*
 * Sets up what a window needs in a test: a temp folder, the stores, a started server and the URL
 * to show. The constructor settles the port before it forms the URL, and open() then passes both
 * to each new window along with the same stores and server. The free functions look up parts of
 * such a window and split its log into lines and messages.
 */
#include "tests/desktop/support/harness.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/net/local_ip.h"
#include "core/server_url.h"
#include "desktop/cards/log_box.h"
#include "desktop/cards/log_card.h"
#include "desktop/style/nav_bar.h"

namespace tolvane::test {
namespace {

// Stores and servers of finished tests stay reachable here, so nothing reports them leaked.
std::vector<void*>& kept() {
  // The vector itself is never deleted, so its pointers still count as reachable at exit.
  static auto* objects = new std::vector<void*>();
  return *objects;
}

}  // namespace

Harness::Harness(std::uint16_t port, std::string bind_address, bool private_link)
    : port_(port), shares_(new ShareRegistry()), events_(new TransferEvents()), server_(nullptr) {
  if (!dir_.isValid()) throw std::runtime_error("cannot make a temp folder");
  ServerSettings settings{std::move(bind_address), port_, dir(), 64ULL << 20};
  settings.private_link = private_link;
  server_ = new HttpServer(settings, *shares_, *events_);
  kept().push_back(shares_);
  kept().push_back(events_);
  kept().push_back(server_);
  // An ephemeral port must be open before the window is made, so the window can show it.
  if (!server_->start() && port_ == 0) throw std::runtime_error("cannot bind a loopback port");
  // A given port is kept even when start() failed, so the URL still names it.
  if (port_ == 0) port_ = server_->port();
  url_ = server_url(get_local_ip(), port_);
}

Harness::~Harness() { server_->stop(); }

MainWindow* Harness::open(const std::filesystem::path& icon_path) {
  auto* app =
      new MainWindow(DesktopSettings{icon_path, port_, dir(), url_}, *shares_, *events_, *server_);
  app->show();
  return app;
}

std::filesystem::path Harness::dir() const {
  return std::filesystem::path(dir_.path().toStdString());
}

LogCard* log_card_of(const MainWindow& app) { return app.findChild<LogCard*>(); }

NavBar* nav_bar_of(const MainWindow& app) { return app.findChild<NavBar*>(); }

QStringList log_lines(const MainWindow& app) {
  // An empty log gives one empty line, not an empty list.
  return log_card_of(app)->log_box()->toPlainText().split(QLatin1Char('\n'));
}

// The prefix is 12 characters, 10 for the bracketed time and 2 spaces: "[09:05:07]  saved" gives
// "saved".
QString message_of(const QString& line) { return line.mid(12); }

}  // namespace tolvane::test
