#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolvane::detail {

// Copies bytes that will not be read again on this core (an upload block on its way to the
// disk) with non-temporal stores: they go to memory without first pulling the old contents
// of the destination into the cache. The destination of a block that the disk has just read
// is cold, and a plain copy into it ran at a third of the speed. Call stream_copy_done()
// before another thread or a device reads the destination.
inline void stream_copy(char* dst, const char* src, std::size_t n) {
#if defined(__SSE2__)
  while (n > 0 && (reinterpret_cast<std::uintptr_t>(dst) & 15) != 0) {
    *dst++ = *src++;
    --n;
  }
  for (; n >= 64; n -= 64, src += 64, dst += 64) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 48));
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst), a);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + 16), b);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + 32), c);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + 48), d);
  }
#endif
  std::memcpy(dst, src, n);
}

// Orders the non-temporal stores before whatever follows (a hand-over to another thread).
inline void stream_copy_done() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace tolvane::detail
