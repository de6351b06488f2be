// The list of shares as text: what is left out, and names that JSON must escape or that are
// not UTF-8.
#include "server/internal/http/share_listing.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace tolvane::detail {
namespace {

TEST(ShareListing, NamesAreEscapedAndMadeUtf8) {
  struct Case {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"IMG_0001.jpg", R"("IMG_0001.jpg")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"tab\there\nline", R"("tab\there\nline")"},
      {std::string_view("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},  // DEL needs no escape
      {"Übersicht 😀.txt", "\"Übersicht 😀.txt\""},
      {"bad\xff.txt", "\"bad\uFFFD.txt\""},  // never a lead byte
      {"cut\xE6\x96", "\"cut\uFFFD\""},      // cut short: one subpart
      {"\xC0\xAF", "\"\uFFFD\uFFFD\""},      // overlong "/"
      {"", R"("")"},
  };
  for (const auto& c : cases) {
    std::string out;
    append_json_string(out, c.text);
    EXPECT_EQ(out, c.want) << c.text;
    EXPECT_TRUE(nlohmann::json::accept(out)) << out;
  }
}

TEST(ShareListing, OnlyRegularFilesThatExistAreListedInOrder) {
  std::string templ = (std::filesystem::temp_directory_path() / "tolvane-list-XXXXXX").string();
  ASSERT_NE(::mkdtemp(templ.data()), nullptr);
  const std::filesystem::path dir = templ;
  std::ofstream(dir / "b.txt") << "12345";
  std::ofstream(dir / "a.txt") << "";
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::create_directory(dir / "other");
  std::ofstream(dir / "other" / "c.bin") << std::string(2048, 'x');
  std::filesystem::create_symlink(dir / "b.txt", dir / "link.txt");
  const std::vector<std::pair<std::string, ShareEntry>> shares = {
      {"t1", {(dir / "b.txt").string(), "b.txt"}},
      {"t2", {(dir / "gone.txt").string(), "gone.txt"}},
      {"t3", {(dir / "folder").string(), "folder"}},
      {"t4", {(dir / "other" / "c.bin").string(), "c.bin"}},  // another folder in between
      {"t5", {(dir / "a.txt").string(), "a.txt"}},            // and back
      {"t6", {(dir / "link.txt").string(), "link.txt"}},      // a link to a file is its file
      {"t7", {"relative-and-missing", "relative-and-missing"}},
  };
  const std::string text = share_list_json(shares, {});
  EXPECT_EQ(text, nlohmann::json::parse(text).dump());  // the form the page has always had
  const auto list = nlohmann::json::parse(text);
  ASSERT_EQ(list.size(), 4u) << text;
  EXPECT_EQ(list[0], (nlohmann::json{{"token", "t1"}, {"name", "b.txt"}, {"size", "5 B"}}));
  EXPECT_EQ(list[1], (nlohmann::json{{"token", "t4"}, {"name", "c.bin"}, {"size", "2.0 KB"}}));
  EXPECT_EQ(list[2], (nlohmann::json{{"token", "t5"}, {"name", "a.txt"}, {"size", "0 B"}}));
  EXPECT_EQ(list[3]["token"], "t6");
  EXPECT_EQ(share_list_json({}, {}), "[]");
  std::filesystem::remove_all(dir);
}

TEST(ShareListing, ALongListMadeInPartsKeepsItsOrder) {
  std::string templ = (std::filesystem::temp_directory_path() / "tolvane-list-XXXXXX").string();
  ASSERT_NE(::mkdtemp(templ.data()), nullptr);
  const std::filesystem::path dir = templ;
  // Enough shares to be listed in parts; every third one missing, so parts list unequal counts
  // and the commas between them must still come out right.
  std::vector<std::pair<std::string, ShareEntry>> shares;
  std::vector<std::string> want;
  for (int i = 0; i < 5000; ++i) {
    const std::string name = "IMG_" + std::to_string(i) + ".jpg";
    if (i % 3 != 0) {
      std::ofstream(dir / name) << "x";
      want.push_back("t" + std::to_string(i));
    }
    shares.push_back({"t" + std::to_string(i), {(dir / name).string(), name}});
  }
  const std::string text = share_list_json(shares, {});
  const auto list = nlohmann::json::parse(text);
  ASSERT_EQ(list.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(list[i]["token"], want[i]) << i;
  // A list whose shares are all gone is an empty array, in parts too.
  std::filesystem::remove_all(dir);
  EXPECT_EQ(share_list_json(shares, {}), "[]");
}

}  // namespace
}  // namespace tolvane::detail
