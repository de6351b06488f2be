// A request's body buffer and the grants it competes for: small until a read fills it,
// large and with an upload writer's blocks only while it holds a grant, and a grant is never
// held twice, nor kept after the request or by a body that slowed down.
#include "server/internal/http/body_buffer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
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
  EXPECT_EQ(first.lend_writer_blocks(), nullptr);
  first.data();
  EXPECT_EQ(first.size(), BodyBuffer::SMALL_SIZE);
  first.filled(100);  // a short read earns nothing
  first.data();
  EXPECT_EQ(first.size(), BodyBuffer::SMALL_SIZE);
  EXPECT_EQ(first.lend_writer_blocks(), nullptr);

  read_full(first, 2);
  EXPECT_EQ(first.size(), LargeBufferGrant::READ_SIZE);
  char* blocks = first.lend_writer_blocks();
  ASSERT_NE(blocks, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks) % UploadWriter::ALIGNMENT, 0u);
  EXPECT_EQ(first.lend_writer_blocks(), blocks);  // the same blocks for each upload on it

  {
    // The only grant is taken: another fast connection stays small and writes on its own.
    BodyBuffer second(budget);
    read_full(second, 3);
    EXPECT_EQ(second.size(), BodyBuffer::SMALL_SIZE);
    EXPECT_EQ(second.lend_writer_blocks(), nullptr);
  }
}

TEST(BodyBuffer, AnEndedConnectionGivesItsGrantBack) {
  LargeBufferBudget budget(1);
  {
    BodyBuffer holder(budget);
    read_full(holder, 2);
    ASSERT_NE(holder.lend_writer_blocks(), nullptr);
  }
  BodyBuffer next(budget);
  read_full(next, 2);
  EXPECT_EQ(next.size(), LargeBufferGrant::READ_SIZE);
  EXPECT_NE(next.lend_writer_blocks(), nullptr);
}

TEST(BodyBuffer, ASlowBodyGivesItsGrantBackOnlyOnceItsBlocksAreBack) {
  LargeBufferBudget budget(1);
  BodyBuffer slow(budget);
  read_full(slow, 2);
  ASSERT_NE(slow.lend_writer_blocks(), nullptr);
  // Far less than a window's worth in the window: the grant is due back, but its blocks are
  // still being written from, so it stays until they are returned.
  std::this_thread::sleep_for(BodyBuffer::GRANT_WINDOW + std::chrono::milliseconds(100));
  slow.data();
  EXPECT_TRUE(slow.grant_due_back());
  EXPECT_TRUE(slow.holds_grant());
  EXPECT_THROW(slow.give_back_grant(), std::logic_error);
  EXPECT_TRUE(slow.holds_grant());
  slow.return_writer_blocks();
  slow.data();
  EXPECT_FALSE(slow.holds_grant());
  EXPECT_EQ(slow.size(), BodyBuffer::SMALL_SIZE);
  EXPECT_EQ(slow.lend_writer_blocks(), nullptr);

  BodyBuffer fast(budget);
  read_full(fast, 2);
  EXPECT_TRUE(fast.holds_grant());
  EXPECT_FALSE(fast.grant_due_back());
  fast.give_back_grant();  // as the reader does when it waited a window for a byte
  EXPECT_FALSE(fast.holds_grant());
  read_full(fast, 2);  // a body that is fast again takes one again
  EXPECT_TRUE(fast.holds_grant());
}

}  // namespace
}  // namespace tolvane::test
