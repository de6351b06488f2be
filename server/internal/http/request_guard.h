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

// The path and query of a request target: the target itself in origin form ("/a?b"), the part
// after the authority in absolute form ("http://host:5050/a?b" gives "/a?b", "http://host"
// gives "/"). Other forms are returned as they are (and match no route).
std::string_view origin_form(std::string_view target);

// Checks a request's header before it is routed. Returns the refusal, or nothing when the
// request may go on. `local` is the authority the client reached ("192.168.1.20:5050"): it
// stands for the Host of a request that names none (HTTP/1.0).
// - 400 when an HTTP/1.1 request has no Host, or more than one;
// - 400 when an absolute-form target is not an "http" URL with an authority; its authority
//   then takes the place of Host in every rule below, as HTTP/1.1 asks of a server;
// - 400 when a Transfer-Encoding is present but its last coding is not "chunked" (the body's
//   end cannot be known, so a request hidden behind it must never be read as the next one);
// - 403 when Host names neither an IP literal nor one of `own_names` (a page whose host name
//   was rebound to this address);
// - 403 when a request that changes state (any method but GET, HEAD and OPTIONS) carries an
//   Origin, or without one a Referer, that is not this server's own origin (a form posted by
//   another site), whatever its HTTP version and whether or not it names a Host. A request
//   without either, as scripts send, goes on.
std::optional<boost::beast::http::status> check_request(
    const boost::beast::http::request_header<>& req, bool chunked,
    const std::vector<std::string>& own_names, std::string_view local);

}  // namespace tolvane::detail
