#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/constants.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

namespace tolvane {

struct ServerSettings {
  std::string bind_address = BIND_ADDRESS;                // IPv4 only
  std::uint16_t port = PORT;                              // 0 picks an ephemeral port (tests)
  std::filesystem::path upload_dir;                       // the received folder; must exist
  std::uint64_t max_content_length = MAX_CONTENT_LENGTH;  // largest request body accepted, bytes
  // Free space an upload must leave on the received folder's file system, bytes; unset: 1 % of
  // the file system, at least 64 MiB and at most 1 GiB. An upload that would pass it gets 507.
  std::optional<std::uint64_t> disk_reserve{};
  // The program's icon, a PNG served at "/favicon.ico"; empty or missing: 404 there.
  std::filesystem::path icon_path{};

  // Limits of every connection; tests shorten them.
  std::chrono::milliseconds idle_timeout{15000};  // waiting for the first or next request
  std::chrono::milliseconds header_timeout{
      30000};                                     // from a request's first byte to its header's end
  std::chrono::milliseconds body_timeout{60000};  // a body read with no byte arriving
  std::chrono::milliseconds send_timeout{60000};  // an answer the client takes no byte of
  // A body must bring at least min_body_rate bytes a second on average over each window of
  // rate_window, the first counted from the end of its header (the body bytes that came with
  // the header count in it); a slower one is cut off.
  std::uint64_t min_body_rate = 4096;
  std::chrono::milliseconds rate_window{30000};
  // Connections past the per-address cap are answered 503 with Retry-After and closed. At the
  // global cap a newcomer from an address holding fewer takes the place of the connection of
  // the busiest address that makes the least progress; only when the shares are even is it
  // refused so. The global cap is lowered further when the process's descriptor limit would
  // run out first.
  int max_connections = 1024;
  int max_connections_per_address = 16;  // a browser opens 6 to one server
  std::size_t header_limit = 16384;      // request line and header fields, bytes; past it 431
  // Where the line of each failed request goes (called from connection threads, one call at
  // a time); empty: standard error.
  std::function<void(std::string_view line)> failure_sink{};
  // Only requests with a key made at start get in (see link_path()); every other one gets 403.
  bool private_link = false;
};

enum class ListenerState { NotStarted, Listening, Failed };

// The HTTP service: the routes "/", "/upload", "/upload/<id>", "/desktop-files",
// "/download/<token>", and "/text" and "/desktop-texts" for texts. It owns its listener
// thread, which start() begins and stop() ends. A connection has a detached thread of its own
// while it has a request to serve; between requests (and before its first) it waits in the
// listener's poll set, with no thread and no buffer. The share registry and the event queue
// it is given must outlive every connection thread; the program creates them and the server
// once and never destroys them.
class HttpServer {
 public:
  // How long stop() lets the requests being served run before it cuts them off.
  static constexpr std::chrono::milliseconds STOP_GRACE{1000};

  // Removes the hidden temp files that a killed run left in the received folder (its own
  // ".tolvane-XXXXXX.part" names only, and none that a running upload holds), and the held
  // bytes of cut-off uploads whose last byte is more than 24 h old; younger ones may be resumed.
  // Nothing listens yet.
  HttpServer(ServerSettings settings, ShareRegistry& shares, TransferEvents& events);
  // stop(). The program never destroys its server; tests do.
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Opens the listening socket (SO_REUSEADDR, never SO_REUSEPORT), then starts the listener
  // thread, which accepts and serves connections until stop(). Returns false and sets state()
  // to Failed, with failure() and failure_reason(), when the port cannot be opened (or no
  // thread can be had); the window shows that. True at once when already listening; false
  // after stop(), since a stopped server does not start again.
  bool start();
  // start() on `port` instead of settings().port, which keeps its value: the way to try again
  // on another port after a failure. True at once when already listening (on whatever port);
  // false, as start(), when the port cannot be opened or after stop().
  bool start_on(std::uint16_t port);

  // Stops accepting and closes the port, closes the idle connections, gives the requests
  // being served `grace` to end and then cuts them off, and waits (up to a few seconds) for
  // their threads. Returns once the listener thread has ended. Any thread but a connection's;
  // a second call only waits again. state() keeps its value.
  void stop(std::chrono::milliseconds grace = STOP_GRACE);

  ListenerState state() const;
  // Why state() is Failed: the OS's error (std::errc::address_in_use when another program
  // holds the port; std::errc::invalid_argument for a bind address that is no IPv4 address).
  // Empty before a failure. Any thread.
  std::error_code failure() const;
  // The failure in words (for example "Address already in use"). Any thread.
  std::string failure_reason() const;
  // The bound port once listening (the ephemeral one when asked for 0).
  std::uint16_t port() const;
  // Connections now open, idle ones included.
  int open_connections() const;
  // The global connection cap in force: max_connections, lowered to what the descriptor
  // limit holds. Set by start(), which first raises the soft descriptor limit to the hard one.
  int connection_cap() const;

  const ServerSettings& settings() const;

  // With settings.private_link, the path that lets a phone in: "/k/" and the key, which the
  // server takes in either case and never writes anywhere itself. Empty otherwise.
  std::string link_path() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tolvane
