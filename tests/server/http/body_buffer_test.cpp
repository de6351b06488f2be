// A request's body buffer and the grants it competes for: small until a read fills it,
// large and with an upload writer's blocks only while it holds a grant, and a grant is never
// held twice, nor kept after the request or by a body that slowed down.
#include "server/internal/http/body_buffer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "server/internal/upload/upload_writer.h"

namespace tolvane::test {
namespace {

using detail::BodyBuffer;
using detail::LargeBufferBudget;
using detail::LargeBufferGrant;
using detail::UploadWriter;

// Reads as a fast client's would: every one fills the buffer.
void read_full(BodyBuffer& buffer, int reads) {
  for (int i = 0; i < reads; ++i) {
    buffer.data();
    buffer.filled(buffer.size());
  }
}

TEST(BodyBuffer, GrowsAndLendsUploadBlocksOnlyWithAGrant) {
  LargeBufferBudget budget(1);
  BodyBuffer first(budget);
  EXPECT_EQ(first.writer_blocks(), nullptr);
  first.data();
  EXPECT_EQ(first.size(), BodyBuffer::SMALL_SIZE);
  first.filled(100);  // a short read earns nothing
  first.data();
  EXPECT_EQ(first.size(), BodyBuffer::SMALL_SIZE);
  EXPECT_EQ(first.writer_blocks(), nullptr);

  read_full(first, 2);
  EXPECT_EQ(first.size(), LargeBufferGrant::READ_SIZE);
  char* blocks = first.writer_blocks();
  ASSERT_NE(blocks, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks) % UploadWriter::ALIGNMENT, 0u);
  EXPECT_EQ(first.writer_blocks(), blocks);  // the same blocks for each upload on it

  {
    // The only grant is taken: another fast connection stays small and writes on its own.
    BodyBuffer second(budget);
    read_full(second, 3);
    EXPECT_EQ(second.size(), BodyBuffer::SMALL_SIZE);
    EXPECT_EQ(second.writer_blocks(), nullptr);
  }
}

TEST(BodyBuffer, AnEndedConnectionGivesItsGrantBack) {
  LargeBufferBudget budget(1);
  {
    BodyBuffer holder(budget);
    read_full(holder, 2);
    ASSERT_NE(holder.writer_blocks(), nullptr);
  }
  BodyBuffer next(budget);
  read_full(next, 2);
  EXPECT_EQ(next.size(), LargeBufferGrant::READ_SIZE);
  EXPECT_NE(next.writer_blocks(), nullptr);
}

TEST(BodyBuffer, ASlowBodyGivesItsGrantBackAfterItsUserStops) {
  LargeBufferBudget budget(1);
  BodyBuffer slow(budget);
  int released = 0;
  slow.on_release([&] {
    EXPECT_TRUE(slow.holds_grant());  // the blocks are still there while their user stops
    ++released;
  });
  read_full(slow, 2);
  ASSERT_TRUE(slow.holds_grant());
  // Far less than a window's worth in the window: the grant goes back at the next read.
  std::this_thread::sleep_for(BodyBuffer::GRANT_WINDOW + std::chrono::milliseconds(100));
  slow.data();
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(slow.holds_grant());
  EXPECT_EQ(slow.size(), BodyBuffer::SMALL_SIZE);
  EXPECT_EQ(slow.writer_blocks(), nullptr);

  BodyBuffer fast(budget);
  read_full(fast, 2);
  EXPECT_TRUE(fast.holds_grant());
  fast.give_back_grant();  // as the reader does when it waited a window for a byte
  EXPECT_FALSE(fast.holds_grant());
  read_full(fast, 2);  // a body that is fast again takes one again
  EXPECT_TRUE(fast.holds_grant());
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace tolvane::test
