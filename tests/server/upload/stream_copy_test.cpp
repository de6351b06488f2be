// The non-temporal copy: every length and every alignment of both ends gives the bytes of
// memcpy, and nothing around the destination is touched.
#include "server/internal/upload/stream_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/http_client.h"

namespace tolvane::test {
namespace {

TEST(StreamCopy, AnyLengthAndAlignmentCopiesExactly) {
  const std::string src = pattern_bytes(4096 + 64, 11);
  for (std::size_t src_off = 0; src_off < 17; src_off += 3) {
    for (std::size_t dst_off = 0; dst_off < 33; dst_off += 5) {
      for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 130u, 1000u, 4096u}) {
        std::string dst(n + 80, '#');
        detail::stream_copy(dst.data() + dst_off, src.data() + src_off, n);
        detail::stream_copy_done();
        ASSERT_EQ(dst.substr(dst_off, n), src.substr(src_off, n))
            << "n " << n << ", offsets " << src_off << "/" << dst_off;
        ASSERT_EQ(dst.substr(0, dst_off), std::string(dst_off, '#'));
        ASSERT_EQ(dst.substr(dst_off + n), std::string(80 - dst_off, '#'));
      }
    }
  }
}

}  // namespace
}  // namespace tolvane::test
