#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <string>

#include "desktop/main_window.h"
#include "server/http_server.h"
#include "server/transfer_state.h"

namespace tolvane {
class LogCard;
class NavBar;
}  // namespace tolvane

namespace tolvane::test {

// What one window under test runs against: a temp received folder, and a state and a server
// on 127.0.0.1 that, as in the program, are never destroyed (the detached listener thread may
// still use them); the destructor only stops the server.
class Harness {
 public:
  // port 0: binds an ephemeral port at once; any other port is opened by the window's
  // listener thread, as in the program.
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
  TransferState& state() { return *state_; }
  HttpServer& server() { return *server_; }

 private:
  QTemporaryDir dir_;
  std::uint16_t port_;
  TransferState* state_;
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
