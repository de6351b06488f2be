// The archive layout without a server: names made safe and distinct, and an archive of more
// members than the classic end record counts, written out and read back by independent readers.
#include "server/internal/download/zip_layout.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "server/internal/download/archive_names.h"

#include "tests/support/command_output.h"

namespace tolvane::detail {
namespace {

using test::command_output;

TEST(ArchiveNames, ComponentsNeverLeaveTheArchive) {
  struct Case {
    std::string_view name;
    std::string_view want;
  };
  const Case cases[] = {
      {"photo.jpg", "photo.jpg"},
      {"..", "_"},           // the parent folder
      {".", "_"},            // the folder itself
      {"", "_"},             // an empty component would make "//" or a leading "/"
      {"a/../b", "a_.._b"},  // a separator inside one name
      {"..\\..\\evil.exe", ".._.._evil.exe"},  // Windows takes '\' for a separator
      {"C:evil", "C_evil"},                    // a drive letter
      {"line\nbreak\x7f", "line_break_"},
      {"\xff"
       "bad",
       "\xef\xbf\xbd"
       "bad"},  // invalid UTF-8 becomes U+FFFD
      {"Grüße.txt", "Grüße.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(archive_component(c.name), c.want) << c.name;
}

TEST(ArchiveNames, DuplicatesGetDistinctNames) {
  DistinctNames names;
  EXPECT_EQ(names.claim("photo.jpg"), "photo.jpg");
  EXPECT_EQ(names.claim("photo.jpg"), "photo_1.jpg");
  EXPECT_EQ(names.claim("PHOTO.JPG"), "PHOTO_2.JPG");  // letter case does not tell them apart
  EXPECT_EQ(names.claim("photo_3.jpg"), "photo_3.jpg");
  EXPECT_EQ(names.claim("photo.jpg"), "photo_4.jpg");  // photo_3.jpg is taken by now
  EXPECT_EQ(names.claim(".env"), ".env");
  EXPECT_EQ(names.claim(".env"), ".env_1");
  EXPECT_EQ(names.claim("my.album", true), "my.album");
  EXPECT_EQ(names.claim("my.album", true), "my.album_1");  // a folder's name is not split
}

TEST(ZipLayout, RefusesMalformedMembers) {
  EXPECT_THROW(ZipLayout({{"", 0, 0, false}}), std::invalid_argument);
  EXPECT_THROW(ZipLayout({{"dir/", 0, 0, false}}), std::invalid_argument);
  EXPECT_THROW(ZipLayout({{"dir", 0, 0, true}}), std::invalid_argument);
  EXPECT_THROW(ZipLayout({{std::string(65536, 'a'), 0, 0, false}}), std::invalid_argument);
}

// More members than the 16-bit count of the classic end record holds: the ZIP64 end records.
TEST(ZipLayout, MoreThan65535MembersReadBack) {
  constexpr std::size_t COUNT = 70000;
  std::vector<ZipMember> members;
  members.push_back({"folder/", 0, 1'700'000'000, true});
  for (std::size_t i = 1; i < COUNT; ++i)
    members.push_back({"folder/f" + std::to_string(i), i % 3, 1'700'000'000, false});
  const ZipLayout layout(std::move(members));

  const auto dir =
      std::filesystem::temp_directory_path() / ("tolvane-zip-layout-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / "many.zip";
  {
    std::ofstream out(path, std::ios::binary);
    std::vector<std::uint32_t> crcs(COUNT);
    for (std::size_t i = 0; i < COUNT; ++i) {
      out << layout.local_header(i);
      const std::string data(layout.members()[i].size, 'x');
      crcs[i] = static_cast<std::uint32_t>(
          ::crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
      out << data << layout.data_descriptor(i, crcs[i]);
    }
    for (std::size_t i = 0; i < COUNT; ++i) out << layout.central_record(i, crcs[i]);
    out << layout.end_records();
  }
  EXPECT_EQ(std::filesystem::file_size(path), layout.total_size());

  const auto report =
      nlohmann::json::parse(command_output("python3 " TOLVANE_ZIP_CHECK " " + path.string()));
  EXPECT_TRUE(report["bad"].is_null());
  ASSERT_EQ(report["members"].size(), COUNT);
  EXPECT_EQ(report["members"][0]["name"], "folder/");
  EXPECT_TRUE(report["members"][0]["folder"]);
  EXPECT_EQ(report["members"][COUNT - 1]["name"], "folder/f69999");
  EXPECT_EQ(report["members"][COUNT - 1]["size"], 69999 % 3);
  EXPECT_EQ(command_output("unzip -tqq " + path.string() + " && echo ok"), "ok\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tolvane::detail
