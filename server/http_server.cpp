#include "server/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/ip/address_v4.hpp>
#include <cerrno>
#include <csignal>
#include <stop_token>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "core/mutex.h"
#include "core/mutex_lock.h"
#include "server/internal/http/connection.h"
#include "server/internal/net/admission.h"
#include "server/internal/net/descriptor_limit.h"
#include "server/internal/net/refused_connections.h"
#include "server/internal/server_pieces.h"
#include "server/internal/upload/stale_temps.h"

namespace tolvane {

namespace {

// What the connection threads share with the server; they hold it alive while they run.
struct Shared {
  Shared(ServerSettings settings, std::filesystem::path dir, ShareRegistry& shares,
         TransferEvents& events)
      : pieces(std::move(settings), std::move(dir), shares, events),
        admission(pieces.settings().max_connections_per_address),
        wake_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_fd < 0) throw std::system_error(errno, std::system_category(), "eventfd");
  }
  ~Shared() { ::close(wake_fd); }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  // Wakes the listener: a connection was parked, or stop() was called.
  void wake() const {
    std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(wake_fd, &one, sizeof one);
  }

  detail::ServerPieces pieces;
  detail::Admission admission;
  const int wake_fd;  // an eventfd the listener polls
};

std::filesystem::path absolute_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(dir, ec);
  return ec || dir.empty() ? dir : abs;
}

void run_connection(const std::shared_ptr<Shared>& shared, detail::ConnectionSlot* slot) {
  // sendfile to a phone that went away raises SIGPIPE, and a write past the file size limit
  // (ulimit -f) raises SIGXFSZ; both would end the process. Blocked here, they are only the
  // error codes EPIPE and EFBIG, and the upload or download that met them fails alone.
  sigset_t block;
  sigemptyset(&block);
  sigaddset(&block, SIGPIPE);
  sigaddset(&block, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &block, nullptr);

  // An idle connection waits for its next request in the listener's poll set, without this
  // thread and its buffers.
  if (detail::serve_connection(*slot, shared->pieces.connections()) ==
          detail::ConnectionEnd::Park &&
      shared->admission.park(slot)) {
    shared->wake();
    return;
  }
  shared->admission.close(slot);
}

// Reads and drops the eventfd's count.
void drain_eventfd(int fd) {
  std::uint64_t count = 0;
  [[maybe_unused]] auto n = ::read(fd, &count, sizeof count);
}

}  // namespace

struct HttpServer::Impl {
  std::shared_ptr<Shared> shared;
  int listen_fd = -1;
  std::atomic<ListenerState> state{ListenerState::NotStarted};
  std::atomic<std::uint16_t> port{0};
  std::atomic<int> cap{0};             // the global connection cap, set by bind()
  detail::RefusedConnections refused;  // listener thread only
  Mutex life_mutex;                    // serialises start() and stop()
  bool stopped GUARDED_BY(life_mutex) = false;
  std::jthread listener GUARDED_BY(life_mutex);
  std::uint16_t wanted_port GUARDED_BY(life_mutex) = 0;  // what bind() opens
  mutable Mutex failure_mutex;
  std::error_code failure GUARDED_BY(failure_mutex);
  std::string reason GUARDED_BY(failure_mutex);

  // `why` words the failure when the error's own message says too little.
  void fail(std::error_code error, std::string why = {}) {
    {
      MutexLock lock(failure_mutex);
      failure = error;
      reason = why.empty() ? error.message() : std::move(why);
    }
    state = ListenerState::Failed;
  }

  // Opens the listening socket; false, with the failure set, when it cannot.
  bool bind() REQUIRES(life_mutex);
  // The listener thread's work: accepts and serves connections until a stop is requested.
  void listen(const std::stop_token& stop);
  // Accepts one connection, if any is waiting; false when none was.
  bool accept_one();
  // Gives a thread to each parked connection that has a request coming, and closes those
  // that were closed by their client or idled too long.
  void serve_parked(const std::vector<pollfd>& fds, std::size_t first,
                    const std::vector<detail::ConnectionSlot*>& parked);
};

HttpServer::HttpServer(ServerSettings settings, ShareRegistry& shares, TransferEvents& events)
    : impl_(std::make_unique<Impl>()) {
  auto dir = absolute_dir(settings.upload_dir);
  detail::remove_stale_temps(dir);
  impl_->shared = std::make_shared<Shared>(std::move(settings), std::move(dir), shares, events);
}

HttpServer::~HttpServer() { stop(); }

bool HttpServer::start() { return start_on(impl_->shared->pieces.settings().port); }

bool HttpServer::start_on(std::uint16_t port) {
  MutexLock life(impl_->life_mutex);
  if (impl_->stopped) return false;
  if (impl_->listener.joinable()) return true;
  impl_->wanted_port = port;
  if (!impl_->bind()) return false;
  try {
    impl_->listener =
        std::jthread([impl = impl_.get()](const std::stop_token& stop) { impl->listen(stop); });
  } catch (const std::system_error& e) {
    ::close(impl_->listen_fd);
    impl_->listen_fd = -1;
    impl_->fail(e.code());
    return false;
  }
  return true;
}

void HttpServer::stop(std::chrono::milliseconds grace) {
  MutexLock life(impl_->life_mutex);
  impl_->stopped = true;
  if (impl_->listener.joinable()) {
    impl_->listener.request_stop();
    impl_->shared->wake();
    impl_->listener.join();
  }
  // The listener closed the port and the parked connections; the active ones get their grace.
  auto& admission = impl_->shared->admission;
  admission.stop_parking();
  if (!admission.wait_all_closed(grace)) {
    admission.shut_down_all();
    admission.wait_all_closed(std::chrono::seconds(5));
  }
}

bool HttpServer::Impl::bind() {
  const ServerSettings& settings = shared->pieces.settings();
  boost::system::error_code ec;
  auto address = boost::asio::ip::make_address_v4(settings.bind_address, ec);
  if (ec) {
    fail(std::make_error_code(std::errc::invalid_argument),
         "invalid IPv4 address \"" + settings.bind_address + "\"");
    return false;
  }
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    fail(std::error_code(errno, std::generic_category()));
    return false;
  }
  // SO_REUSEADDR lets a restart bind past TIME_WAIT; SO_REUSEPORT is never set, so a second
  // instance fails to bind instead of silently sharing the port.
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(wanted_port);
  sa.sin_addr.s_addr = htonl(address.to_uint());
  if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
      ::listen(fd, SOMAXCONN) != 0) {
    fail(std::error_code(errno, std::generic_category()));
    ::close(fd);
    return false;
  }
  socklen_t len = sizeof sa;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
  port = ntohs(sa.sin_port);
  listen_fd = fd;
  cap = detail::connection_cap(settings.max_connections, detail::raise_descriptor_limit());
  {
    MutexLock lock(failure_mutex);  // a try that failed before is over
    failure.clear();
    reason.clear();
  }
  state = ListenerState::Listening;
  return true;
}

bool HttpServer::Impl::accept_one() {
  sockaddr_in peer_sa{};
  socklen_t peer_len = sizeof peer_sa;
  int fd = ::accept4(listen_fd, reinterpret_cast<sockaddr*>(&peer_sa), &peer_len,
                     SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) {
    // Out of descriptors or memory: back off instead of spinning on a ready listener.
    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return false;
  }
  const std::uint32_t peer = ntohl(peer_sa.sin_addr.s_addr);
  auto decision = shared->admission.admit(fd, peer, cap.load());
  if (!decision.slot) {
    char client[INET_ADDRSTRLEN] = "?";
    ::inet_ntop(AF_INET, &peer_sa.sin_addr, client, sizeof client);
    shared->pieces.failures().report(client, "-", 503, decision.refusal);
    refused.refuse(fd);
    return true;
  }
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return true;  // parked: it gets a thread once its first request comes
}

void HttpServer::Impl::serve_parked(const std::vector<pollfd>& fds, std::size_t first,
                                    const std::vector<detail::ConnectionSlot*>& parked) {
  const auto now = detail::ConnectionSlot::Clock::now();
  const auto idle = shared->pieces.settings().idle_timeout;
  for (std::size_t i = 0; i < parked.size(); ++i) {
    detail::ConnectionSlot* slot = parked[i];
    const short revents = fds[first + i].revents;
    bool close = false;
    if (revents & (POLLERR | POLLHUP | POLLNVAL)) {
      close = true;
    } else if (revents & POLLIN) {
      char byte;
      ssize_t n = ::recv(slot->fd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
      if (n > 0) {
        shared->admission.activate(slot);
        try {
          std::thread(run_connection, shared, slot).detach();
        } catch (const std::system_error&) {
          shared->admission.close(slot);
        }
        continue;
      }
      close = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    }
    if (close || now >= slot->phase_start() + idle) shared->admission.close(slot);
  }
}

void HttpServer::Impl::listen(const std::stop_token& stop) {
  Shared& shared = *this->shared;
  const auto idle = shared.pieces.settings().idle_timeout;
  std::vector<pollfd> fds;
  std::vector<detail::ConnectionSlot*> parked;
  while (!stop.stop_requested()) {
    fds.assign({{listen_fd, POLLIN, 0}, {shared.wake_fd, POLLIN, 0}});
    refused.add_poll_entries(fds);
    const std::size_t parked_first = fds.size();
    parked.clear();
    auto expiry = detail::ConnectionSlot::Clock::time_point::max();
    shared.admission.parked(fds, parked, idle, expiry);
    int timeout = refused.poll_timeout_ms();
    if (expiry != detail::ConnectionSlot::Clock::time_point::max()) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(expiry -
                                                               detail::ConnectionSlot::Clock::now())
                      .count();
      left = std::clamp<long long>(left, 0, 60000);
      timeout = timeout < 0 ? static_cast<int>(left) : std::min(timeout, static_cast<int>(left));
    }
    if (::poll(fds.data(), fds.size(), timeout) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents != 0) drain_eventfd(shared.wake_fd);
    if (stop.stop_requested()) break;
    // The refused ones first: accepting may add to them. The parked ones before accepting,
    // which may close some of them.
    refused.handle(fds, 2);
    serve_parked(fds, parked_first, parked);
    if (fds[0].revents != 0)
      for (int i = 0; i < 64 && accept_one(); ++i) {
      }
  }
  shared.admission.stop_parking();
  ::close(listen_fd);
  listen_fd = -1;
}

ListenerState HttpServer::state() const { return impl_->state; }

std::error_code HttpServer::failure() const {
  MutexLock lock(impl_->failure_mutex);
  return impl_->failure;
}

std::string HttpServer::failure_reason() const {
  MutexLock lock(impl_->failure_mutex);
  return impl_->reason;
}

std::uint16_t HttpServer::port() const { return impl_->port; }

int HttpServer::open_connections() const { return impl_->shared->admission.open(); }

int HttpServer::connection_cap() const { return impl_->cap.load(); }

const ServerSettings& HttpServer::settings() const { return impl_->shared->pieces.settings(); }

std::string HttpServer::link_path() const { return impl_->shared->pieces.private_link().path(); }

}  // namespace tolvane
