/*
 * Writes one line for each failed request to the sink, or to standard error without one, up to a
 * limit per second. report() swallows every exception, so logging cannot change how a request
 * ends. write_line() does the counting and the writing under one mutex, which guards the current
 * second, its line count and the number left out.
 */
#include "server/internal/http/failure_log.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "core/mutex_lock.h"

namespace tolvane::detail {

namespace {

// "2026-05-04T09:03:07Z": UTC, so lines from different machines and zones compare.
std::string utc_text(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return std::string(buf, n);
}

void append_escaped(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  for (char ch : text) {
    // Unsigned, so that a byte from 0x80 up does not become a negative index into HEX. A line
    // break comes out as \x0a and a quote as \x22, which keeps an entry on one line and its quoted
    // part whole.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f && ch != '"' && ch != '\\') {
      out += ch;
    } else {
      out += "\\x";
      out += HEX[byte >> 4];
      out += HEX[byte & 0xf];
    }
  }
}

}  // namespace

FailureLog::FailureLog(Sink sink, Clock clock)
    : sink_(std::move(sink)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {}

std::string FailureLog::request_line(std::string_view method, std::string_view target,
                                     unsigned version) {
  std::string line(method);
  line += ' ';
  line += target.substr(0, MAX_TARGET_BYTES);
  if (target.size() > MAX_TARGET_BYTES) line += "...";
  line += " HTTP/";
  // Beast gives the version as one number: 11 is written as 1.1.
  line += std::to_string(version / 10);
  line += '.';
  line += std::to_string(version % 10);
  return line;
}

void FailureLog::report(std::string_view client, std::string_view request_line, int status,
                        std::string_view reason) noexcept {
  try {
    write_line(client, request_line, status, reason);
  } catch (...) {
    // out of memory, or a sink that failed: the request's own outcome stands
  }
}

void FailureLog::write_line(std::string_view client, std::string_view request_line, int status,
                            std::string_view reason) {
  const auto now = clock_();
  const std::int64_t second =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  MutexLock lock(mutex_);
  // A clock set back starts a new count too; otherwise a full count would silence the log until
  // the old second came round again.
  if (second != second_) {
    second_ = second;
    written_ = 0;
  }
  if (written_ >= MAX_LINES_PER_SECOND) {
    ++left_out_;
    return;
  }
  ++written_;
  const std::string time = utc_text(now);
  // If three reports were dropped, the first line let through later follows a notice of 3. The
  // count is cleared only after the write, so a sink that throws does not lose it.
  if (left_out_ > 0) {
    write(time + " " + std::to_string(left_out_) + " more failed requests not shown");
    left_out_ = 0;
  }
  std::string line = time + " " + std::string(client) + " \"";
  append_escaped(line, request_line);
  line += "\" ";
  line += status == 0 ? std::string("closed") : std::to_string(status);
  line += ' ';
  append_escaped(line, reason);
  write(line);
}

void FailureLog::write(std::string_view line) {
  // Runs with mutex_ held, so lines reach the sink one at a time and a slow sink holds up other
  // reports. The sink gets the line without a line break.
  if (sink_) return sink_(line);
  // One call per line, so lines from other writers of standard error do not cut into it.
  std::string out(line);
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stderr);
  std::fflush(stderr);
}

}  // namespace tolvane::detail
