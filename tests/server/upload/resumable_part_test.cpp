// A resumable part's bookkeeping on its own: which fields it takes, where its bytes may go, and
// how a part that ends stands against what it declared.
#include "server/internal/upload/resumable_part.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tolvane::test {
namespace {

using detail::PartialUploads;
using detail::ResumablePart;
using detail::UploadOutcome;
using Ending = ResumablePart::Ending;

constexpr std::string_view ID = "0123456789abcdef0123456789abcdef";

class ResumablePartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "tolvane-rp-XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    partials_.emplace(dir_, 0);
  }
  void TearDown() override {
    partials_.reset();
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;
  std::optional<PartialUploads> partials_;
};

TEST_F(ResumablePartTest, FieldsThatDoNotAddUpAreRefusedBeforeAnythingIsHeld) {
  const ResumablePart::Fields bad[] = {
      {"0123456789ABCDEF0123456789ABCDEF", "10", "", ""},  // upper-case id
      {ID.substr(1), "10", "", ""},                        // an id one digit short
      {ID, "", "", ""},                                    // no size
      {ID, "1e3", "", ""},                                 // not decimal digits
      {ID, "18446744073709551616", "", ""},                // past 64 bits
      {ID, "10", "-1", ""},                                // a signed offset
      {ID, "10", "6", "5"},                                // ends before it starts
      {ID, "10", "0", "11"},                               // ends past the size
  };
  for (const auto& fields : bad) {
    SCOPED_TRACE(std::string(fields.upload_id) + " " + std::string(fields.size) + " " +
                 std::string(fields.offset) + " " + std::string(fields.end));
    ResumablePart part(*partials_);
    auto refused = part.begin(fields, 0x7f000001, -1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, UploadOutcome::Kind::BadPart);
    EXPECT_FALSE(part.live());
  }
  EXPECT_EQ(partials_->count(), 0u);
}

TEST_F(ResumablePartTest, BytesStopAtTheDeclaredEndAndTheEndingSaysWhatCameIn) {
  struct Case {
    const char* size;
    const char* end;  // "" for the size
    std::uint64_t file_size;
    Ending ending;
  };
  const Case cases[] = {
      {"10", "", 10, Ending::Complete},     // the whole file in one part
      {"10", "", 9, Ending::WrongLength},   // one byte short of the size
      {"10", "4", 4, Ending::MoreToCome},   // a first piece, exactly as declared
      {"10", "4", 3, Ending::WrongLength},  // a piece one byte short
      {"10", "10", 10, Ending::Complete},   // the end written out
      {"0", "", 0, Ending::Complete},       // an empty file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " to " + c.end + ", " + std::to_string(c.file_size));
    ResumablePart part(*partials_);
    ASSERT_FALSE(part.begin({ID, c.size, "", c.end}, 0x7f000001, -1));
    ASSERT_TRUE(part.live());
    const std::uint64_t end = *detail::parse_field_number(*c.end ? c.end : c.size);
    EXPECT_TRUE(part.arrive(end));
    EXPECT_FALSE(part.arrive(1));  // not one byte past the declared end
    EXPECT_EQ(part.received(), end);
    EXPECT_EQ(part.ending(c.file_size), c.ending);
    part.end(PartialUploads::End::Refused);
    EXPECT_FALSE(part.live());
    partials_->drop(ID);
  }
}

TEST_F(ResumablePartTest, AnOffsetOtherThanTheOneHeldIsToldWhatIsHeld) {
  {
    ResumablePart first(*partials_);
    ASSERT_FALSE(first.begin({ID, "10", "", "4"}, 0x7f000001, -1));
    std::ofstream(dir_ / first.partial_name()) << "abcd";  // what its writer would have put
    first.end(PartialUploads::End::Kept);
  }
  ResumablePart again(*partials_);
  auto refused = again.begin({ID, "10", "2", ""}, 0x7f000001, -1);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->kind, UploadOutcome::Kind::WrongOffset);
  EXPECT_EQ(refused->held, 4u);
  auto wrong_size = again.begin({ID, "11", "", ""}, 0x7f000001, -1);
  ASSERT_TRUE(wrong_size);
  EXPECT_EQ(wrong_size->kind, UploadOutcome::Kind::WrongSize);
}

}  // namespace
}  // namespace tolvane::test
