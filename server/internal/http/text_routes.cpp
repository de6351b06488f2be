#include "server/internal/http/text_routes.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "core/constants.h"
#include "server/internal/http/body_reader.h"
#include "server/internal/http/gzip.h"
#include "server/internal/text/ascii_case.h"
#include "server/internal/text/utf8.h"

namespace tolvane::detail {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// "2027-01-01T09:30:00Z": the moment in UTC, which the phone shows in its own time zone.
std::string utc_text(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

bool expects_continue(const http::request_header<>& req) {
  return req.version() >= 11 && ascii_iequals(req[http::field::expect], "100-continue");
}

}  // namespace

bool is_utf8_plain_text(std::string_view content_type) {
  std::string_view rest = content_type;
  const auto semicolon = rest.find(';');
  const std::string_view media = trimmed(rest.substr(0, semicolon));
  if (media.empty() && semicolon == std::string_view::npos) return true;
  if (!ascii_iequals(media, "text/plain")) return false;
  rest = semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
  while (!rest.empty()) {
    const auto next = rest.find(';');
    const std::string_view parameter = trimmed(rest.substr(0, next));
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    const auto equals = parameter.find('=');
    if (equals == std::string_view::npos) continue;
    if (!ascii_iequals(trimmed(parameter.substr(0, equals)), "charset")) continue;
    std::string_view value = trimmed(parameter.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (!ascii_iequals(value, "utf-8") && !ascii_iequals(value, "utf8")) return false;
  }
  return true;
}

void post_text(Exchange& ex, ReceivedTexts& received) {
  if (!is_utf8_plain_text(ex.request()[http::field::content_type]))
    return ex.send_error(http::status::unsupported_media_type);
  const auto length = ex.parser().content_length();
  if (!ex.parser().chunked() && length && *length > MAX_TEXT_BYTES)
    return ex.send_error(http::status::payload_too_large);
  if (expects_continue(ex.request())) ex.send_continue();

  // At most MAX_TEXT_BYTES are ever held: a chunked body is cut off as it passes them.
  std::string text;
  BodyReader body(ex, MAX_TEXT_BYTES);
  try {
    // No writer blocks are lent here, so the body brings only bytes and its end.
    for (BodyPiece piece = body.next(); piece.kind == BodyPiece::Kind::Bytes; piece = body.next())
      text.append(piece.bytes);
  } catch (const BodyError& e) {
    if (e.kind() == BodyError::Kind::TooLarge)
      return ex.send_error(http::status::payload_too_large);
    if (e.kind() == BodyError::Kind::Malformed) return ex.send_error(http::status::bad_request);
    return;  // the client stopped sending or went away: nothing to answer, nothing kept
  }
  ex.body_consumed();
  if (text.empty() || !is_valid_utf8(text)) return ex.send_error(http::status::bad_request);
  received.put(std::move(text));
  ex.send(http::status::ok, "text/plain; charset=utf-8", "ok");
}

Response desktop_texts(const Exchange& ex, const SharedTexts& shared) {
  auto list = nlohmann::json::array();
  for (const SharedText& text : shared.list())
    list.push_back({{"id", text.id}, {"text", text.text}, {"shared", utc_text(text.shared)}});
  // Every text was checked to be UTF-8 when it was shared; replace stands guard all the same.
  const std::string json = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Up to 100 texts of 64 KiB, asked every few seconds: worth the fastest compression.
  if (accepts_gzip(ex.request()[http::field::accept_encoding]))
    return ex.response(
        http::status::ok, "application/json", gzip(json, GZIP_FAST),
        {{http::field::content_encoding, "gzip"}, {http::field::vary, "Accept-Encoding"}});
  return ex.response(http::status::ok, "application/json", json,
                     {{http::field::vary, "Accept-Encoding"}});
}

}  // namespace tolvane::detail
