#include "server/internal/net/poll_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <boost/asio/error.hpp>
#include <boost/beast/core/error.hpp>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace tolvane::detail {

namespace {

// now + limit, saturating instead of overflowing for "no limit".
PollStream::Clock::time_point after(std::chrono::milliseconds limit) {
  auto now = PollStream::Clock::now();
  if (limit >= std::chrono::duration_cast<std::chrono::milliseconds>(
                   PollStream::Clock::time_point::max() - now))
    return PollStream::Clock::time_point::max();
  return now + limit;
}

boost::system::error_code errno_code(int err) { return {err, boost::system::system_category()}; }

// Largest count one sendfile(2) call takes.
constexpr std::uint64_t SENDFILE_MAX = 0x7ffff000;

// While a file goes out the socket blocks, with a short SO_SNDTIMEO: the kernel then waits
// for room inside one sendfile call instead of a poll() round trip per socket buffer, which is
// what keeps a download at full loopback speed. One call may wait once per internal step of
// the kernel's, so the send timeout is judged in send_file(), from the time bytes last moved,
// never by the kernel's timer alone. The send buffer is bounded, so a client that stops
// reading pins at most about 2 MiB of kernel memory (twice SEND_BUFFER) for its download.
constexpr auto SEND_WAIT = std::chrono::milliseconds(500);
constexpr int SEND_BUFFER = 1 << 20;  // asked for; Linux doubles it for its own bookkeeping
class BlockingSend {
 public:
  BlockingSend(int fd, std::chrono::milliseconds timeout) : fd_(fd), flags_(::fcntl(fd, F_GETFL)) {
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(
        std::max(std::chrono::milliseconds(1), std::min(timeout, SEND_WAIT)));
    timeval tv{};
    tv.tv_usec = static_cast<suseconds_t>(wait.count());
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &SEND_BUFFER, sizeof SEND_BUFFER);
    ::fcntl(fd_, F_SETFL, flags_ & ~O_NONBLOCK);
  }
  ~BlockingSend() {
    timeval none{};
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none);
    ::fcntl(fd_, F_SETFL, flags_);
  }
  BlockingSend(const BlockingSend&) = delete;
  BlockingSend& operator=(const BlockingSend&) = delete;

 private:
  int fd_;
  int flags_;
};

}  // namespace

PollStream::PollStream(int fd) : fd_(fd) {}

void PollStream::send_file(int file_fd, std::uint64_t offset, std::uint64_t count,
                           const std::function<void()>& check, std::atomic<std::uint64_t>* sent) {
  const std::chrono::milliseconds timeout = write_inactivity_;
  BlockingSend blocking(fd_, timeout);
  auto pos = static_cast<off_t>(offset);
  auto moved = Clock::now();  // when bytes last went out
  while (count > 0) {
    std::uint64_t step = count == 1 ? 1 : std::min({count - 1, FILE_STEP, SENDFILE_MAX});
    count -= step;
    while (step > 0) {
      ssize_t n = ::sendfile(fd_, file_fd, &pos, static_cast<std::size_t>(step));
      if (n > 0) {
        step -= static_cast<std::uint64_t>(n);
        if (sent != nullptr)
          sent->fetch_add(static_cast<std::uint64_t>(n), std::memory_order_relaxed);
        moved = Clock::now();
        continue;
      }
      if (n == 0) throw std::runtime_error("file shrank while sending");
      if (errno == EINTR) continue;
      // EAGAIN on a blocking socket: SEND_WAIT passed with no byte taken
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && Clock::now() - moved < timeout) continue;
      throw std::system_error(errno, std::system_category(), "sendfile");
    }
    if (count > 0) check();
  }
}

void PollStream::wait(short events, Clock::time_point until, boost::system::error_code& ec) {
  for (;;) {
    auto now = Clock::now();
    if (now >= until) {
      ec = boost::beast::error::timeout;
      return;
    }
    int timeout_ms = -1;
    if (until != Clock::time_point::max()) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
      timeout_ms = left > 60000 ? 60000 : static_cast<int>(left);
    }
    pollfd p{fd_, events, 0};
    int r = ::poll(&p, 1, timeout_ms);
    if (r > 0) return;  // ready, or an error/hang-up the next call reports
    if (r < 0 && errno != EINTR) {
      ec = errno_code(errno);
      return;
    }
  }
}

bool PollStream::wait_readable(std::chrono::milliseconds limit) {
  boost::system::error_code ec;
  wait(POLLIN, after(limit), ec);
  return !ec;
}

void PollStream::wait_writable(boost::system::error_code& ec) {
  wait(POLLOUT, after(write_inactivity_), ec);
}

void PollStream::read_min_rate(std::uint64_t bytes, std::chrono::milliseconds window,
                               std::uint64_t already) {
  rate_bytes_ = window.count() > 0 ? bytes : 0;
  rate_window_ = window;
  rate_window_end_ = rate_bytes_ > 0 ? after(window) : Clock::time_point::max();
  rate_window_got_ = already;
}

void PollStream::check_rate(boost::system::error_code& ec) {
  if (rate_bytes_ == 0 || Clock::now() < rate_window_end_) return;
  if (rate_window_got_ < rate_bytes_) {
    ec = boost::beast::error::timeout;
    read_failure_ = "the client sent too slowly";
    return;
  }
  rate_window_end_ = after(rate_window_);
  rate_window_got_ = 0;
}

void PollStream::wait_read(boost::system::error_code& ec) {
  for (;;) {
    check_rate(ec);
    if (ec) return;
    auto until = std::min({after(read_inactivity_), read_deadline_, rate_window_end_});
    wait(POLLIN, until, ec);
    // The end of a rate window is no timeout of its own: check_rate judges it.
    if (ec == boost::beast::error::timeout && until == rate_window_end_ &&
        until != read_deadline_) {
      ec = {};
      continue;
    }
    if (ec == boost::beast::error::timeout)
      read_failure_ =
          until == read_deadline_ ? "the request took too long" : "the client stopped sending";
    else if (ec)
      read_failure_ = ec.message();
    return;
  }
}

std::size_t PollStream::read_iov(iovec* iov, int n, boost::system::error_code& ec) {
  ec = {};
  if (n == 0) return 0;
  for (;;) {
    check_rate(ec);
    if (ec) return 0;
    ssize_t got = ::readv(fd_, iov, n);
    if (got > 0) {
      rate_window_got_ += static_cast<std::uint64_t>(got);
      if (read_counter_)
        read_counter_->fetch_add(static_cast<std::uint64_t>(got), std::memory_order_relaxed);
      return static_cast<std::size_t>(got);
    }
    if (got == 0) {
      ec = boost::asio::error::eof;
      read_failure_ = "the client closed the connection";
      return 0;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      ec = errno_code(errno);
      read_failure_ = ec.message();
      return 0;
    }
    wait_read(ec);
    if (ec) return 0;
  }
}

std::size_t PollStream::write_iov(const iovec* iov, int n, boost::system::error_code& ec) {
  ec = {};
  if (n == 0) return 0;
  msghdr msg{};
  msg.msg_iov = const_cast<iovec*>(iov);
  msg.msg_iovlen = static_cast<std::size_t>(n);
  for (;;) {
    // MSG_NOSIGNAL: a phone that went away is an error here, not a SIGPIPE for the process
    ssize_t sent = ::sendmsg(fd_, &msg, MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<std::size_t>(sent);
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      ec = errno_code(errno);
      return 0;
    }
    wait_writable(ec);
    if (ec) return 0;
  }
}

}  // namespace tolvane::detail
