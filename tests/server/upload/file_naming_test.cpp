#include "server/internal/upload/file_naming.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "server/internal/text/utf8.h"

namespace tolvane::test {
namespace {

using namespace std::string_literals;

std::string repeat(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto c = detail::decode_utf8(text, pos);
    if (!c.valid) return false;
    pos += c.length;
  }
  return true;
}

// What the received folder and Windows ask of a saved file's name: no directory part, no
// separator, never "." or "..", nothing Windows forbids.
void expect_safe(const std::string& name, std::size_t max_bytes) {
  ASSERT_LE(name.size(), max_bytes);
  ASSERT_TRUE(is_valid_utf8(name));
  ASSERT_EQ(name.find_first_of("/\\<>:\"|?*\0"s), std::string::npos);
  ASSERT_NE(name, ".");
  ASSERT_NE(name, "..");
  if (name.empty()) return;
  ASSERT_NE(name.front(), ' ');
  ASSERT_NE(name.back(), ' ');
  ASSERT_NE(name.back(), '.');
  for (const char byte : name) {
    const auto c = static_cast<unsigned char>(byte);
    ASSERT_FALSE(c < 0x20 || c == 0x7f);
  }
}

struct Utf8Case {
  std::string text;
  std::string want;
};

TEST(Utf8, ReplacesEachMaximalSubpart) {
  const std::vector<Utf8Case> cases = {
      {"plain", "plain"},
      {"\u00e9\u6587\U0001F600", "\u00e9\u6587\U0001F600"},
      {"\xff", "\uFFFD"},                                // never a lead byte
      {"\x80x", "\uFFFDx"},                              // stray continuation byte
      {"\xC0\xAF", "\uFFFD\uFFFD"},                      // overlong "/"
      {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},            // overlong 3-byte form
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // UTF-16 surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE6\x96x", "\uFFFDx"},                          // cut short: one subpart
      {"\xF0\x9F\x98", "\uFFFD"},                        // cut short at the end
  };
  for (const auto& c : cases) EXPECT_EQ(detail::to_valid_utf8(c.text), c.want) << c.text;
}

struct ReduceCase {
  std::string raw;
  std::string want;
};

TEST(ReduceFileName, Table) {
  const std::vector<ReduceCase> cases = {
      {"photo.jpg", "photo.jpg"},
      {"IMG 1 (copy), #2 & more! [x] {y} ~'@=+;.jpeg",
       "IMG 1 (copy), #2 & more! [x] {y} ~'@=+;.jpeg"},
      {"\u0444\u043e\u0442\u043e 2024.jpg", "\u0444\u043e\u0442\u043e 2024.jpg"},
      {"\u6587\u4ef6.pdf", "\u6587\u4ef6.pdf"},
      {"\U0001F600 party \u00e9t\u00e9.png", "\U0001F600 party \u00e9t\u00e9.png"},
      {"%41%2F.txt", "%41%2F.txt"},  // percent escapes are literal text here
      {".env", ".env"},
      {"..env", "..env"},
      {"", ""},
      // Bad: path traversal; the separators go, what is left is a plain name.
      {"../../etc/passwd", "....etcpasswd"},
      // Bad: Windows traversal.
      {"..\\..\\Windows\\system32", "....Windowssystem32"},
      // Bad: an absolute path.
      {"/etc/passwd", "etcpasswd"},
      // Bad: a Windows path with a drive (old browsers sent the full path).
      {"C:\\Users\\me\\a.jpg", "CUsersmea.jpg"},
      // Bad: the folder itself and its parent.
      {".", ""},
      {"..", ""},
      {"...", ""},
      {"/", ""},
      {"./", ""},
      {"/..", ""},
      // Bad: only spaces, or spaces and dots, which Windows strips to nothing.
      {"   ", ""},
      {" . . ", ""},
      // Bad: leading and trailing spaces and trailing dots are invisible or refused.
      {"  lead.txt", "lead.txt"},
      {"trail.txt . .", "trail.txt"},
      {"middle . dots..txt", "middle . dots..txt"},
      // Bad: NUL would cut the name short in any C API.
      {"a\0b.txt"s, "ab.txt"},
      // Bad: C0 controls, DEL and a C1 control (NEL) could break the log line or the terminal.
      {"a\nb\r\tc\x1b[31m.txt", "abc[31m.txt"},
      {"a\x7f"
       "b",
       "ab"},
      {"a\xc2\x85"
       "b\xc2\x9f",
       "ab"},
      // Bad: characters Windows forbids in names.
      {"a<b>c:d\"e|f?g*h.txt", "abcdefgh.txt"},
      // Bad: an NTFS alternate data stream.
      {"file.txt:secret", "file.txtsecret"},
      // Bad: a right-to-left override disguises "exe" as "gpj".
      {"photo\u202egpj.exe", "photogpj.exe"},
      // Bad: bidi isolates, and line and paragraph separators.
      {"a\u2066b\u2069c\u2028d\u2029e", "abcde"},
      // Bad: invisible characters would save "photo.jpg" beside a file that looks the same.
      {"pho\u200bto.jpg", "photo.jpg"},
      {"\ufeffphoto\u00ad.jpg", "photo.jpg"},
      {"a\u200cb\u200dc\u200ed\u200ff\u2060g\u2064h\u206fi", "abcdfghi"},
      {"a\u034fb\u061cc\u115fd\u3164e\uffa0f\u17b4g\u180eh", "abcdefgh"},
      {"x\ufe0f\U000E0001\U000E007F\U000E0100\U0001BCA0\U0001D173.txt", "x.txt"},
      {"\u200b.txt", ".txt"},  // left with a leading dot only
      {"\u200b\u2060", ""},    // nothing visible at all
      // Visible neighbours of the ignorable ranges stay.
      {"\u00ac\u00ae\u2010\u2070\ufe10\ufffd", "\u00ac\u00ae\u2010\u2070\ufe10\ufffd"},
      // Bad: Windows device names, in any case, with or without extensions.
      {"CON", "_CON"},
      {"con.txt", "_con.txt"},
      {"Nul.tar.gz", "_Nul.tar.gz"},
      {"aux", "_aux"},
      {"PRN.", "_PRN"},
      {"COM1.jpg", "_COM1.jpg"},
      {"com0", "_com0"},
      {"lpt9", "_lpt9"},
      {"COM\u00b9.txt", "_COM\u00b9.txt"},
      {"lpt\u00b3", "_lpt\u00b3"},
      {"CON .txt", "_CON .txt"},
      {"conin$", "_conin$"},
      {"CONOUT$.log", "_CONOUT$.log"},
      {"  CON  ", "_CON"},
      // Not device names: longer, shorter or with more around them.
      {"CONSOLE.txt", "CONSOLE.txt"},
      {"COM10", "COM10"},
      {"com", "com"},
      {"xCON", "xCON"},
      {"AUX_notes.txt", "AUX_notes.txt"},
      {".CON", ".CON"},
      {"_CON", "_CON"},
      // Bad: the names of the program's own hidden files in the received folder.
      {".tolvane-abc123.part", "_.tolvane-abc123.part"},
      {".TOLVANE-resume-0123", "_.TOLVANE-resume-0123"},
      {"  .tolvane-x", "_.tolvane-x"},
      // Not its own: without the dash, or with more before it.
      {".tolvane", ".tolvane"},
      {"a.tolvane-x", "a.tolvane-x"},
      // Bad: invalid UTF-8 must not reach the disk or the JSON; each subpart gives U+FFFD.
      {"a\xff"
       "b.txt",
       "a\uFFFDb.txt"},
      {"\xc3(.txt", "\uFFFD(.txt"},
      {"\xc0\xaf"
       "etc",
       "\uFFFD\uFFFDetc"},  // an overlong "/" is no separator
      {"\xed\xa0\x80.txt", "\uFFFD\uFFFD\uFFFD.txt"},
      {"x\xe6\x96", "x\uFFFD"},
      // Bad: a C1 control hidden as an overlong form is invalid, not a control.
      {"\xc1\x85", "\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(reduce_file_name(c.raw), c.want) << "raw: " << c.raw;
}

TEST(ReduceFileName, OverLongNamesKeepTheirExtension) {
  const std::size_t max = MAX_REDUCED_NAME_BYTES;
  ASSERT_EQ(max, 234u);
  const std::vector<ReduceCase> cases = {
      {repeat("a", 234), repeat("a", 234)},
      // Bad: one byte over the limit.
      {repeat("a", 235), repeat("a", 234)},
      // Bad: too long; the stem is cut, the extension stays.
      {repeat("a", 300) + ".jpg", repeat("a", 230) + ".jpg"},
      // Bad: too long with two-byte letters; 230 bytes is exactly 115 of them.
      {repeat("\u044f", 200) + ".jpg", repeat("\u044f", 115) + ".jpg"},
      // Bad: too long with three-byte characters; the cut falls inside one, which goes whole.
      {repeat("\u6587", 100) + ".pdf", repeat("\u6587", 76) + ".pdf"},
      // Bad: too long with four-byte emoji.
      {repeat("\U0001F600", 100) + ".png", repeat("\U0001F600", 57) + ".png"},
      // Bad: an "extension" of 301 bytes is cut with the rest.
      {"a." + repeat("b", 300), "a." + repeat("b", 232)},
      // Bad: the same with three-byte characters: 232 bytes hold 77 of them.
      {"x." + repeat("\u6587", 200), "x." + repeat("\u6587", 77)},
      // Bad: the cut leaves a trailing space, which goes.
      {repeat("a", 233) + " b" + repeat("c", 50), repeat("a", 233)},
      // Bad: the cut leaves a trailing dot, which goes.
      {repeat("a", 233) + ".." + repeat("c", 50), repeat("a", 233)},
      // Bad: the cut exposes a device name; it gets its "_" and still fits.
      {"CON" + repeat(" ", 300) + "x.txt", "_CON" + repeat(" ", 226) + ".txt"},
  };
  for (const auto& c : cases) {
    const std::string got = reduce_file_name(c.raw);
    EXPECT_EQ(got, c.want) << "raw size " << c.raw.size();
    EXPECT_LE(got.size(), max);
  }
}

// Random names built from risky pieces: whatever comes in, the guarantees hold.
TEST(ReduceFileName, GuaranteesHoldForRandomNames) {
  const std::vector<std::string> pieces = {"a",
                                           "Z",
                                           "0",
                                           " ",
                                           ".",
                                           "..",
                                           "/",
                                           "\\",
                                           ":",
                                           "\"",
                                           "*",
                                           "\0"s,
                                           "\n",
                                           "\x7f",
                                           "\xc2\x85",
                                           "\xff",
                                           "\xc3",
                                           "\xe6\x96",
                                           "\xed\xa0\x80",
                                           "\u6587",
                                           "\U0001F600",
                                           "\u202e",
                                           "CON",
                                           "nul",
                                           "COM1",
                                           "lpt\u00b3",
                                           ".txt",
                                           ".tar.gz",
                                           repeat("x", 40),
                                           repeat("\u044f", 30),
                                           repeat(" ", 60),
                                           repeat(".", 60)};
  std::mt19937 rng(1234);
  for (int i = 0; i < 20000; ++i) {
    std::string raw;
    const int n = std::uniform_int_distribution<int>(0, 24)(rng);
    for (int k = 0; k < n; ++k)
      raw += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng)];
    const std::string got = reduce_file_name(raw);
    SCOPED_TRACE(raw);
    ASSERT_NO_FATAL_FAILURE(expect_safe(got, MAX_REDUCED_NAME_BYTES));
    ASSERT_EQ(reduce_file_name(got), got);
    // Every candidate of the search is a safe name too, the longest within 255 bytes.
    for (std::uint64_t n : {std::uint64_t{1}, UINT64_MAX}) {
      const std::string candidate = candidate_name(split_name(got), n);
      ASSERT_NO_FATAL_FAILURE(expect_safe(candidate, 255));
      ASSERT_FALSE(candidate.empty());
      if (candidate.size() <= MAX_REDUCED_NAME_BYTES) {
        ASSERT_EQ(reduce_file_name(candidate), candidate);  // no device name either
      }
    }
  }
}

struct SplitCase {
  std::string_view name;
  std::string_view stem;
  std::string_view extension;
};

TEST(SplitName, Table) {
  constexpr SplitCase CASES[] = {
      {"photo.jpg", "photo", ".jpg"},
      {"archive.tar.gz", "archive.tar", ".gz"},
      {"README", "README", ""},
      {".env", ".env", ""},
      {"..env", "..env", ""},  // only dots before the last dot
      {".env.local", ".env", ".local"},
      {"a..b", "a.", ".b"},
      {"", "", ""},
      {"...", "...", ""},
      {"x.", "x", "."},  // never a reduced name, but the rule still applies
      {"\u0444\u043e\u0442\u043e.\u0436\u043f\u0433", "\u0444\u043e\u0442\u043e",
       ".\u0436\u043f\u0433"},
  };
  for (const auto& c : CASES) {
    const NameParts parts = split_name(c.name);
    EXPECT_EQ(parts.stem, c.stem) << c.name;
    EXPECT_EQ(parts.extension, c.extension) << c.name;
  }
}

struct CandidateCase {
  std::string_view stem;
  std::string_view extension;
  std::uint64_t n;
  std::string_view want;
};

TEST(CandidateName, Table) {
  constexpr CandidateCase CASES[] = {
      {"photo", ".jpg", 0, "photo.jpg"},
      {"photo", ".jpg", 1, "photo_1.jpg"},
      {"photo", ".jpg", 12, "photo_12.jpg"},
      {"archive.tar", ".gz", 1, "archive.tar_1.gz"},
      {"README", "", 1, "README_1"},
      {".env", "", 1, ".env_1"},
      {"", "", 0, ""},
      {"", "", 1, "_1"},
      {"photo", ".jpg", UINT64_MAX, "photo_18446744073709551615.jpg"},
  };
  for (const auto& c : CASES)
    EXPECT_EQ(candidate_name({std::string(c.stem), std::string(c.extension)}, c.n), c.want)
        << c.stem << c.extension << " " << c.n;
}

// A received folder as a set of names; records every name offered to it.
struct FakeFolder {
  std::set<std::string> taken;
  std::vector<std::string> offered;
  bool claim(const std::string& name) {
    offered.push_back(name);
    return taken.insert(name).second;
  }
};

struct ClaimCase {
  std::string_view reduced;
  std::vector<std::string> taken;
  std::string_view want;
};

TEST(ClaimFreeName, Table) {
  const std::vector<ClaimCase> cases = {
      {"photo.jpg", {}, "photo.jpg"},
      {"photo.jpg", {"photo.jpg", "photo_1.jpg"}, "photo_2.jpg"},
      {"photo.jpg", {"photo.jpg", "photo_2.jpg"}, "photo_1.jpg"},
      {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar_1.gz"},
      {"README", {"README"}, "README_1"},
      {".env", {".env"}, ".env_1"},
      {"upload", {"upload"}, "upload_1"},
      {"", {}, "_1"},
      {"", {"_1"}, "_2"},
      {"a_1", {"a_1"}, "a_1_1"},
  };
  for (const auto& c : cases) {
    FakeFolder folder;
    folder.taken.insert(c.taken.begin(), c.taken.end());
    const std::string got =
        claim_free_name(c.reduced, [&](const std::string& n) { return folder.claim(n); });
    EXPECT_EQ(got, c.want) << c.reduced;
    EXPECT_EQ(folder.offered.back(), c.want);
    for (const auto& name : folder.offered) EXPECT_FALSE(name.empty()) << "the folder itself";
  }
}

TEST(CandidateNumber, Table) {
  struct Case {
    std::string_view reduced;
    std::string_view name;
    std::optional<std::uint64_t> want;
  };
  const Case cases[] = {
      {"photo.jpg", "photo.jpg", 0},
      {"photo.jpg", "photo_1.jpg", 1},
      {"photo.jpg", "photo_20001.jpg", 20001},
      {"archive.tar.gz", "archive.tar_3.gz", 3},
      {"README", "README_12", 12},
      {"", "_4", 4},
      {"a_1", "a_1_1", 1},
      {"photo.jpg", "photo_18446744073709551615.jpg", UINT64_MAX},
      // Not candidates: another name, or a number the search never makes.
      {"photo.jpg", "photo_01.jpg", std::nullopt},  // a leading zero
      {"photo.jpg", "photo_0.jpg", std::nullopt},
      {"photo.jpg", "photo_.jpg", std::nullopt},
      {"photo.jpg", "photo_-1.jpg", std::nullopt},
      {"photo.jpg", "photo_+1.jpg", std::nullopt},
      {"photo.jpg", "photo_1a.jpg", std::nullopt},
      {"photo.jpg", "photo_18446744073709551616.jpg", std::nullopt},  // past 64 bits
      {"photo.jpg", "Photo_1.jpg", std::nullopt},  // the folder's read is exact; claims judge case
      {"photo.jpg", "photo_1.jpeg", std::nullopt},
      {"photo.jpg", "photo.jpg_1", std::nullopt},
      {"photo.jpg", "photo1.jpg", std::nullopt},
      {"a.a", "a", std::nullopt},  // shorter than stem and extension
  };
  for (const auto& c : cases)
    EXPECT_EQ(candidate_number(split_name(c.reduced), c.name), c.want)
        << c.reduced << " " << c.name;
}

TEST(ClaimFreeName, ReadsTheFolderOnlyWhenTheNameIsTakenAndSkipsWhatItFound) {
  int reads = 0;
  FakeFolder empty;
  EXPECT_EQ(claim_free_name(
                "photo.jpg", [&](const std::string& n) { return empty.claim(n); },
                [&] { return ++reads, std::vector<std::uint64_t>{}; }),
            "photo.jpg");
  EXPECT_EQ(reads, 0);

  FakeFolder folder;
  folder.taken = {"photo.jpg", "photo_1.jpg", "photo_2.jpg", "photo_4.jpg"};
  // photo_3.jpg was free at the read but another upload has claimed it since.
  auto read = [&] {
    ++reads;
    folder.taken.insert("photo_3.jpg");
    return std::vector<std::uint64_t>{0, 1, 2, 4};
  };
  EXPECT_EQ(claim_free_name(
                "photo.jpg", [&](const std::string& n) { return folder.claim(n); }, read),
            "photo_5.jpg");
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(folder.offered, (std::vector<std::string>{"photo.jpg", "photo_3.jpg", "photo_5.jpg"}));
  // A gap is still the first free name; "" starts at "_1", the folder itself being taken.
  FakeFolder gap;
  gap.taken = {"a.txt", "a_2.txt"};
  EXPECT_EQ(claim_free_name(
                "a.txt", [&](const std::string& n) { return gap.claim(n); },
                [] {
                  return std::vector<std::uint64_t>{0, 2, 2};
                }),
            "a_1.txt");
  EXPECT_EQ(gap.offered, (std::vector<std::string>{"a.txt", "a_1.txt"}));
  FakeFolder unnamed;
  unnamed.taken = {"_1", "_2"};
  EXPECT_EQ(claim_free_name(
                "", [&](const std::string& n) { return unnamed.claim(n); },
                [] {
                  return std::vector<std::uint64_t>{1, 2};
                }),
            "_3");
  EXPECT_EQ(unnamed.offered, (std::vector<std::string>{"_1", "_3"}));
}

TEST(ClaimFreeName, WalksCandidatesInOrder) {
  FakeFolder folder;
  folder.taken = {"photo.jpg", "photo_1.jpg", "photo_2.jpg"};
  EXPECT_EQ(claim_free_name("photo.jpg", [&](const std::string& n) { return folder.claim(n); }),
            "photo_3.jpg");
  EXPECT_EQ(folder.offered,
            (std::vector<std::string>{"photo.jpg", "photo_1.jpg", "photo_2.jpg", "photo_3.jpg"}));
}

TEST(ClaimFreeName, ManyClaimsOfOneNameGetDistinctNames) {
  FakeFolder folder;
  std::set<std::string> names;
  for (int i = 0; i < 50; ++i)
    names.insert(claim_free_name("a.txt", [&](const std::string& n) { return folder.claim(n); }));
  EXPECT_EQ(names.size(), 50u);
  EXPECT_TRUE(names.count("a_49.txt"));
}

TEST(ClaimFreeName, OtherFailuresPropagate) {
  int calls = 0;
  auto failing = [&](const std::string& name) -> bool {
    ++calls;
    if (name == "photo.jpg") return false;
    throw std::system_error(EACCES, std::generic_category(), "create " + name);
  };
  try {
    claim_free_name("photo.jpg", failing);
    FAIL() << "no exception";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code(), std::errc::permission_denied);
  }
  EXPECT_EQ(calls, 2);  // the search stops at the failure
}

TEST(ClaimFreeName, RefusesNamesThatAreNotReduced) {
  auto never = [](const std::string&) -> bool {
    ADD_FAILURE() << "try_claim called";
    return true;
  };
  const std::vector<std::string> bad = {
      "a/b",             // a path
      "..",              // the parent folder
      ".",               // the folder itself
      "a.txt ",          // a trailing space
      "CON",             // a device name
      "a\0b"s,           // NUL
      "\xff",            // invalid UTF-8
      repeat("a", 235),  // too long for every suffix to fit
  };
  for (const auto& name : bad)
    EXPECT_THROW(claim_free_name(name, never), std::invalid_argument) << name;
}

}  // namespace
}  // namespace tolvane::test
