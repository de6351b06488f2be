#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <string>

#include "desktop/main_window.h"
#include "server/http_server.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

namespace tolvane {
class LogCard;
class NavBar;
}  // namespace tolvane

namespace tolvane::test {

// What one window under test runs against: a temp received folder, and the stores and a
// server on 127.0.0.1 that, as in the program, are never destroyed (connection threads may
// still use them); the destructor only stops the server.
class Harness {
 public:
  // Starts the server at once, as the program does before the window's first timer: port 0
  // takes an ephemeral port; a given port may fail to open, which the window then shows.
  // private_link: the server lets in only requests with its key.
  explicit Harness(std::uint16_t port = 0, std::string bind_address = "127.0.0.1",
                   bool private_link = false);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // A new window with the given icon file (empty: none), shown offscreen.
  MainWindow* open(const std::filesystem::path& icon_path = {});

  std::filesystem::path dir() const;
  std::uint16_t port() const { return port_; }
  // The URL the window gets: formed from the local address, as the program forms it.
  const std::string& url() const { return url_; }
  ShareRegistry& shares() { return *shares_; }
  TransferEvents& events() { return *events_; }
  HttpServer& server() { return *server_; }

 private:
  QTemporaryDir dir_;
  std::uint16_t port_;
  std::string url_;
  ShareRegistry* shares_;
  TransferEvents* events_;
  HttpServer* server_;
};

// The window's cards and bars, found among its children.
LogCard* log_card_of(const MainWindow& app);
NavBar* nav_bar_of(const MainWindow& app);

// The lines of the window's transfer log, oldest first.
QStringList log_lines(const MainWindow& app);

// The message of a log line: what follows "[HH:MM:SS]  ".
QString message_of(const QString& line);

}  // namespace tolvane::test
