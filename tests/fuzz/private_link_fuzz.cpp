// The private link's judgement on arbitrary targets, cookies and Authorization values, with the
// real key spliced in where the input says "@K" (or "@U", upper case): only a request that
// carries the key gets in, and the target the failure log writes never holds a key path's key.
#include <fuzzer/FuzzedDataProvider.h>

#include <boost/beast/http/message.hpp>
#include <cstdint>
#include <string>

#include "check.h"
#include "server/internal/http/private_link.h"

using tolvane::detail::PrivateLink;
namespace http = boost::beast::http;

namespace {

const PrivateLink& link() {
  static const PrivateLink made(true);
  return made;
}

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string splice(std::string text) {
  for (const auto& [mark, value] :
       {std::pair<std::string, std::string>{"@K", link().key()}, {"@U", upper(link().key())}})
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
      text.replace(at, mark.size(), value);
  return text;
}

bool holds_key(const std::string& text) {
  return upper(text).find(upper(link().key())) != std::string::npos;
}

PrivateLink::Verdict judge(const std::string& target, const std::string* cookie,
                           const std::string* authorization) {
  http::request_header<> request;
  request.method(http::verb::get);
  request.target(target);
  try {
    if (cookie) request.insert(http::field::cookie, *cookie);
    if (authorization) request.insert(http::field::authorization, *authorization);
  } catch (const std::exception&) {
    // a value the header cannot hold: judged without it
  }
  return link().judge(request);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto flags = in.ConsumeIntegral<std::uint8_t>();
  const std::string target = splice(in.ConsumeRandomLengthString(512));
  const std::string cookie = splice(in.ConsumeRandomLengthString(512));
  const std::string authorization = splice(in.ConsumeRemainingBytesAsString());

  const PrivateLink::Verdict alone = judge(target, nullptr, nullptr);
  const PrivateLink::Verdict verdict =
      judge(target, (flags & 1) ? &cookie : nullptr, (flags & 2) ? &authorization : nullptr);
  if (verdict == PrivateLink::Verdict::Enter) FUZZ_CHECK(alone == verdict && holds_key(target));
  if (verdict == PrivateLink::Verdict::Pass)
    FUZZ_CHECK(((flags & 1) && holds_key(cookie)) || ((flags & 2) && holds_key(authorization)));
  if (alone == PrivateLink::Verdict::Pass) FUZZ_CHECK(false);

  const std::string logged = link().loggable_target(target);
  FUZZ_CHECK(!holds_key(logged));
  FUZZ_CHECK(logged.size() <= target.size() + 5);
  if (!holds_key(target) && target.find("/k/") == std::string::npos &&
      target.find("/K/") == std::string::npos)
    FUZZ_CHECK(logged == target);

  FUZZ_CHECK(judge("/k/" + link().key(), nullptr, nullptr) == PrivateLink::Verdict::Enter);
  FUZZ_CHECK(judge("/", &cookie, nullptr) != PrivateLink::Verdict::Enter);
  return 0;
}
