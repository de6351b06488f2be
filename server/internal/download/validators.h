#pragma once

#include <sys/stat.h>

#include <ctime>
#include <string>
#include <string_view>

// The validators of a download: an entity tag and a modification date from the file's
// identity, size and modification time, and the If-Range test that keeps a range from being
// taken out of a file that has changed. All functions are pure and may be called from any thread.
namespace tolvane {

// A strong entity tag (quotes included) from the file's device, inode, size, modification and
// change times: any write, truncation or replacement gives another tag.
std::string entity_tag(const struct stat& st);

// An IMF-fixdate (RFC 9110), "Sun, 06 Nov 1994 08:49:37 GMT", whatever the locale.
std::string http_date(std::time_t t);

// Whether an If-Range value lets a Range be served: only an entity tag equal to `etag` by
// strong comparison does. A weak tag never does, and neither does a date: a second-granular
// date cannot tell two writes within one second apart, so it is no strong validator here (the
// strong entity tag is what clients send). Anything else means the whole file goes out.
bool if_range_matches(std::string_view if_range, std::string_view etag);

}  // namespace tolvane
