#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace tolvane::detail {

// The form field in which the phone page sends a file's last-modified time, before the file
// part: milliseconds since 1970-01-01 UTC in decimal digits, as the browser reports it.
inline constexpr std::string_view MODIFIED_TIME_FIELD = "lastModified";

// The longest field value read; anything longer is malformed.
inline constexpr std::size_t MAX_MODIFIED_TIME_BYTES = 20;

// The time the field's value stands for, or nothing when it is not plain decimal digits, lies
// before 1980-01-01 UTC or more than a day after `now` (a clock or a value gone wrong), so the
// saved file then keeps its time of arrival.
std::optional<std::chrono::system_clock::time_point> parse_modified_time(
    std::string_view text, std::chrono::system_clock::time_point now);

// Sets the modification time of the open file `fd` (the access time stays). Best effort: on
// failure the file keeps its time and nothing is reported.
void set_modified_time(int fd, std::chrono::system_clock::time_point when) noexcept;

}  // namespace tolvane::detail
