/*
 * Turns a form field's decimal text into a time point and puts such a time on an open file. A
 * value the parser turns down gives nothing instead of an error.
 */
#include "server/internal/upload/modified_time.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>

namespace tolvane::detail {

std::optional<std::chrono::system_clock::time_point> parse_modified_time(
    std::string_view text, std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  if (text.empty() || text.size() > MAX_MODIFIED_TIME_BYTES) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;  // no sign, space, fraction or exponent
  std::uint64_t ms = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // Twenty digits can exceed 64 bits: 99999999999999999999 ends here as out of range.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;

  constexpr std::uint64_t EARLIEST_MS = 315532800000;  // 1980-01-01T00:00:00Z
  const auto latest = now + hours(24);
  const auto latest_ms = duration_cast<milliseconds>(latest.time_since_epoch()).count();
  // A negative latest_ms is ruled out before the cast, which would turn it into a huge upper
  // limit.
  if (ms < EARLIEST_MS || latest_ms < 0 || ms > static_cast<std::uint64_t>(latest_ms))
    return std::nullopt;
  return system_clock::time_point(
      duration_cast<system_clock::duration>(milliseconds(static_cast<std::int64_t>(ms))));
}

void set_modified_time(int fd, std::chrono::system_clock::time_point when) noexcept {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<nanoseconds>(when.time_since_epoch()).count();
  timespec times[2] = {};
  times[0].tv_nsec = UTIME_OMIT;
  // Split into whole seconds and the rest: 1500 ms gives 1 s and 500000000 ns.
  times[1].tv_sec = static_cast<time_t>(since_epoch / 1000000000);
  times[1].tv_nsec = static_cast<long>(since_epoch % 1000000000);
  ::futimens(fd, times);
}

}  // namespace tolvane::detail
