#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/mutex.h"

namespace tolvane::detail {

// The diagnostics of failed requests: one line per request answered 4xx or 5xx, or cut off by
// closing its connection, so that a failed upload can be explained afterwards (the window
// never shows these). A line holds the time, the client's address, the request line, the
// status ("closed" when there was no answer) and the reason; never a body or a file's content.
// At most MAX_LINES_PER_SECOND lines are written in one second of the clock; the next line
// after that second is preceded by one saying how many were left out. Any thread.
class FailureLog {
 public:
  static constexpr int MAX_LINES_PER_SECOND = 20;
  using Sink = std::function<void(std::string_view line)>;  // one line, no newline
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // An empty sink writes to standard error; an empty clock is the system clock.
  explicit FailureLog(Sink sink = {}, Clock clock = {});

  // status: the HTTP status answered, 0 for a connection closed without an answer;
  // request_line: request_line() of the request, "-" when it could not be read. In the line
  // every byte of the request line and the reason outside printable ASCII, '"' and '\' is
  // written as \xHH, so no request can forge a line or write control characters.
  // Never throws: a line that cannot be written is dropped.
  void report(std::string_view client, std::string_view request_line, int status,
              std::string_view reason) noexcept;

  // "METHOD target HTTP/1.1", the target cut to MAX_TARGET_BYTES (then "...").
  static std::string request_line(std::string_view method, std::string_view target,
                                  unsigned version);
  static constexpr std::size_t MAX_TARGET_BYTES = 256;

 private:
  void write_line(std::string_view client, std::string_view request_line, int status,
                  std::string_view reason);
  void write(std::string_view line) REQUIRES(mutex_);

  const Sink sink_;
  const Clock clock_;
  Mutex mutex_;
  std::int64_t second_ GUARDED_BY(mutex_) = 0;     // the second the counts are for
  int written_ GUARDED_BY(mutex_) = 0;             // lines written in second_
  std::uint64_t left_out_ GUARDED_BY(mutex_) = 0;  // lines not written since the last one
};

}  // namespace tolvane::detail
