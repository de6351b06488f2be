#include "server/internal/upload/delimiter_search.h"

#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tolvane::detail {

namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

std::size_t find_by_memmem(std::string_view haystack, std::string_view needle) {
  const void* hit = ::memmem(haystack.data(), haystack.size(), needle.data(), needle.size());
  if (hit == nullptr) return NOT_FOUND;
  return static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data());
}

// The positions from `from` on, one at a time: the tail the vectors leave.
std::size_t find_from(std::string_view haystack, std::string_view needle, std::size_t from) {
  const std::size_t m = needle.size();
  for (std::size_t i = from; i + m <= haystack.size(); ++i)
    if (haystack[i] == needle[0] &&
        std::memcmp(haystack.data() + i + 1, needle.data() + 1, m - 1) == 0)
      return i;
  return NOT_FOUND;
}

#if defined(__x86_64__)

// Bit k of `mask` set: position at + k has the needle's first and last bytes; each is compared
// in full, lowest first.
inline std::size_t check_candidates(unsigned mask, const char* at, std::string_view needle,
                                    const char* base) {
  while (mask != 0) {
    const unsigned bit = static_cast<unsigned>(__builtin_ctz(mask));
    if (std::memcmp(at + bit + 1, needle.data() + 1, needle.size() - 2) == 0)
      return static_cast<std::size_t>(at + bit - base);
    mask &= mask - 1;
  }
  return NOT_FOUND;
}

// Two vectors a step: the common case, no candidate in 64 positions, costs one test. Loads stay
// inside the haystack: a vector at i reads up to i + 31 + m - 1, below positions + m - 1 = size.
__attribute__((target("avx2"))) std::size_t find_avx2(std::string_view haystack,
                                                      std::string_view needle) {
  const std::size_t m = needle.size();
  if (haystack.size() < m) return NOT_FOUND;
  const std::size_t positions = haystack.size() - m + 1;
  const __m256i first = _mm256_set1_epi8(needle[0]);
  const __m256i last = _mm256_set1_epi8(needle[m - 1]);
  const char* base = haystack.data();
  auto matches = [&](std::size_t at) __attribute__((target("avx2"))) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + at));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + at + m - 1));
    return _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last));
  };
  std::size_t i = 0;
  for (; i + 64 <= positions; i += 64) {
    const __m256i low = matches(i);
    const __m256i high = matches(i + 32);
    const __m256i any = _mm256_or_si256(low, high);
    if (_mm256_testz_si256(any, any)) continue;
    for (const auto& [half, at] : {std::pair{low, i}, std::pair{high, i + 32}}) {
      const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(half));
      const std::size_t hit = check_candidates(mask, base + at, needle, base);
      if (hit != NOT_FOUND) return hit;
    }
  }
  for (; i + 32 <= positions; i += 32) {
    const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(matches(i)));
    const std::size_t hit = check_candidates(mask, base + i, needle, base);
    if (hit != NOT_FOUND) return hit;
  }
  return find_from(haystack, needle, i);
}

// SSE2 is part of every x86-64. Four vectors a step, as above.
std::size_t find_sse2(std::string_view haystack, std::string_view needle) {
  const std::size_t m = needle.size();
  if (haystack.size() < m) return NOT_FOUND;
  const std::size_t positions = haystack.size() - m + 1;
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i last = _mm_set1_epi8(needle[m - 1]);
  const char* base = haystack.data();
  auto mask_at = [&](std::size_t at) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at + m - 1));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
  };
  std::size_t i = 0;
  for (; i + 64 <= positions; i += 64) {
    using Bits = unsigned long long;
    const Bits mask = mask_at(i) | (static_cast<Bits>(mask_at(i + 16)) << 16) |
                      (static_cast<Bits>(mask_at(i + 32)) << 32) |
                      (static_cast<Bits>(mask_at(i + 48)) << 48);
    if (mask == 0) continue;
    for (unsigned part = 0; part < 2; ++part) {
      const auto half = static_cast<unsigned>(mask >> (32 * part));
      if (const std::size_t hit = check_candidates(half, base + i + 32 * part, needle, base);
          hit != NOT_FOUND)
        return hit;
    }
  }
  for (; i + 16 <= positions; i += 16)
    if (const std::size_t hit = check_candidates(mask_at(i), base + i, needle, base);
        hit != NOT_FOUND)
      return hit;
  return find_from(haystack, needle, i);
}

#endif

}  // namespace

DelimiterSearch::DelimiterSearch(std::string needle, Method wanted)
    : needle_(std::move(needle)), find_(find_by_memmem) {
  // The filter is linear only when no partial match can hide the start of another.
  if (wanted == Method::Memmem || needle_.size() < 2 ||
      needle_.find(needle_[0], 1) != std::string::npos)
    return;
#if defined(__x86_64__)
  if (wanted != Method::Sse2 && __builtin_cpu_supports("avx2")) {
    method_ = Method::Avx2;
    find_ = find_avx2;
  } else {
    method_ = Method::Sse2;
    find_ = find_sse2;
  }
#endif
}

}  // namespace tolvane::detail
