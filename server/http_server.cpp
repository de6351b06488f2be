#include "server/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/address_v4.hpp>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "server/internal/net/admission.h"
#include "server/internal/net/connection.h"
#include "server/internal/net/descriptor_limit.h"
#include "server/internal/http/exchange.h"
#include "server/internal/net/refused_connections.h"
#include "server/internal/http/request_guard.h"
#include "server/internal/upload/stale_temps.h"

namespace tolvane {

namespace {

// What the connection threads share with the server; they hold it alive while they run.
struct Shared {
  Shared(ServerSettings settings, std::filesystem::path dir, TransferState& state)
      : context{std::move(settings), std::move(dir), state, detail::own_host_names()},
        admission(context.settings.max_connections_per_address),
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

  detail::ServerContext context;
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
  if (detail::serve_connection(*slot, shared->context) == detail::ConnectionEnd::Park &&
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
  std::atomic<bool> stopping{false};
  std::atomic<int> cap{0};  // the global connection cap, set by bind()
  detail::RefusedConnections refused;  // listener thread only
  std::mutex loop_mutex;  // held by listen_after_bind while it runs
  mutable std::mutex failure_mutex;
  std::error_code failure;  // guarded by failure_mutex
  std::string reason;       // guarded by failure_mutex

  // `why` words the failure when the error's own message says too little.
  void fail(std::error_code error, std::string why = {}) {
    {
      std::lock_guard lock(failure_mutex);
      failure = error;
      reason = why.empty() ? error.message() : std::move(why);
    }
    state = ListenerState::Failed;
  }

  // Accepts one connection, if any is waiting; false when none was.
  bool accept_one();
  // Gives a thread to each parked connection that has a request coming, and closes those
  // that were closed by their client or idled too long.
  void serve_parked(const std::vector<pollfd>& fds, std::size_t first,
                    const std::vector<detail::ConnectionSlot*>& parked);
};

HttpServer::HttpServer(ServerSettings settings, TransferState& state)
    : impl_(std::make_unique<Impl>()) {
  auto dir = absolute_dir(settings.upload_dir);
  detail::remove_stale_temps(dir);
  impl_->shared = std::make_shared<Shared>(std::move(settings), std::move(dir), state);
}

HttpServer::~HttpServer() {
  stop();
  { std::lock_guard loop(impl_->loop_mutex); }
  if (impl_->listen_fd >= 0) ::close(impl_->listen_fd);
  impl_->shared->admission.stop_parking();
  impl_->shared->admission.shut_down_all();
  impl_->shared->admission.wait_all_closed(std::chrono::seconds(5));
}

bool HttpServer::bind() {
  if (impl_->state == ListenerState::Listening) return true;
  const ServerSettings& settings = impl_->shared->context.settings;
  boost::system::error_code ec;
  auto address = boost::asio::ip::make_address_v4(settings.bind_address, ec);
  if (ec) {
    impl_->fail(std::make_error_code(std::errc::invalid_argument),
                "invalid IPv4 address \"" + settings.bind_address + "\"");
    return false;
  }
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    impl_->fail(std::error_code(errno, std::generic_category()));
    return false;
  }
  // SO_REUSEADDR lets a restart bind past TIME_WAIT; SO_REUSEPORT is never set, so a second
  // instance fails to bind instead of silently sharing the port.
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(settings.port);
  sa.sin_addr.s_addr = htonl(address.to_uint());
  if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
      ::listen(fd, SOMAXCONN) != 0) {
    impl_->fail(std::error_code(errno, std::generic_category()));
    ::close(fd);
    return false;
  }
  socklen_t len = sizeof sa;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
  impl_->port = ntohs(sa.sin_port);
  impl_->listen_fd = fd;
  impl_->cap = detail::connection_cap(settings.max_connections, detail::raise_descriptor_limit());
  impl_->state = ListenerState::Listening;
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
    shared->context.failures.report(client, "-", 503, decision.refusal);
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
  const auto idle = shared->context.settings.idle_timeout;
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

void HttpServer::listen_after_bind() {
  std::lock_guard loop(impl_->loop_mutex);
  if (impl_->state != ListenerState::Listening || impl_->listen_fd < 0) return;
  auto& shared = *impl_->shared;
  const auto idle = shared.context.settings.idle_timeout;
  std::vector<pollfd> fds;
  std::vector<detail::ConnectionSlot*> parked;
  while (!impl_->stopping) {
    fds.assign({{impl_->listen_fd, POLLIN, 0}, {shared.wake_fd, POLLIN, 0}});
    impl_->refused.add_poll_entries(fds);
    const std::size_t parked_first = fds.size();
    parked.clear();
    auto expiry = detail::ConnectionSlot::Clock::time_point::max();
    shared.admission.parked(fds, parked, idle, expiry);
    int timeout = impl_->refused.poll_timeout_ms();
    if (expiry != detail::ConnectionSlot::Clock::time_point::max()) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(
                      expiry - detail::ConnectionSlot::Clock::now()).count();
      left = std::clamp<long long>(left, 0, 60000);
      timeout = timeout < 0 ? static_cast<int>(left) : std::min(timeout, static_cast<int>(left));
    }
    if (::poll(fds.data(), fds.size(), timeout) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents != 0) drain_eventfd(shared.wake_fd);
    if (impl_->stopping) break;
    // The refused ones first: accepting may add to them. The parked ones before accepting,
    // which may close some of them.
    impl_->refused.handle(fds, 2);
    impl_->serve_parked(fds, parked_first, parked);
    if (fds[0].revents != 0)
      for (int i = 0; i < 64 && impl_->accept_one(); ++i) {
      }
  }
  shared.admission.stop_parking();
  ::close(impl_->listen_fd);
  impl_->listen_fd = -1;
}

void HttpServer::listen() {
  if (bind()) listen_after_bind();
}

void HttpServer::stop() {
  impl_->stopping = true;
  impl_->shared->wake();
}

ListenerState HttpServer::state() const { return impl_->state; }

std::error_code HttpServer::failure() const {
  std::lock_guard lock(impl_->failure_mutex);
  return impl_->failure;
}

std::string HttpServer::failure_reason() const {
  std::lock_guard lock(impl_->failure_mutex);
  return impl_->reason;
}

std::uint16_t HttpServer::port() const { return impl_->port; }

int HttpServer::open_connections() const { return impl_->shared->admission.open(); }

int HttpServer::connection_cap() const { return impl_->cap.load(); }

const ServerSettings& HttpServer::settings() const { return impl_->shared->context.settings; }

std::string HttpServer::link_path() const {
  return impl_->shared->context.private_link.path();
}

}  // namespace tolvane
