// The multipart reader on arbitrary bodies: read in one piece, in random pieces and byte by
// byte, it must hand over the same parts with the same data and fail in the same way, keep
// its buffer bounded after every feed, and call the handler in a well-formed order.
// The delimiter search, each way it runs, must find what a plain std::search finds, on the
// body and on its tail.
// The same bytes also go out as the data of a body framed the way a browser frames it, which
// must come back exactly, with a file name that reduces as the phone's own name does.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "server/internal/upload/delimiter_search.h"
#include "server/internal/upload/file_naming.h"
#include "server/internal/upload/multipart_reader.h"
#include "tests/support/multipart_part.h"

namespace {

using tolvane::MultipartError;
using tolvane::MultipartReader;
using tolvane::PartInfo;

using tolvane::test::Outcome;
using tolvane::test::Part;

class Recorder : public MultipartReader::Handler {
 public:
  explicit Recorder(std::uint32_t want_mask) : want_mask_(want_mask) {}

  bool on_part_begin(const PartInfo& p) override {
    FUZZ_CHECK(!in_part_);
    const bool want = (want_mask_ >> (seen_++ % 32)) & 1u;
    if (!want) return false;
    parts.push_back({p.name, p.filename, p.content_type, {}, false});
    in_part_ = true;
    return true;
  }
  void on_part_data(std::string_view bytes) override {
    FUZZ_CHECK(in_part_);
    FUZZ_CHECK(!bytes.empty());
    parts.back().data.append(bytes);
  }
  void on_part_end() override {
    FUZZ_CHECK(in_part_);
    parts.back().ended = true;
    in_part_ = false;
  }

  std::vector<Part> parts;

 private:
  std::uint32_t want_mask_;
  std::uint32_t seen_ = 0;
  bool in_part_ = false;
};

Outcome read(std::string_view body, const std::string& boundary, std::uint32_t want_mask,
             const std::vector<std::size_t>& cuts) {
  MultipartReader reader(boundary);
  const std::size_t delimiter = 4 + boundary.size();  // "\r\n--" + boundary
  const std::size_t bound = std::max(delimiter - 1, MultipartReader::MAX_HEADER_BYTES);
  Recorder rec(want_mask);
  Outcome out;
  try {
    std::size_t at = 0;
    for (std::size_t cut : cuts) {
      reader.feed(body.substr(at, cut - at), rec);
      FUZZ_CHECK(reader.buffered_bytes() <= bound);
      at = cut;
    }
    reader.feed(body.substr(at), rec);
    FUZZ_CHECK(reader.buffered_bytes() <= bound);
    reader.finish(rec);
    FUZZ_CHECK(reader.complete());
  } catch (const MultipartError& e) {
    out.error = e.what();
    FUZZ_CHECK(!out.error.empty());
    FUZZ_CHECK(!reader.complete());
    // How much of an unfinished part arrived before the error depends on the cuts.
    if (!rec.parts.empty() && !rec.parts.back().ended) rec.parts.back().data.clear();
  }
  out.parts = std::move(rec.parts);
  // Only the last part handed over may be left open, and only by an error.
  for (std::size_t i = 0; i + 1 < out.parts.size(); ++i) FUZZ_CHECK(out.parts[i].ended);
  if (out.error.empty() && !out.parts.empty()) FUZZ_CHECK(out.parts.back().ended);
  return out;
}

std::vector<std::size_t> random_cuts(std::size_t size, std::uint32_t seed) {
  std::minstd_rand rng(seed);
  std::vector<std::size_t> cuts;
  for (std::size_t at = 0; size > 1;) {
    at += 1 + rng() % std::max<std::size_t>(1, std::min<std::size_t>(size / 2, 64));
    if (at >= size) break;
    cuts.push_back(at);
  }
  return cuts;
}

// What a browser writes for a file name inside the quotes (WHATWG HTML, multipart/form-data
// encoding): '"', CR and LF escaped, everything else raw.
std::string browser_quoted(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '"')
      out += "%22";
    else if (c == '\r')
      out += "%0D";
    else if (c == '\n')
      out += "%0A";
    else
      out += c;
  }
  return out;
}

bool has_escape_lookalike(std::string_view name) {
  for (std::string_view e : {"%22", "%0D", "%0d", "%0A", "%0a"})
    if (name.find(e) != std::string_view::npos) return true;
  return false;
}

// Three "file" parts carrying pieces of `data` under `filename`, as a browser would send them.
void check_round_trip(std::string_view data, std::string_view filename, const std::string& boundary,
                      std::uint32_t seed) {
  if (has_escape_lookalike(filename)) return;  // a literal "%22" is ambiguous for browsers too
  std::minstd_rand rng(seed);
  std::size_t a = data.empty() ? 0 : rng() % (data.size() + 1);
  std::size_t b = data.empty() ? 0 : rng() % (data.size() + 1);
  if (a > b) std::swap(a, b);
  const std::string_view pieces[] = {data.substr(0, a), data.substr(a, b - a), data.substr(b)};
  const std::string delimiter = "\r\n--" + boundary;
  std::string body;
  for (std::string_view piece : pieces) {
    if (piece.find(delimiter) != std::string_view::npos) return;  // a sender picks another boundary
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
            browser_quoted(filename) + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
    body += piece;
    body += "\r\n";
  }
  body += "--" + boundary + "--\r\n";

  for (const auto& cuts : {std::vector<std::size_t>{}, random_cuts(body.size(), seed)}) {
    const Outcome got = read(body, boundary, UINT32_MAX, cuts);
    FUZZ_CHECK(got.error.empty());
    FUZZ_CHECK(got.parts.size() == 3);
    for (std::size_t i = 0; i < 3; ++i) {
      FUZZ_CHECK(got.parts[i].name == "file");
      FUZZ_CHECK(got.parts[i].data == pieces[i]);
      FUZZ_CHECK(got.parts[i].filename.has_value());
      FUZZ_CHECK(tolvane::reduce_file_name(*got.parts[i].filename) ==
                 tolvane::reduce_file_name(filename));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // A boundary from the input when it is a valid one, so short and odd boundaries get tried.
  std::string boundary = in.ConsumeRandomLengthString(80);
  try {
    MultipartReader probe(boundary);
  } catch (const std::invalid_argument&) {
    boundary = "bound";
  }
  const auto want_mask = in.ConsumeIntegral<std::uint32_t>();
  const auto seed = in.ConsumeIntegral<std::uint32_t>();
  const std::string filename = in.ConsumeRandomLengthString(64);
  const std::string body = in.ConsumeRemainingBytesAsString();

  // Every way the search runs, on the delimiter and on an arbitrary needle (the file name's
  // bytes, whose first byte may come back inside it).
  using Search = tolvane::detail::DelimiterSearch;
  const std::string delimiter = "\r\n--" + boundary;
  for (const std::string& needle : {delimiter, filename}) {
    if (needle.empty()) continue;
    for (auto way : {Search::Method::Fastest, Search::Method::Sse2, Search::Method::Memmem}) {
      const Search search(needle, way);
      const std::string_view whole = body;
      for (std::string_view hay : {whole, whole.substr(body.size() / 2)}) {
        const auto ref = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
        const std::size_t want =
            ref == hay.end() ? std::string_view::npos : static_cast<std::size_t>(ref - hay.begin());
        FUZZ_CHECK(search.find(hay) == want);
      }
    }
  }

  const Outcome whole = read(body, boundary, want_mask, {});
  FUZZ_CHECK(read(body, boundary, want_mask, random_cuts(body.size(), seed)) == whole);

  if (body.size() <= 4096) {
    std::vector<std::size_t> every;
    for (std::size_t at = 1; at < body.size(); ++at) every.push_back(at);
    FUZZ_CHECK(read(body, boundary, want_mask, every) == whole);
  }

  check_round_trip(body, filename, boundary, seed);
  return 0;
}
