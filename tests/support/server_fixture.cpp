/*
 * Runs an HttpServer for each test over a fresh temporary folder, with one subfolder for uploads
 * and one for shared files. SetUp fills settings_, passes them to configure() for changes and only
 * then starts the server; TearDown stops it before deleting the folder. Every server the fixture
 * makes gets the same settings_, shares_ and events_, also after a restart.
 */
#include "tests/support/server_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace tolvane::test {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // An empty file and one that cannot be opened both give "", so a test that must tell them apart
  // has to check that the file exists.
  out << in.rdbuf();
  return out.str();
}

void write_file(const std::filesystem::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void ServerTest::SetUp() {
  std::string templ = (std::filesystem::temp_directory_path() / "tolvane-http-XXXXXX").string();
  ASSERT_NE(::mkdtemp(templ.data()), nullptr);
  root_ = templ;
  received_dir_ = root_ / "received";
  shared_dir_ = root_ / "shared";
  std::filesystem::create_directories(received_dir_);
  std::filesystem::create_directories(shared_dir_);

  settings_.bind_address = "127.0.0.1";
  settings_.port = 0;
  settings_.upload_dir = received_dir_;
  configure(settings_);
  start_server();
}

void ServerTest::start_server() {
  server_ = std::make_unique<HttpServer>(settings_, shares_, events_);
  ASSERT_TRUE(server_->start()) << server_->failure_reason();
  ASSERT_EQ(server_->state(), ListenerState::Listening);
}

void ServerTest::stop_server() {
  // server_ is null when SetUp failed early or the test has already stopped it, so TearDown can
  // call this in either case.
  if (server_) server_->stop();
  server_.reset();
}

void ServerTest::restart_server() {
  stop_server();
  start_server();
}

void ServerTest::TearDown() {
  stop_server();
  std::error_code ec;
  // The error_code overload keeps a failed cleanup from throwing out of TearDown.
  std::filesystem::remove_all(root_, ec);
}

std::vector<std::string> ServerTest::received_names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(received_dir_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ServerTest::read_received(const std::string& name) const {
  return read_file(received_dir_ / name);
}

std::string ServerTest::share_file(const std::string& name, std::string_view content) {
  write_file(shared_dir_ / name, content);
  // Real tokens are UUIDs; any unique text does here.
  std::string token = "00000000-0000-4000-8000-" + std::to_string(100000000000 + next_token_++);
  // Counting up from 100000000000 keeps the token's last group at twelve digits, as in a UUID.
  shares_.add(token, (shared_dir_ / name).string(), name);
  return token;
}

std::vector<TransferEvent> ServerTest::take_events() {
  // The largest possible limit, so that it never cuts the batch short.
  return events_.take_batch(std::numeric_limits<std::size_t>::max()).events;
}

bool ServerTest::wait_idle(std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // Looks every 5 ms. The count is read before the clock, so a server that went idle during the
  // last sleep still gives true.
  while (server_->open_connections() != 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace tolvane::test
