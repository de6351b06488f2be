#pragma once

#include <sys/uio.h>

#include <atomic>
#include <boost/asio/buffer.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/system_error.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tolvane::detail {

// A blocking byte stream over a non-blocking socket descriptor whose reads and writes wait
// with poll() and really time out (synchronous Asio ignores SO_RCVTIMEO). Meets Beast's
// SyncReadStream and SyncWriteStream. Does not own the descriptor. One thread at a time.
class PollStream {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PollStream(int fd);

  int native_handle() const { return fd_; }

  // Every read gives up with beast::error::timeout once this point has passed.
  void read_deadline(Clock::time_point at) { read_deadline_ = at; }
  // Reads also give up when no byte has arrived for this long (reset by every read).
  void read_inactivity(std::chrono::milliseconds limit) { read_inactivity_ = limit; }
  // Reads also give up when fewer than `bytes` have arrived by the end of a `window`, counted
  // from this call, window after window; `bytes` 0 turns the check off. `already` bytes of
  // the first window came before this call (read together with a header).
  void read_min_rate(std::uint64_t bytes, std::chrono::milliseconds window,
                     std::uint64_t already = 0);
  // Every byte read is also added to `counter` (nullptr: none), which other threads may read
  // to see how far this connection has come.
  void count_reads_into(std::atomic<std::uint64_t>* counter) { read_counter_ = counter; }
  // Writes give up when the peer has taken no byte for this long.
  void write_inactivity(std::chrono::milliseconds limit) { write_inactivity_ = limit; }

  // Waits until a byte (or end of stream) can be read, for at most `limit`; false on timeout.
  bool wait_readable(std::chrono::milliseconds limit);
  // Waits, within the read limits, until a byte (or end of stream) can be read: lets a
  // caller allocate its buffer only once data is there. Sets ec as a read would.
  void wait_read(boost::system::error_code& ec);
  // Waits until the socket takes more bytes, within the write inactivity limit.
  void wait_writable(boost::system::error_code& ec);
  // Sends `count` bytes of the open file `file_fd` from `offset` by sendfile(2), in steps of
  // up to FILE_STEP bytes, then one last byte; `check` runs after every step but the last
  // (it throws to end the send short, a file that changed under it say). Gives up (throws)
  // when the peer takes no byte for the write inactivity limit, or the file ends early.
  static constexpr std::uint64_t FILE_STEP = 16u << 20;
  // Every byte that goes out is added to *sent, if given (a relaxed add per sendfile call).
  void send_file(int file_fd, std::uint64_t offset, std::uint64_t count,
                 const std::function<void()>& check, std::atomic<std::uint64_t>* sent = nullptr);
  // Why the last read that failed gave up, in words for the diagnostics; "" while none has.
  const std::string& read_failure() const { return read_failure_; }

  template <class MutableBufferSequence>
  std::size_t read_some(const MutableBufferSequence& buffers, boost::system::error_code& ec) {
    iovec iov[MAX_IOV];
    int n = gather(boost::asio::buffer_sequence_begin(buffers),
                   boost::asio::buffer_sequence_end(buffers), iov);
    return read_iov(iov, n, ec);
  }
  template <class MutableBufferSequence>
  std::size_t read_some(const MutableBufferSequence& buffers) {
    boost::system::error_code ec;
    std::size_t n = read_some(buffers, ec);
    if (ec) throw boost::system::system_error(ec);
    return n;
  }

  template <class ConstBufferSequence>
  std::size_t write_some(const ConstBufferSequence& buffers, boost::system::error_code& ec) {
    iovec iov[MAX_IOV];
    int n = gather(boost::asio::buffer_sequence_begin(buffers),
                   boost::asio::buffer_sequence_end(buffers), iov);
    return write_iov(iov, n, ec);
  }
  template <class ConstBufferSequence>
  std::size_t write_some(const ConstBufferSequence& buffers) {
    boost::system::error_code ec;
    std::size_t n = write_some(buffers, ec);
    if (ec) throw boost::system::system_error(ec);
    return n;
  }

 private:
  static constexpr int MAX_IOV = 16;

  template <class It>
  static int gather(It first, It last, iovec* iov) {
    int n = 0;
    for (; first != last && n < MAX_IOV; ++first) {
      auto b = boost::asio::buffer(*first);
      if (b.size() == 0) continue;
      iov[n].iov_base = const_cast<void*>(static_cast<const void*>(b.data()));
      iov[n].iov_len = b.size();
      ++n;
    }
    return n;
  }

  std::size_t read_iov(iovec* iov, int n, boost::system::error_code& ec);
  std::size_t write_iov(const iovec* iov, int n, boost::system::error_code& ec);
  // Closes the rate window that has ended, if any: sets ec to timeout when it brought too
  // few bytes, else opens the next one.
  void check_rate(boost::system::error_code& ec);
  // Polls for `events` until `until`; sets ec to timeout when it passes.
  void wait(short events, Clock::time_point until, boost::system::error_code& ec);

  int fd_;
  Clock::time_point read_deadline_ = Clock::time_point::max();
  std::chrono::milliseconds read_inactivity_ = std::chrono::milliseconds::max();
  std::chrono::milliseconds write_inactivity_ = std::chrono::milliseconds(60000);
  std::uint64_t rate_bytes_ = 0;  // needed per window; 0: no rate check
  std::chrono::milliseconds rate_window_{0};
  Clock::time_point rate_window_end_ = Clock::time_point::max();
  std::uint64_t rate_window_got_ = 0;  // bytes read in the current window
  std::atomic<std::uint64_t>* read_counter_ = nullptr;
  std::string read_failure_;
};

}  // namespace tolvane::detail
