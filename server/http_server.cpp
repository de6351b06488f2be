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
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "server/internal/address_limiter.h"
#include "server/internal/connection.h"
#include "server/internal/descriptor_limit.h"
#include "server/internal/exchange.h"
#include "server/internal/refused_connections.h"
#include "server/internal/request_guard.h"
#include "server/internal/stale_temps.h"

namespace tolvane {

namespace {

// What the connection threads share with the server; they hold it alive while they run.
struct Shared {
  Shared(ServerSettings settings, std::filesystem::path dir, TransferState& state)
      : context{std::move(settings), std::move(dir), state, detail::own_host_names()},
        per_address(context.settings.max_connections_per_address) {}

  detail::ServerContext context;
  detail::AddressLimiter per_address;
  std::mutex mutex;
  std::condition_variable all_closed;
  std::set<int> fds;  // guarded by mutex: the sockets now served
  std::atomic<int> open{0};  // written under mutex, read anywhere
};

std::filesystem::path absolute_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(dir, ec);
  return ec || dir.empty() ? dir : abs;
}

void run_connection(const std::shared_ptr<Shared>& shared, int fd, std::uint32_t peer) {
  // sendfile to a phone that went away raises SIGPIPE, and a write past the file size limit
  // (ulimit -f) raises SIGXFSZ; both would end the process. Blocked here, they are only the
  // error codes EPIPE and EFBIG, and the upload or download that met them fails alone.
  sigset_t block;
  sigemptyset(&block);
  sigaddset(&block, SIGPIPE);
  sigaddset(&block, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &block, nullptr);

  detail::serve_connection(fd, shared->context);

  shared->per_address.release(peer);
  std::lock_guard lock(shared->mutex);
  shared->fds.erase(fd);
  ::close(fd);
  if (shared->open.fetch_sub(1) == 1) shared->all_closed.notify_all();
}

}  // namespace

struct HttpServer::Impl {
  std::shared_ptr<Shared> shared;
  int listen_fd = -1;
  int wake_fd = -1;  // an eventfd that stop() signals to end the accept loop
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

  void accept_one();
};

HttpServer::HttpServer(ServerSettings settings, TransferState& state)
    : impl_(std::make_unique<Impl>()) {
  auto dir = absolute_dir(settings.upload_dir);
  detail::remove_stale_temps(dir);
  impl_->shared = std::make_shared<Shared>(std::move(settings), std::move(dir), state);
  impl_->wake_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (impl_->wake_fd < 0) throw std::system_error(errno, std::system_category(), "eventfd");
}

HttpServer::~HttpServer() {
  stop();
  { std::lock_guard loop(impl_->loop_mutex); }
  if (impl_->listen_fd >= 0) ::close(impl_->listen_fd);
  {
    auto& shared = *impl_->shared;
    std::unique_lock lock(shared.mutex);
    for (int fd : shared.fds) ::shutdown(fd, SHUT_RDWR);
    shared.all_closed.wait_for(lock, std::chrono::seconds(5), [&] { return shared.open == 0; });
  }
  ::close(impl_->wake_fd);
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

void HttpServer::Impl::accept_one() {
  sockaddr_in peer_sa{};
  socklen_t peer_len = sizeof peer_sa;
  int fd = ::accept4(listen_fd, reinterpret_cast<sockaddr*>(&peer_sa), &peer_len,
                     SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) {
    // Out of descriptors or memory: back off instead of spinning on a ready listener.
    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return;
  }
  const std::uint32_t peer = ntohl(peer_sa.sin_addr.s_addr);
  const auto refuse = [&](std::string_view why) {
    char client[INET_ADDRSTRLEN] = "?";
    ::inet_ntop(AF_INET, &peer_sa.sin_addr, client, sizeof client);
    shared->context.failures.report(client, "-", 503, why);
    refused.refuse(fd);
  };
  if (shared->open.load() >= cap.load()) return refuse("too many connections");
  if (!shared->per_address.try_acquire(peer))
    return refuse("too many connections from this address");
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  {
    std::lock_guard lock(shared->mutex);
    shared->fds.insert(fd);
    shared->open.fetch_add(1);
  }
  try {
    std::thread(run_connection, shared, fd, peer).detach();
  } catch (const std::system_error&) {
    shared->per_address.release(peer);
    std::lock_guard lock(shared->mutex);
    shared->fds.erase(fd);
    ::close(fd);
    shared->open.fetch_sub(1);
  }
}

void HttpServer::listen_after_bind() {
  std::lock_guard loop(impl_->loop_mutex);
  if (impl_->state != ListenerState::Listening || impl_->listen_fd < 0) return;
  std::vector<pollfd> fds;
  while (!impl_->stopping) {
    fds.assign({{impl_->listen_fd, POLLIN, 0}, {impl_->wake_fd, POLLIN, 0}});
    impl_->refused.add_poll_entries(fds);
    if (::poll(fds.data(), fds.size(), impl_->refused.poll_timeout_ms()) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents != 0) break;
    // The refused ones first: accepting may add to them.
    impl_->refused.handle(fds, 2);
    if (fds[0].revents != 0) impl_->accept_one();
  }
  ::close(impl_->listen_fd);
  impl_->listen_fd = -1;
}

void HttpServer::listen() {
  if (bind()) listen_after_bind();
}

void HttpServer::stop() {
  impl_->stopping = true;
  std::uint64_t one = 1;
  [[maybe_unused]] auto n = ::write(impl_->wake_fd, &one, sizeof one);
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

int HttpServer::open_connections() const { return impl_->shared->open.load(); }

int HttpServer::connection_cap() const { return impl_->cap.load(); }

const ServerSettings& HttpServer::settings() const { return impl_->shared->context.settings; }

std::string HttpServer::link_path() const {
  return impl_->shared->context.private_link.path();
}

}  // namespace tolvane
