#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::detail {

// Finds a multipart delimiter in a buffer. Every candidate position is filtered a vector at a
// time on the needle's first and last bytes, and only positions where both match are compared
// in full. A delimiter ("\r\n--" + boundary) holds its first byte, CR, nowhere else, so a
// partial match never overlaps the next candidate and the search stays linear whatever the
// body holds. On this machine, in the pieces a connection reads (bench/delimiter_search_bench),
// the AVX2 filter ran at about 40 GB/s on file data where glibc's memmem ran at about 25, and a
// body of nothing but CRs, which held memmem to 0.6 GB/s, at the same 40; bodies that pass the
// filter at every delimiter length cost both about 4 GB/s. A needle whose first byte comes
// back inside it, or one shorter than two bytes, goes to memmem, whose Two-Way fallback keeps
// any needle linear.
class DelimiterSearch {
 public:
  // How the search runs. Fastest takes the widest vectors the machine has (Avx2, else Sse2);
  // the others are there for the benchmark and the tests, which measure and check each way.
  enum class Method { Fastest, Avx2, Sse2, Memmem };

  explicit DelimiterSearch(std::string needle, Method wanted = Method::Fastest);

  const std::string& needle() const { return needle_; }
  // The way actually taken (never Fastest): Memmem for a needle the filter does not suit,
  // whatever was asked, and Sse2 for Avx2 on a machine without it.
  Method method() const { return method_; }

  // The offset of the first whole occurrence in `haystack`, or std::string_view::npos.
  std::size_t find(std::string_view haystack) const { return find_(haystack, needle_); }

 private:
  using Finder = std::size_t (*)(std::string_view haystack, std::string_view needle);

  std::string needle_;
  Method method_ = Method::Memmem;
  Finder find_;
};

}  // namespace tolvane::detail
