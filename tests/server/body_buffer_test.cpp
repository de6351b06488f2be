// A connection's body buffer and the grants it competes for: small until a read fills it,
// large and with an upload writer's blocks only while it holds a grant, and a grant is never
// held twice nor kept after the connection.
#include "server/internal/body_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tolvane::test {
namespace {

using detail::BodyBuffer;
using detail::LargeBufferBudget;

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
  EXPECT_EQ(first.upload_blocks(), nullptr);
  first.data();
  EXPECT_EQ(first.size(), BodyBuffer::SMALL_SIZE);
  first.filled(100);  // a short read earns nothing
  first.data();
  EXPECT_EQ(first.size(), BodyBuffer::SMALL_SIZE);
  EXPECT_EQ(first.upload_blocks(), nullptr);

  read_full(first, 2);
  EXPECT_EQ(first.size(), BodyBuffer::LARGE_SIZE);
  char* blocks = first.upload_blocks();
  ASSERT_NE(blocks, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks) % BodyBuffer::UPLOAD_BLOCKS_ALIGNMENT, 0u);
  EXPECT_EQ(first.upload_blocks(), blocks);  // the same blocks for each upload on it

  {
    // The only grant is taken: another fast connection stays small and writes on its own.
    BodyBuffer second(budget);
    read_full(second, 3);
    EXPECT_EQ(second.size(), BodyBuffer::SMALL_SIZE);
    EXPECT_EQ(second.upload_blocks(), nullptr);
  }
}

TEST(BodyBuffer, AnEndedConnectionGivesItsGrantBack) {
  LargeBufferBudget budget(1);
  {
    BodyBuffer holder(budget);
    read_full(holder, 2);
    ASSERT_NE(holder.upload_blocks(), nullptr);
  }
  BodyBuffer next(budget);
  read_full(next, 2);
  EXPECT_EQ(next.size(), BodyBuffer::LARGE_SIZE);
  EXPECT_NE(next.upload_blocks(), nullptr);
}

}  // namespace
}  // namespace tolvane::test
