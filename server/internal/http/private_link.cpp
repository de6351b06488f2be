#include "server/internal/http/private_link.h"

#include <sys/random.h>

#include <boost/beast/http/field.hpp>
#include <boost/beast/http/status.hpp>
#include <cerrno>
#include <system_error>

#include "server/internal/http/exchange.h"
#include "web/private_refusal_html.h"

namespace tolvane::detail {

namespace {

constexpr std::string_view BASE32 = "abcdefghijklmnopqrstuvwxyz234567";
// Upper case in the QR code (its compact alphanumeric mode has no small letters), lower
// case in the window: the prefix and the key are taken in either.
constexpr std::string_view KEY_PREFIX = "/k/";

void fill_random(unsigned char* out, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::getrandom(out, size, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::system_category(), "getrandom");
    }
    out += n;
    size -= static_cast<std::size_t>(n);
  }
}

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// The path of an origin-form or absolute-form target, without its query.
std::string_view target_path(std::string_view target) {
  constexpr std::string_view scheme = "http://";
  if (target.size() >= scheme.size()) {
    bool absolute = true;
    for (std::size_t i = 0; i < scheme.size(); ++i)
      absolute = absolute && lower_ascii(target[i]) == scheme[i];
    if (absolute) {
      const auto slash = target.find('/', scheme.size());
      target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
    }
  }
  return target.substr(0, target.find('?'));
}

// Where the key starts in target when its path is a key path, npos otherwise.
std::size_t key_offset(std::string_view target) {
  const std::string_view path = target_path(target);
  if (path.size() < KEY_PREFIX.size()) return std::string_view::npos;
  for (std::size_t i = 0; i < KEY_PREFIX.size(); ++i)
    if (lower_ascii(path[i]) != KEY_PREFIX[i]) return std::string_view::npos;
  return static_cast<std::size_t>(path.data() - target.data()) + KEY_PREFIX.size();
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The credentials of "Bearer <key>" (scheme in any case), empty for any other value.
std::string_view bearer_credentials(std::string_view value) {
  constexpr std::string_view scheme = "bearer ";
  value = trim(value);
  if (value.size() <= scheme.size()) return {};
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (lower_ascii(value[i]) != scheme[i]) return {};
  return trim(value.substr(scheme.size()));
}

}  // namespace

PrivateLink::PrivateLink(bool on) {
  if (!on) return;
  // Each byte gives one letter of 32: an even split of 256, so every letter is equally likely.
  unsigned char bytes[KEY_LENGTH];
  fill_random(bytes, sizeof bytes);
  key_.resize(KEY_LENGTH);
  for (std::size_t i = 0; i < KEY_LENGTH; ++i) key_[i] = BASE32[bytes[i] & 31];
}

std::string PrivateLink::path() const {
  return on() ? std::string(KEY_PREFIX) + key_ : std::string();
}

bool PrivateLink::matches(std::string_view candidate) const noexcept {
  // The length is no secret; the letters are compared all, with no early way out.
  if (key_.empty() || candidate.size() != key_.size()) return false;
  unsigned difference = 0;
  for (std::size_t i = 0; i < key_.size(); ++i) {
    const auto c = static_cast<unsigned char>(candidate[i]);
    const unsigned folded = c | ((static_cast<unsigned>(c) - 'A' < 26u) ? 0x20u : 0u);
    difference |= folded ^ static_cast<unsigned char>(key_[i]);
  }
  return difference == 0;
}

PrivateLink::Verdict PrivateLink::judge(const boost::beast::http::request_header<>& request) const {
  namespace http = boost::beast::http;
  if (!on()) return Verdict::Pass;
  if (const std::size_t at = key_offset(request.target()); at != std::string_view::npos) {
    const std::string_view rest = request.target().substr(at);
    return matches(rest.substr(0, rest.find('?'))) ? Verdict::Enter : Verdict::Refuse;
  }
  for (const auto& field : request) {
    if (field.name() == http::field::authorization) {
      if (matches(bearer_credentials(field.value()))) return Verdict::Pass;
    } else if (field.name() == http::field::cookie) {
      std::string_view cookies = field.value();
      while (!cookies.empty()) {
        const auto end = cookies.find(';');
        const std::string_view pair = trim(cookies.substr(0, end));
        cookies = end == std::string_view::npos ? std::string_view() : cookies.substr(end + 1);
        const auto equals = pair.find('=');
        if (equals != std::string_view::npos && trim(pair.substr(0, equals)) == COOKIE_NAME &&
            matches(trim(pair.substr(equals + 1))))
          return Verdict::Pass;
      }
    }
  }
  return Verdict::Refuse;
}

std::string PrivateLink::loggable_target(std::string_view target) const {
  if (!on()) return std::string(target);
  // A key path goes whole after its prefix (the query too), right key or near miss; the key
  // anywhere else (a query, an absolute target's authority) is cut out as well.
  const std::size_t at = key_offset(target);
  std::string out(at == std::string_view::npos ? target : target.substr(0, at));
  if (at != std::string_view::npos) out += "<key>";
  for (std::size_t i = 0; i + key_.size() <= out.size(); ++i)
    if (matches(std::string_view(out).substr(i, key_.size()))) out.replace(i, key_.size(), "<key>");
  return out;
}

std::optional<Response> private_link_refusal(const Exchange& ex, const PrivateLink& link) {
  namespace http = boost::beast::http;
  switch (link.judge(ex.request())) {
    case PrivateLink::Verdict::Pass:
      return std::nullopt;
    case PrivateLink::Verdict::Enter: {
      // A session cookie: it goes when the browser ends, and the key when the program does.
      const std::string cookie = std::string(PrivateLink::COOKIE_NAME) + "=" + link.key() +
                                 "; Path=/; HttpOnly; SameSite=Strict";
      return ex.response(http::status::see_other, "text/plain; charset=utf-8", "",
                         {{http::field::location, "/"},
                          {http::field::set_cookie, cookie},
                          {http::field::cache_control, "no-store"}});
    }
    case PrivateLink::Verdict::Refuse:
      // Never cached: once the phone has scanned the code, the page itself shows here.
      return ex.response(http::status::forbidden, "text/html; charset=utf-8", PRIVATE_REFUSAL_HTML,
                         {{http::field::cache_control, "no-store"},
                          {PrivateLink::REFUSAL_HEADER, PrivateLink::REFUSAL_VALUE}});
  }
  return std::nullopt;
}

}  // namespace tolvane::detail
