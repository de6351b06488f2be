// Serves the real HTTP service on 127.0.0.1 for browser tests and benchmarks.
// Usage: tolvane_test_server --port N --dir FOLDER [--limit BYTES] [--reserve BYTES]
//        [--share PATH [--thumb JPEG]]... [--share-text TEXT]... [--private]
// Prints "cap <n>" (the connection cap in force), with --private "link <path>" (the path that
// lets a phone in) and "listening <port>" on lines of their own once the port is open, then
// serves until killed.
// Each --share registers PATH (a file, or a folder shared as one) under a fresh token; the
// tokens are printed as "share <token> <path>". --thumb gives the share before it the bytes of
// JPEG as its thumbnail, which the desktop would make.
// Each --share-text shares TEXT, printed as "shared-text <id>". Every text a phone sends is
// taken as the window takes it, and printed as "text <JSON string>".
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/http_server.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

namespace {

std::string random_uuid(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> hex(0, 15);
  const char* digits = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
    int v = hex(rng);
    if (i == 12) v = 4;
    if (i == 16) v = 8 | (v & 3);
    out += digits[v];
  }
  return out;
}

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: tolvane_test_server --port N --dir FOLDER [--limit BYTES] "
               "[--reserve BYTES] [--share PATH [--thumb JPEG]]... [--share-text TEXT]..."
               " [--private]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  tolvane::ServerSettings settings;
  settings.bind_address = "127.0.0.1";
  settings.port = 0;
  std::vector<std::string> share_paths;
  std::vector<std::string> share_texts;
  std::vector<std::string> thumb_paths;  // parallel to share_paths; "" for none
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--private") {
      settings.private_link = true;
      continue;
    }
    if (i + 1 >= argc) usage();
    std::string value = argv[++i];
    if (arg == "--port")
      settings.port = static_cast<std::uint16_t>(std::stoul(value));
    else if (arg == "--dir")
      settings.upload_dir = value;
    else if (arg == "--limit")
      settings.max_content_length = std::stoull(value);
    else if (arg == "--reserve")
      settings.disk_reserve = std::stoull(value);
    else if (arg == "--share") {
      share_paths.push_back(value);
      thumb_paths.emplace_back();
    } else if (arg == "--thumb" && !thumb_paths.empty())
      thumb_paths.back() = value;
    else if (arg == "--share-text")
      share_texts.push_back(value);
    else
      usage();
  }
  if (settings.upload_dir.empty()) usage();

  // Never destroyed: the process ends by a signal while connection threads use them.
  auto* shares = new tolvane::ShareRegistry();
  auto* events = new tolvane::TransferEvents();
  std::mt19937_64 rng{std::random_device{}()};
  for (std::size_t k = 0; k < share_paths.size(); ++k) {
    const std::string& path = share_paths[k];
    std::string token = random_uuid(rng);
    shares->add(token, path, std::filesystem::path(path).filename().string(),
                std::filesystem::is_directory(path));
    if (!thumb_paths[k].empty()) {
      std::ifstream in(thumb_paths[k], std::ios::binary);
      shares->set_thumbnail(token, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::printf("share %s %s\n", token.c_str(), path.c_str());
  }
  for (auto& text : share_texts) {
    auto added = shares->texts().add(std::move(text));
    if (!added.id) usage();
    std::printf("shared-text %s\n", added.id->c_str());
  }
  auto* server = new tolvane::HttpServer(settings, *shares, *events);
  if (!server->start()) {
    std::fprintf(stderr, "cannot listen: %s\n", server->failure_reason().c_str());
    return 1;
  }
  std::printf("cap %d\n", server->connection_cap());
  if (settings.private_link) std::printf("link %s\n", server->link_path().c_str());
  std::printf("listening %u\n", unsigned{server->port()});
  std::fflush(stdout);
  // The listener thread serves; this one takes the texts phones send, as the window's poll.
  for (;;) {
    for (const auto& text : events->texts().take().texts)
      std::printf("text %s\n", nlohmann::json(text).dump().c_str());
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}
