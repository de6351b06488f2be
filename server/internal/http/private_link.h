#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane::detail {

class Exchange;

// The private link: when on, a key made at start is the only way in. The QR code opens
// "/K/<key>", which sets the key as a cookie and sends the phone on to "/"; every later
// request of the page carries the cookie, a script may send "Authorization: Bearer <key>"
// instead, and everything else is refused. The key lives in this object only. Any thread
// (read-only after construction).
class PrivateLink {
 public:
  static constexpr std::size_t KEY_LENGTH = 26;  // base32 letters: 130 random bits
  static constexpr std::string_view COOKIE_NAME = "tolvane_key";
  // A header of every refusal, by which the page tells it from other 403 answers: the phone
  // has to scan the QR code again (the key is new at every start).
  static constexpr std::string_view REFUSAL_HEADER = "X-Tolvane-Refusal";
  static constexpr std::string_view REFUSAL_VALUE = "private-link";

  enum class Verdict { Pass, Enter, Refuse };

  // On: a fresh key from the system's random source (throws std::system_error when it
  // cannot be read). Off: every request passes and nothing is ever changed.
  explicit PrivateLink(bool on);

  bool on() const { return !key_.empty(); }
  // Lower-case base32 ("a"-"z", "2"-"7"); empty when off.
  const std::string& key() const { return key_; }
  // "/k/" and the key; empty when off.
  std::string path() const;

  // Whether `candidate` is the key, in either case. The time taken does not depend on where
  // the two differ.
  bool matches(std::string_view candidate) const noexcept;

  // Pass: the request goes on to its route. Enter: a key path with the right key (answered
  // with the cookie and a redirect). Refuse: any other request without the key.
  Verdict judge(const boost::beast::http::request_header<>& request) const;

  // The target as the failure log may write it: all of a key path after "/k/" (its query
  // too), and the key wherever else it stands, is replaced by "<key>".
  std::string loggable_target(std::string_view target) const;

 private:
  std::string key_;
};

// The answer to a request `link` does not let through (the redirect with the
// cookie, or 403 with the refusal page); nothing when the request goes on.
std::optional<boost::beast::http::response<boost::beast::http::string_body>> private_link_refusal(
    const Exchange& ex, const PrivateLink& link);

}  // namespace tolvane::detail
