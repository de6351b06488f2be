#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::detail {

// The names under which this machine may be addressed: "localhost" and its own host name,
// bare and with ".local", all lower-case.
std::vector<std::string> own_host_names();

// Checks a request's header before it is routed. Returns the refusal, or nothing when the
// request may go on:
// - 400 when an HTTP/1.1 request has no Host, or more than one;
// - 400 when a Transfer-Encoding is present but its last coding is not "chunked" (the body's
//   end cannot be known, so a request hidden behind it must never be read as the next one);
// - 403 when Host names neither an IP literal nor one of `own_names` (a page whose host name
//   was rebound to this address);
// - 403 when a request that changes state (any method but GET, HEAD and OPTIONS) carries an
//   Origin, or without one a Referer, that is not this server's own origin (a form posted by
//   another site). A request without either, as scripts send, goes on.
std::optional<boost::beast::http::status> check_request(
    const boost::beast::http::request_header<>& req, bool chunked,
    const std::vector<std::string>& own_names);

}  // namespace tolvane::detail
