// The writer thread behind an upload: every byte lands once and in order, whatever the sizes
// of the pieces and whatever the file held before, with O_DIRECT and through the page cache,
// and its failures reach the caller.
#include "server/internal/upload/upload_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "server/internal/upload/multipart_reader.h"
#include "server/internal/upload/received_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/http_client.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using detail::ReceivedFile;
using detail::UploadWriter;
using detail::WriteResult;
using tolvane::MultipartReader;
using tolvane::PartInfo;

constexpr std::size_t BLOCK = UploadWriter::BLOCK_SIZE;

class UploadWriterTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "tolvane-uw-XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir_ = templ;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The blocks' memory, as a connection's grant lends it.
  char* memory() {
    if (!memory_) {
      memory_.reset(static_cast<char*>(
          std::aligned_alloc(UploadWriter::ALIGNMENT, UploadWriter::MEMORY_SIZE)));
    }
    return memory_.get();
  }

  // Whether this folder's file system takes an aligned O_DIRECT write.
  bool folder_takes_direct_io() const {
    int fd = ::open((dir_ / "probe").c_str(), O_WRONLY | O_CREAT | O_DIRECT, 0644);
    if (fd < 0) return false;
    void* block = std::aligned_alloc(UploadWriter::ALIGNMENT, UploadWriter::ALIGNMENT);
    const bool ok = ::write(fd, block, UploadWriter::ALIGNMENT) ==
                    static_cast<ssize_t>(UploadWriter::ALIGNMENT);
    std::free(block);
    ::close(fd);
    std::filesystem::remove(dir_ / "probe");
    return ok;
  }

  std::filesystem::path dir_;

 private:
  struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, FreeDeleter> memory_;
};

TEST_P(UploadWriterTest, EverySizeComesBackWhole) {
  const bool allow_direct = GetParam();
  const bool direct_expected = allow_direct && folder_takes_direct_io();
  struct Case {
    std::size_t size;
    std::size_t piece;       // bytes per append
    std::size_t before = 0;  // written to the file before the writer takes over
  };
  const Case cases[] = {
      {0, 1},
      {1, 1},
      {4095, 1000},
      {BLOCK - 1, 65536},
      {BLOCK, 65536},
      {BLOCK + 1, 7},
      {BLOCK + 4096, BLOCK},
      {2 * BLOCK, 3 * BLOCK},
      {5 * BLOCK + 4097, 122 * 1024 + 3},
      // A connection that earned its grant mid-upload: the file already holds bytes.
      {3 * BLOCK, 65536, 65536 + 17},
      {2 * BLOCK + 5, BLOCK, 1},
      {BLOCK, 4000, 4096},
      {100, 100, 4000},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", pieces of " + std::to_string(c.piece) +
                 ", " + std::to_string(c.before) + " bytes before");
    const std::string content =
        pattern_bytes(c.before + c.size, static_cast<unsigned>(c.size % 251));
    const std::string name = "f" + std::to_string(n++) + ".bin";
    std::uint64_t direct_bytes = 0;
    {
      ReceivedFile file(dir_);
      file.write(std::string_view(content).substr(0, c.before));
      UploadWriter writer(file, memory(), nullptr, allow_direct);
      for (std::size_t at = c.before; at < content.size(); at += c.piece)
        ASSERT_TRUE(writer.append(std::string_view(content).substr(at, c.piece)).ok());
      ASSERT_TRUE(writer.finish().ok());
      direct_bytes = writer.direct_bytes();
      EXPECT_EQ(file.commit(name).size, content.size());
    }
    EXPECT_TRUE(read_file(dir_ / name) == content);
    // The bytes up to the next aligned offset are written first; then only whole blocks start
    // the writer thread, and of those all but a sub-page tail go direct.
    const std::size_t head = (4096 - c.before % 4096) % 4096;
    const std::size_t rest = c.size - std::min(c.size, head);
    const std::uint64_t want = direct_expected && rest >= BLOCK ? rest - rest % 4096 : 0;
    EXPECT_EQ(direct_bytes, want);
  }
}

TEST_P(UploadWriterTest, AWriteFailureReachesTheCaller) {
  // A file size limit makes the writes fail past 2 MiB, as a full disk would.
  WriteResult failure;
  {
    FileSizeLimit limit(2 * BLOCK);
    ReceivedFile file(dir_);
    UploadWriter writer(file, memory(), nullptr, GetParam());
    const std::string block(BLOCK, 'x');
    // The failure shows at a later append once the writer has hit it, or at finish(), and
    // stays: nothing after it is written.
    for (int i = 0; i < 16 && failure.ok(); ++i) failure = writer.append(block);
    const WriteResult last = writer.finish();
    if (failure.ok()) failure = last;
    EXPECT_EQ(last.kind, failure.kind);
  }
  EXPECT_EQ(failure.kind, WriteResult::Kind::Failed);
  EXPECT_EQ(failure.error, std::errc::file_too_large);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_P(UploadWriterTest, AbandonedWhileBlocksAreQueuedLeavesNothing) {
  {
    ReceivedFile file(dir_);
    UploadWriter writer(file, memory(), nullptr, GetParam());
    const std::string block = pattern_bytes(BLOCK, 3);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(writer.append(block).ok());
    ASSERT_TRUE(writer.append("and a bit").ok());
    // No finish(): the client went away.
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// The upload's receive loop in small: every read reuses one buffer, and the parser hands the
// file part's data over as views into it. Whatever the read sizes and wherever a delimiter's
// start falls, the file comes back whole.
TEST_P(UploadWriterTest, PiecesFromAReusedBufferComeBackWhole) {
  struct Forward : MultipartReader::Handler {
    UploadWriter* writer = nullptr;
    bool on_part_begin(const PartInfo& part) override { return part.name == "file"; }
    void on_part_data(std::string_view bytes) override { ASSERT_TRUE(writer->append(bytes).ok()); }
    void on_part_end() override {}
  };
  // File data full of would-be delimiters, so that reads end inside them.
  std::string data = pattern_bytes(3 * BLOCK + 12345, 7);
  for (std::size_t at = 1000; at + 8 < data.size(); at += 4099)
    data.replace(at, 7, at % 3 ? "\r\n--Xy!" : "\r\n-\r\n-!");
  const std::string body =
      "--XyZ\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhi\r\n"
      "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; "
      "filename=\"a.bin\"\r\n\r\n" +
      data + "\r\n--XyZ--\r\n";
  for (const std::size_t read_size : {std::size_t{256 * 1024}, std::size_t{122 * 1024 + 1},
                                      std::size_t{4093}, std::size_t{70001}}) {
    SCOPED_TRACE("reads of " + std::to_string(read_size));
    const std::string name = "r" + std::to_string(read_size) + ".bin";
    {
      ReceivedFile file(dir_);
      UploadWriter writer(file, memory(), nullptr, GetParam());
      Forward sink;
      sink.writer = &writer;
      MultipartReader reader("XyZ");
      std::string buffer(read_size, 'o');
      for (std::size_t at = 0; at < body.size();) {
        const std::size_t n = std::min(read_size, body.size() - at);
        std::memcpy(buffer.data(), body.data() + at, n);
        at += n;
        reader.feed(std::string_view(buffer.data(), n), sink);
      }
      reader.finish(sink);
      ASSERT_TRUE(writer.finish().ok());
      file.commit(name);
    }
    EXPECT_TRUE(read_file(dir_ / name) == data);
  }
}

INSTANTIATE_TEST_SUITE_P(DirectAndPageCache, UploadWriterTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Direct" : "PageCache"; });

}  // namespace
}  // namespace tolvane::test
