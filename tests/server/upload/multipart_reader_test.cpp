#include "server/internal/upload/multipart_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/multipart_part.h"

namespace tolvane::test {
namespace {

using namespace std::string_literals;

// Records what the reader hands over and checks the order of the calls.
class Recorder : public MultipartReader::Handler {
 public:
  std::function<bool(const PartInfo&)> want = [](const PartInfo&) { return true; };
  std::vector<Part> parts;
  std::size_t data_calls = 0;
  std::function<void(std::string_view)> on_data;

  bool on_part_begin(const PartInfo& p) override {
    EXPECT_FALSE(in_part_) << "begin inside a part";
    if (!want(p)) return false;
    parts.push_back({p.name, p.filename, p.content_type, {}, false});
    in_part_ = true;
    return true;
  }
  void on_part_data(std::string_view bytes) override {
    EXPECT_TRUE(in_part_) << "data outside a part";
    EXPECT_FALSE(bytes.empty()) << "empty data";
    ++data_calls;
    if (on_data) on_data(bytes);
    if (!parts.empty()) parts.back().data.append(bytes);
  }
  void on_part_end() override {
    EXPECT_TRUE(in_part_) << "end outside a part";
    if (!parts.empty()) parts.back().ended = true;
    in_part_ = false;
  }

 private:
  bool in_part_ = false;
};

// Feeds body cut at the given positions (ascending), then finishes.
Outcome read_cut(std::string_view body, const std::string& boundary,
                 const std::vector<std::size_t>& cuts) {
  MultipartReader reader(boundary);
  Recorder rec;
  Outcome out;
  try {
    std::size_t at = 0;
    for (std::size_t cut : cuts) {
      reader.feed(body.substr(at, cut - at), rec);
      at = cut;
    }
    reader.feed(body.substr(at), rec);
    reader.finish(rec);
    EXPECT_TRUE(reader.complete());
  } catch (const MultipartError& e) {
    out.error = e.what();
    // The data of a part cut off by the error depends on where the feeds were cut.
    if (!rec.parts.empty() && !rec.parts.back().ended) rec.parts.back().data.clear();
  }
  out.parts = rec.parts;
  return out;
}

Outcome read_whole(std::string_view body, const std::string& boundary) {
  return read_cut(body, boundary, {});
}

Outcome read_in_chunks(std::string_view body, const std::string& boundary, std::size_t chunk) {
  std::vector<std::size_t> cuts;
  for (std::size_t at = chunk; at < body.size(); at += chunk) cuts.push_back(at);
  return read_cut(body, boundary, cuts);
}

const std::string B = "bound";

std::string file_part(std::string_view data, std::string_view filename = "a.txt") {
  return "Content-Disposition: form-data; name=\"file\"; filename=\"" + std::string(filename) +
         "\"\r\nContent-Type: text/plain\r\n\r\n" + std::string(data);
}

Part file_want(std::string data, std::string filename = "a.txt") {
  return {"file", filename, "text/plain", std::move(data), true};
}

struct BodyCase {
  std::string body;
  Outcome want;
};

std::vector<BodyCase> well_formed_cases() {
  return {
      {"--bound\r\n" + file_part("hello") + "\r\n--bound--\r\n", {{file_want("hello")}, ""}},
      // No CRLF after the closing delimiter.
      {"--bound\r\n" + file_part("hello") + "\r\n--bound--", {{file_want("hello")}, ""}},
      // A preamble and an epilogue, both ignored; the epilogue may even look like a part.
      {"preamble\r\nmore --bound text\r\n--bound\r\n" + file_part("x") +
           "\r\n--bound--\r\nepilogue\r\n--bound\r\n" + file_part("no"),
       {{file_want("x")}, ""}},
      // A preamble that ends in a partial delimiter.
      {"\r\n--bou\r\n--bound\r\n" + file_part("x") + "\r\n--bound--", {{file_want("x")}, ""}},
      // A field and a file, the order of a browser form.
      {"--bound\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhi there\r\n--bound\r\n" +
           file_part("\x00\xff\r\n\r\n"s) + "\r\n--bound--\r\n",
       {{{"note", std::nullopt, "", "hi there", true}, file_want("\x00\xff\r\n\r\n"s)}, ""}},
      // Empty data, and an empty file name.
      {"--bound\r\n" + file_part("", "") + "\r\n--bound--", {{file_want("", "")}, ""}},
      // A part with no header lines at all.
      {"--bound\r\n\r\ndata\r\n--bound--", {{{"", std::nullopt, "", "data", true}}, ""}},
      // Transport padding after the boundaries (RFC 2046).
      {"--bound \t\r\n" + file_part("p") + "\r\n--bound  \r\n\r\nq\r\n--bound--",
       {{file_want("p"), {"", std::nullopt, "", "q", true}}, ""}},
      // No part at all.
      {"--bound--\r\n", {{}, ""}},
      // Header names in any case, extra headers, folded lines.
      {"--bound\r\ncontent-DISPOSITION: form-data;\r\n name=\"f\"\r\nX-Extra: 1\r\nCONTENT-TYPE:image/png\r\n\r\nz\r\n--bound--",
       {{{"f", std::nullopt, "image/png", "z", true}}, ""}},
      // Data that nearly holds the delimiter is kept intact.
      {"--bound\r\n" +
           file_part("a\r\n--boun\r\n-\r\r\n--bou\nx--bound\n--bound\r--bound\r\n--boun") +
           "\r\n--bound--",
       {{file_want("a\r\n--boun\r\n-\r\r\n--bou\nx--bound\n--bound\r--bound\r\n--boun")}, ""}},
      // Several parts, one after the other.
      {"--bound\r\n\r\n1\r\n--bound\r\n\r\n\r\n--bound\r\n\r\n333\r\n--bound--",
       {{{"", std::nullopt, "", "1", true},
         {"", std::nullopt, "", "", true},
         {"", std::nullopt, "", "333", true}},
        ""}},
  };
}

std::vector<BodyCase> malformed_cases() {
  const std::string end = "multipart: the body ended before the closing boundary";
  const std::string after = "multipart: unexpected bytes after a boundary";
  const std::string in_headers = "multipart: the body ended inside a part's header block";
  const std::string no_colon = "multipart: part header line without a colon";
  return {
      // Bad: the closing delimiter is missing.
      {"--bound\r\n" + file_part("hello"), {{{"file", "a.txt", "text/plain", "", false}}, end}},
      // Bad: the closing delimiter lacks its "--"; the part never ends.
      {"--bound\r\n" + file_part("hello") + "\r\n--bound",
       {{{"file", "a.txt", "text/plain", "", false}}, end}},
      // Bad: the body ends in a boundary line's CRLF... with no part after it.
      {"--bound\r\n" + file_part("hello") + "\r\n--bound\r\n", {{file_want("hello")}, in_headers}},
      // Bad: the boundary never appears.
      {"just some text\r\nwith lines\r\n", {{}, end}},
      // Bad: an empty body.
      {"", {{}, end}},
      // Bad: garbage right after a boundary.
      {"--boundX\r\n" + file_part("hello") + "\r\n--bound--", {{}, after}},
      {"--bound\r\n" + file_part("hello") + "\r\n--bound-x",
       {{{"file", "a.txt", "text/plain", "", false}}, after}},
      // Bad: garbage after padding, and CR without LF.
      {"--bound  x\r\n\r\n", {{}, after}},
      {"--bound\r\r\n\r\n", {{}, after}},
      // Bad: too much padding.
      {"--bound" + std::string(300, ' ') + "\r\n\r\nx\r\n--bound--", {{}, after}},
      // Bad: headers without the blank line; the next boundary line has no colon.
      {"--bound\r\nContent-Disposition: form-data; name=\"a\"\r\n--bound\r\n\r\nx\r\n--bound--",
       {{}, no_colon}},
      // Bad: headers without the blank line, and the body ends.
      {"--bound\r\nContent-Disposition: form-data; name=\"a\"\r\n--bound--\r\n", {{}, in_headers}},
      // Bad: a header line without a colon.
      {"--bound\r\nnot a header\r\n\r\nx\r\n--bound--", {{}, no_colon}},
      // Bad: a header line without a name.
      {"--bound\r\n: value\r\n\r\nx\r\n--bound--",
       {{}, "multipart: part header line without a name"}},
      // Bad: a header block that begins with a folded line.
      {"--bound\r\n folded\r\n\r\nx\r\n--bound--",
       {{}, "multipart: part header block starts with a folded line"}},
      // Bad: an unterminated quoted string.
      {"--bound\r\nContent-Disposition: form-data; name=\"file\r\n\r\nx\r\n--bound--",
       {{}, "multipart: unterminated quoted string in Content-Disposition"}},
      // Bad: a header block over 16 KiB.
      {"--bound\r\nX-Long: " + std::string(17 * 1024, 'h') + "\r\n\r\nx\r\n--bound--",
       {{}, "multipart: a part's header block is too long"}},
  };
}

TEST(MultipartReader, WellFormedBodies) {
  for (const auto& c : well_formed_cases()) EXPECT_EQ(read_whole(c.body, B), c.want) << c.body;
}

TEST(MultipartReader, MalformedBodies) {
  for (const auto& c : malformed_cases()) EXPECT_EQ(read_whole(c.body, B), c.want) << c.body;
}

TEST(MultipartReader, HeaderBlockOfExactlyTheLimitPasses) {
  // "\r\n" + line + "\r\n\r\n" is the whole header block.
  const std::string line = "X-Long: " + std::string(MultipartReader::MAX_HEADER_BYTES - 6 - 8, 'h');
  const std::string body = "--bound\r\n" + line + "\r\n\r\nx\r\n--bound--";
  EXPECT_EQ(read_whole(body, B).error, "");
  const std::string longer = "--bound\r\n" + line + "h\r\n\r\nx\r\n--bound--";
  EXPECT_EQ(read_whole(longer, B).error, "multipart: a part's header block is too long");
}

// Every way of cutting a small body gives what one feed gives.
TEST(MultipartReader, EveryCutGivesTheSameResult) {
  auto cases = well_formed_cases();
  for (auto& c : malformed_cases())
    if (c.body.size() < 400) cases.push_back(c);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const Outcome whole = read_whole(c.body, B);
    for (std::size_t chunk = 1; chunk <= c.body.size(); ++chunk)
      ASSERT_EQ(read_in_chunks(c.body, B, chunk), whole) << "chunk " << chunk;
    for (std::size_t i = 0; i <= c.body.size(); ++i)
      ASSERT_EQ(read_cut(c.body, B, {i}), whole) << "cut at " << i;
    if (c.body.size() > 160) continue;
    for (std::size_t i = 0; i <= c.body.size(); ++i)
      for (std::size_t j = i; j <= c.body.size(); ++j)
        ASSERT_EQ(read_cut(c.body, B, {i, j}), whole) << "cuts at " << i << ", " << j;
  }
}

struct InfoCase {
  std::string headers;  // the part's header lines, each ending in CRLF
  std::string name;
  std::optional<std::string> filename;
  std::string content_type;
};

TEST(MultipartReader, PartInfoFromHeaders) {
  const std::string cd = "Content-Disposition: form-data; ";
  const std::vector<InfoCase> cases = {
      {cd + "name=\"file\"; filename=\"IMG 1.jpg\"\r\nContent-Type: image/jpeg\r\n", "file",
       "IMG 1.jpg", "image/jpeg"},
      {cd + "name=\"file\"\r\n", "file", std::nullopt, ""},
      {cd + "name=\"file\"; filename=\"\"\r\n", "file", "", ""},
      {cd + "name=file; filename=plain.txt\r\n", "file", "plain.txt", ""},  // tokens, no quotes
      {cd + "NAME=\"file\"; FileName=\"x.txt\"\r\n", "file", "x.txt", ""},
      {cd + "name=\"file\"; filename=\"\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe.jpg\"\r\n", "file",
       "\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe.jpg", ""},  // raw UTF-8, as browsers send it
      // Browsers write '"', CR and LF as %22, %0D, %0A.
      {cd + "name=\"file\"; filename=\"say %22hi%22.txt\"\r\n", "file", "say \"hi\".txt", ""},
      {cd + "name=\"file\"; filename=\"a%0D%0Ab%0d%0a.txt\"\r\n", "file", "a\r\nb\r\n.txt", ""},
      {cd + "name=\"fi%22le\"\r\n", "fi\"le", std::nullopt, ""},
      // Any other percent is literal.
      {cd + "name=\"file\"; filename=\"%41%2F100%.txt\"\r\n", "file", "%41%2F100%.txt", ""},
      {cd + "name=\"file\"; filename=\"%2\"\r\n", "file", "%2", ""},
      // Backslash-escaped quotes and backslashes (curl, RFC 9110 quoted-pair).
      {cd + "name=\"file\"; filename=\"say \\\"hi\\\" \\\\ x.txt\"\r\n", "file",
       "say \"hi\" \\ x.txt", ""},
      // A lone backslash stays (old browsers sent "C:\path\name").
      {cd + "name=\"file\"; filename=\"C:\\Users\\me\\a.jpg\"\r\n", "file", "C:\\Users\\me\\a.jpg",
       ""},
      // A name that ends in a backslash, sent raw as browsers do: not an escaped quote.
      {cd + "name=\"file\"; filename=\"back\\\"\r\n", "file", "back\\", ""},
      {cd + "name=\"file\"; filename=\"a\\\\\\\"\r\n", "file", "a\\\\\\", ""},
      // A semicolon inside quotes does not end the value.
      {cd + "name=\"file\"; filename=\"a;b=c.txt\"\r\n", "file", "a;b=c.txt", ""},
      // filename* wins over filename when present.
      {cd + "name=\"file\"; filename=\"fallback.txt\"; filename*=UTF-8''%E6%96%87%E4%BB%B6.pdf\r\n",
       "file", "\xe6\x96\x87\xe4\xbb\xb6.pdf", ""},
      {cd + "name=\"file\"; filename*=utf-8'en'a%20b.txt; filename=\"fallback.txt\"\r\n", "file",
       "a b.txt", ""},
      {cd + "name=\"file\"; filename*=iso-8859-1''caf%E9.txt\r\n", "file", "caf\xc3\xa9.txt", ""},
      // Bad filename*: malformed escapes, an unknown charset, no quotes; filename is used.
      {cd + "name=\"file\"; filename=\"f.txt\"; filename*=UTF-8''bad%zz\r\n", "file", "f.txt", ""},
      {cd + "name=\"file\"; filename=\"f.txt\"; filename*=UTF-8''cut%4\r\n", "file", "f.txt", ""},
      {cd + "name=\"file\"; filename=\"f.txt\"; filename*=KOI8-R''x\r\n", "file", "f.txt", ""},
      {cd + "name=\"file\"; filename=\"f.txt\"; filename*=noquotes\r\n", "file", "f.txt", ""},
      {cd + "name=\"file\"; filename*=UTF-8''bad%zz\r\n", "file", std::nullopt, ""},
      // The first of repeated parameters and headers counts.
      {cd +
           "name=\"a\"; name=\"b\"; filename=\"1\"; filename=\"2\"\r\nContent-Disposition: form-data; name=\"c\"\r\n",
       "a", "1", ""},
      // Stray parameters without "=" and trailing ";" are skipped.
      {cd + "name=\"file\"; junk; ; filename=\"f\";\r\n", "file", "f", ""},
      // Spaces around the parts of the value.
      {"Content-Disposition:   form-data ;  name = \"file\" ;filename=\"f\"  \r\nContent-Type:  text/csv  \r\n",
       "file", "f", "text/csv"},
      // No Content-Disposition at all.
      {"Content-Type: text/plain\r\n", "", std::nullopt, "text/plain"},
  };
  for (const auto& c : cases) {
    const std::string body = "--bound\r\n" + c.headers + "\r\nX\r\n--bound--";
    const Outcome got = read_whole(body, B);
    ASSERT_EQ(got.error, "") << c.headers;
    ASSERT_EQ(got.parts.size(), 1u) << c.headers;
    EXPECT_EQ(got.parts[0], (Part{c.name, c.filename, c.content_type, "X", true})) << c.headers;
  }
}

struct BoundaryCase {
  std::string content_type;
  std::optional<std::string> want;
};

TEST(MultipartReader, BoundaryFromContentType) {
  const std::vector<BoundaryCase> cases = {
      {"multipart/form-data; boundary=abc", "abc"},
      {"multipart/form-data; boundary=\"abc\"", "abc"},
      {"Multipart/Form-Data;BOUNDARY=abc", "abc"},
      {"multipart/form-data; boundary=----WebKitFormBoundary7MA4YWxkTrZu0gW",
       "----WebKitFormBoundary7MA4YWxkTrZu0gW"},
      {"multipart/form-data; charset=utf-8; boundary=x", "x"},
      {"multipart/form-data; boundary=\"a b'()+_,-./:=?\"", "a b'()+_,-./:=?"},
      {"multipart/form-data; boundary=" + std::string(70, 'b'), std::string(70, 'b')},
      {"multipart/form-data; boundary=abc; boundary=def", "abc"},  // the first counts
      {"multipart/form-data; boundary = abc ", "abc"},
      // Bad: no boundary, or an empty one.
      {"multipart/form-data", std::nullopt},
      {"multipart/form-data; boundary=", std::nullopt},
      {"multipart/form-data; boundary=\"\"", std::nullopt},
      // Bad: 71 characters, over RFC 2046's limit.
      {"multipart/form-data; boundary=" + std::string(71, 'b'), std::nullopt},
      // Bad: a space at the end, or characters outside bchars.
      {"multipart/form-data; boundary=\"abc \"", std::nullopt},
      {"multipart/form-data; boundary=\"a\\\"b\"", std::nullopt},
      {"multipart/form-data; boundary=a\rb", std::nullopt},
      {"multipart/form-data; boundary=\xc3\xa9", std::nullopt},
      // Bad: an unterminated quoted string.
      {"multipart/form-data; boundary=\"abc", std::nullopt},
      // Bad: another type.
      {"text/plain; boundary=abc", std::nullopt},
      {"multipart/mixed; boundary=abc", std::nullopt},
      {"multipart/form-databoundary=abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MultipartReader::boundary_from_content_type(c.content_type), c.want)
        << c.content_type;
}

TEST(MultipartReader, RefusesInvalidBoundaries) {
  for (std::string bad : {""s, std::string(71, 'x'), "a\r\nb"s, "ab "s, "a\"b"s})
    EXPECT_THROW(MultipartReader{bad}, std::invalid_argument) << bad;
  EXPECT_NO_THROW(MultipartReader{std::string(70, 'x')});
}

TEST(MultipartReader, OnlyWantedPartsAreHandedOver) {
  const std::string body =
      "--bound\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nskip me\r\n--bound\r\n" +
      file_part("keep") + "\r\n--bound\r\n" + file_part("second", "b.txt") + "\r\n--bound--";
  MultipartReader reader(B);
  Recorder rec;
  int seen = 0;
  rec.want = [&](const PartInfo& p) { return ++seen && p.name == "file" && rec.parts.empty(); };
  reader.feed(body, rec);
  reader.finish(rec);
  EXPECT_EQ(seen, 3);
  ASSERT_EQ(rec.parts.size(), 1u);
  EXPECT_EQ(rec.parts[0], file_want("keep"));
}

TEST(MultipartReader, DataComesStraightFromTheFedBuffer) {
  const std::string data(1 << 20, 'd');
  const std::string body = "--bound\r\n" + file_part(data) + "\r\n--bound--";
  MultipartReader reader(B);
  Recorder rec;
  rec.on_data = [&](std::string_view bytes) {
    EXPECT_GE(bytes.data(), body.data());
    EXPECT_LE(bytes.data() + bytes.size(), body.data() + body.size());
  };
  reader.feed(body, rec);
  reader.finish(rec);
  EXPECT_EQ(rec.data_calls, 1u);
  ASSERT_EQ(rec.parts.size(), 1u);
  EXPECT_EQ(rec.parts[0].data, data);
}

TEST(MultipartReader, FailedReaderStaysFailed) {
  MultipartReader reader(B);
  Recorder rec;
  EXPECT_THROW(reader.feed("--boundX", rec), MultipartError);
  EXPECT_THROW(reader.feed("--bound--", rec), MultipartError);
  EXPECT_THROW(reader.finish(rec), MultipartError);
  EXPECT_FALSE(reader.complete());
}

TEST(MultipartReader, HandlerExceptionsPropagate) {
  struct Failing : Recorder {
    void on_part_data(std::string_view) override { throw std::runtime_error("disk full"); }
  } rec;
  MultipartReader reader(B);
  EXPECT_THROW(reader.feed("--bound\r\n" + file_part("data") + "\r\n--bound--", rec),
               std::runtime_error);
  EXPECT_THROW(reader.feed("more", rec), MultipartError);
}

TEST(MultipartReader, EpilogueIsIgnored) {
  MultipartReader reader(B);
  Recorder rec;
  reader.feed("--bound\r\n" + file_part("x") + "\r\n--bound--", rec);
  EXPECT_TRUE(reader.complete());
  reader.feed("\r\n--bound\r\ngarbage without any form", rec);
  reader.finish(rec);
  ASSERT_EQ(rec.parts.size(), 1u);
  EXPECT_EQ(reader.buffered_bytes(), 0u);
}

// Large random data, with near-delimiters sprinkled in, read in random chunk sizes.
TEST(MultipartReader, LargeRandomDataRoundTrips) {
  const std::string boundary = "----WebKitFormBoundary7MA4YWxkTrZu0gW";
  const std::string delimiter = "\r\n--" + boundary;
  std::mt19937_64 rng(42);
  std::string data(8 << 20, '\0');
  for (auto& c : data) c = static_cast<char>(rng());
  for (int i = 0; i < 2000; ++i) {  // partial delimiters of every length
    const std::size_t len = 1 + rng() % (delimiter.size() - 1);
    const std::size_t at = rng() % (data.size() - len);
    data.replace(at, len, delimiter.substr(0, len));
  }
  const std::string body = "--" + boundary +
                           "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nn\r\n--" +
                           boundary + "\r\n" + file_part(data, "big.bin") + delimiter + "--\r\n";
  for (int round = 0; round < 6; ++round) {
    MultipartReader reader(boundary);
    Recorder rec;
    const std::size_t max_chunk = round == 0 ? 64 : round < 3 ? 4096 : 512 * 1024;
    for (std::size_t at = 0; at < body.size();) {
      const std::size_t n = std::min<std::size_t>(1 + rng() % max_chunk, body.size() - at);
      reader.feed(std::string_view(body).substr(at, n), rec);
      ASSERT_LE(reader.buffered_bytes(), MultipartReader::MAX_HEADER_BYTES);
      at += n;
    }
    reader.finish(rec);
    ASSERT_EQ(rec.parts.size(), 2u);
    EXPECT_EQ(rec.parts[0].data, "n");
    EXPECT_TRUE(rec.parts[1].data == data) << "round " << round;
    EXPECT_EQ(rec.parts[1].filename, "big.bin");
  }
}

// The worst input for the carry: every read ends in the longest partial delimiter. Memory
// held between reads never exceeds the delimiter, for 300 MiB of part data or of preamble.
TEST(MultipartReader, MemoryStaysBounded) {
  const std::string boundary = "----WebKitFormBoundary7MA4YWxkTrZu0gW";
  const std::string delimiter = "\r\n--" + boundary;
  const std::string near = delimiter.substr(0, delimiter.size() - 1);
  std::string block;
  while (block.size() < (1 << 20)) block += near;
  const std::size_t limit = delimiter.size();
  constexpr std::uint64_t TOTAL = 300ull << 20;

  for (bool in_data : {true, false}) {
    SCOPED_TRACE(in_data ? "part data" : "preamble");
    MultipartReader reader(boundary);
    Recorder rec;
    std::uint64_t received = 0;
    rec.on_data = [&](std::string_view bytes) { received += bytes.size(); };
    rec.want = [&](const PartInfo&) {
      rec.parts.clear();  // keep the recorder from storing the data
      return true;
    };
    if (in_data) reader.feed("--" + boundary + "\r\n" + file_part(""), rec);
    std::uint64_t fed = 0;
    const std::size_t sizes[] = {65536, 1, 4099, 40, 41, 262144, 7, 131071};
    std::size_t max_buffered = 0;
    for (std::size_t k = 0; fed < TOTAL; ++k) {
      const std::size_t n = sizes[k % std::size(sizes)];
      const std::size_t offset = (k * 13) % near.size();
      reader.feed(std::string_view(block).substr(offset, n), rec);
      fed += n;
      max_buffered = std::max(max_buffered, reader.buffered_bytes());
    }
    EXPECT_LT(max_buffered, limit);
    if (in_data) {
      // The data handed over lacks only what is held back.
      EXPECT_EQ(received + reader.buffered_bytes(), fed);
      reader.feed(delimiter + "--", rec);
      reader.finish(rec);
      EXPECT_EQ(received, fed);
    } else {
      EXPECT_EQ(received, 0u);
      EXPECT_THROW(reader.finish(rec), MultipartError);
    }
  }
}

// Tiny reads of a body whose boundary never matches hold no more than the delimiter either.
TEST(MultipartReader, MemoryStaysBoundedWithTinyReads) {
  const std::string delimiter = "\r\n--" + B;
  MultipartReader reader(B);
  Recorder rec;
  reader.feed("--bound\r\n" + file_part(""), rec);
  std::mt19937 rng(7);
  const std::string pieces[] = {"\r", "\n", "-", "b", "o", "u", "n", "\r\n--boun", "x"};
  std::uint64_t fed = 0, received = 0;
  rec.on_data = [&](std::string_view bytes) { received += bytes.size(); };
  for (int i = 0; i < 2'000'000; ++i) {
    std::string_view p = pieces[rng() % std::size(pieces)];
    reader.feed(p, rec);
    fed += p.size();
    ASSERT_LT(reader.buffered_bytes(), delimiter.size());
  }
  EXPECT_EQ(received + reader.buffered_bytes(), fed);
}

}  // namespace
}  // namespace tolvane::test
