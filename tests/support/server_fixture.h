#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/http_server.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"
#include "tests/support/http_client.h"

namespace tolvane::test {

// The real server on 127.0.0.1, an ephemeral port and a fresh received folder per test.
// Derived fixtures change the settings in configure().
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual void configure(ServerSettings&) {}

  std::uint16_t port() const { return server_->port(); }
  // A new server on the same folder and settings, as when the program starts again; the port
  // is a new one.
  void restart_server();
  // Every name in the received folder, hidden ones included, sorted.
  std::vector<std::string> received_names() const;
  std::string read_received(const std::string& name) const;
  // Writes a file outside the received folder and shares it; returns its token.
  std::string share_file(const std::string& name, std::string_view content);
  std::filesystem::path shared_path(const std::string& name) const { return shared_dir_ / name; }
  // Every pending transfer event, oldest first.
  std::vector<TransferEvent> take_events();
  // Waits until the server has no open connection (they close on their own thread).
  bool wait_idle(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  void start_server();
  void stop_server();

  ServerSettings settings_;
  std::filesystem::path root_;
  std::filesystem::path received_dir_;
  std::filesystem::path shared_dir_;
  ShareRegistry shares_;
  TransferEvents events_;
  std::unique_ptr<HttpServer> server_;
  int next_token_ = 0;
};

// Reads a whole file; "" when it cannot be opened.
std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view content);

}  // namespace tolvane::test
