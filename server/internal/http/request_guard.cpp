#include "server/internal/http/request_guard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

#include "server/internal/text/ascii_case.h"

namespace tolvane::detail {

namespace http = boost::beast::http;

namespace {

constexpr std::string_view HTTP_SCHEME = "http://";

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A Host value (or the authority of an origin) split into its host and port. The host is
// lower-cased, without a trailing dot, brackets kept around an IPv6 literal; the port is
// "" when absent and the default 80 is dropped, so equal authorities compare equal.
struct Authority {
  std::string host;
  std::string port;
  bool operator==(const Authority&) const = default;
};

std::optional<Authority> parse_authority(std::string_view text) {
  Authority out;
  std::string_view host = text;
  std::string_view port;
  if (text.starts_with('[')) {
    std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = text.substr(0, close + 1);
    std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      port = rest.substr(1);
    }
  } else if (std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (host.find(':') != std::string_view::npos) return std::nullopt;
  }
  if (host.empty()) return std::nullopt;
  if (port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  if (text.size() != host.size() && port.empty()) return std::nullopt;  // "host:"
  while (port.size() > 1 && port.front() == '0') port.remove_prefix(1);
  out.host = lower(host);
  if (out.host.size() > 1 && out.host.back() == '.' && !out.host.starts_with('['))
    out.host.pop_back();
  out.port = port == "80" ? std::string() : std::string(port);
  return out;
}

bool is_ip_literal(const std::string& host) {
  std::array<unsigned char, sizeof(in6_addr)> addr{};
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    return ::inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), addr.data()) == 1;
  return ::inet_pton(AF_INET, host.c_str(), addr.data()) == 1;
}

// The authority of an "http://" origin or URL; nothing for any other scheme or for "null".
std::optional<Authority> http_authority(std::string_view url) {
  url = trim(url);
  if (url.size() < HTTP_SCHEME.size() ||
      !ascii_iequals(url.substr(0, HTTP_SCHEME.size()), HTTP_SCHEME))
    return std::nullopt;
  url.remove_prefix(HTTP_SCHEME.size());
  std::string_view authority = url.substr(0, url.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  return parse_authority(authority);
}

// Whether a request's Origin or Referer names the server it was sent to. When the request
// named its server, the two authorities must be equal. Without a name there is only the
// address the client reached: the source must name that address, or one of this machine's
// names, with the same port.
bool same_origin(const std::optional<Authority>& source, const std::optional<Authority>& to,
                 bool named, const std::vector<std::string>& own_names) {
  if (!source || !to) return false;
  if (named || source->host == to->host) return source == to;
  return source->port == to->port &&
         std::find(own_names.begin(), own_names.end(), source->host) != own_names.end();
}

bool has_scheme(std::string_view target) {
  return !target.empty() && target.front() != '/' && target != "*";
}

bool changes_state(http::verb method) {
  return method != http::verb::get && method != http::verb::head && method != http::verb::options;
}

}  // namespace

std::string_view origin_form(std::string_view target) {
  if (!has_scheme(target) || target.size() < HTTP_SCHEME.size() ||
      !ascii_iequals(target.substr(0, HTTP_SCHEME.size()), HTTP_SCHEME))
    return target;
  std::string_view rest = target.substr(HTTP_SCHEME.size());
  std::size_t path = rest.find_first_of("/?");
  return path == std::string_view::npos ? std::string_view("/") : rest.substr(path);
}

std::vector<std::string> own_host_names() {
  std::vector<std::string> names{"localhost"};
  char buf[HOST_NAME_MAX + 1] = {};
  if (::gethostname(buf, sizeof buf - 1) == 0 && buf[0] != '\0') {
    std::string name = lower(buf);
    // A name given with its domain also answers bare, as resolvers and mDNS hand it out.
    std::string bare = name.substr(0, name.find('.'));
    for (const std::string& n : {name, bare}) {
      names.push_back(n);
      if (!n.ends_with(".local")) names.push_back(n + ".local");
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<http::status> check_request(const http::request_header<>& req, bool chunked,
                                          const std::vector<std::string>& own_names,
                                          std::string_view local) {
  if (req.find(http::field::transfer_encoding) != req.end() && !chunked)
    return http::status::bad_request;

  auto hosts = req.equal_range(http::field::host);
  auto host_count = std::distance(hosts.first, hosts.second);
  if (host_count > 1 || (host_count == 0 && req.version() >= 11)) return http::status::bad_request;
  // A second Origin or Referer could carry another site past a check that reads only one.
  if (req.count(http::field::origin) > 1 || req.count(http::field::referer) > 1)
    return http::status::bad_request;

  // The authority the request is addressed to: an absolute-form target's own, else Host's,
  // else the address the client connected to.
  std::optional<Authority> host;
  const std::string_view target = req.target();
  if (has_scheme(target)) {
    host = http_authority(target);
    if (!host) return http::status::bad_request;
  } else if (host_count == 1) {
    host = parse_authority(trim(hosts.first->value()));
    if (!host) return http::status::bad_request;
  } else {
    host = parse_authority(local);
  }
  const bool named = host_count == 1 || has_scheme(target);
  if (named && !is_ip_literal(host->host) &&
      std::find(own_names.begin(), own_names.end(), host->host) == own_names.end())
    return http::status::forbidden;

  if (changes_state(req.method())) {
    auto origin = req.find(http::field::origin);
    auto referer = req.find(http::field::referer);
    std::optional<std::string_view> source;
    if (origin != req.end())
      source = origin->value();
    else if (referer != req.end())
      source = referer->value();
    if (source && !same_origin(http_authority(*source), host, named, own_names))
      return http::status::forbidden;
  }
  return std::nullopt;
}

}  // namespace tolvane::detail
