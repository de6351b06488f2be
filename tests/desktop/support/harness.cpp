#include "tests/desktop/support/harness.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "desktop/cards/log_box.h"
#include "desktop/cards/log_card.h"
#include "desktop/style/nav_bar.h"

namespace tolvane::test {
namespace {

// States and servers of finished tests stay reachable here, so nothing reports them leaked.
std::vector<void*>& kept() {
  static auto* objects = new std::vector<void*>();
  return *objects;
}

}  // namespace

Harness::Harness(std::uint16_t port, std::string bind_address, bool private_link)
    : port_(port), state_(new TransferState()), server_(nullptr) {
  if (!dir_.isValid()) throw std::runtime_error("cannot make a temp folder");
  ServerSettings settings{std::move(bind_address), port_, dir(), 64ULL << 20};
  settings.private_link = private_link;
  server_ = new HttpServer(settings, *state_);
  kept().push_back(state_);
  kept().push_back(server_);
  // An ephemeral port is bound here, so the window can show it; the window's listener thread
  // then finds the socket open and serves on it. A given port is left to the window.
  if (port_ == 0) {
    if (!server_->bind()) throw std::runtime_error("cannot bind a loopback port");
    port_ = server_->port();
  }
}

Harness::~Harness() { server_->stop(); }

MainWindow* Harness::open(const std::filesystem::path& icon_path) {
  auto* app = new MainWindow(DesktopSettings{icon_path, port_, dir()}, *state_, *server_);
  app->show();
  return app;
}

std::filesystem::path Harness::dir() const {
  return std::filesystem::path(dir_.path().toStdString());
}

LogCard* log_card_of(const MainWindow& app) { return app.findChild<LogCard*>(); }

NavBar* nav_bar_of(const MainWindow& app) { return app.findChild<NavBar*>(); }

QStringList log_lines(const MainWindow& app) {
  return log_card_of(app)->log_box()->toPlainText().split(QLatin1Char('\n'));
}

QString message_of(const QString& line) { return line.mid(12); }

}  // namespace tolvane::test
