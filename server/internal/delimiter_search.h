#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace tolvane::detail {

// Finds a multipart delimiter in a buffer. glibc's memmem filters candidate positions a vector
// at a time and falls back to the Two-Way algorithm on input that defeats the filter, so the
// search stays linear on hostile bodies (about 2.7 GB/s at worst, 30 GB/s and more on file
// data) where a Boyer-Moore searcher ran at about 9 GB/s on ordinary data.
class DelimiterSearch {
 public:
  explicit DelimiterSearch(std::string needle) : needle_(std::move(needle)) {}

  const std::string& needle() const { return needle_; }

  // The offset of the first whole occurrence in `haystack`, or std::string_view::npos.
  std::size_t find(std::string_view haystack) const {
    const void* hit = ::memmem(haystack.data(), haystack.size(), needle_.data(), needle_.size());
    if (hit == nullptr) return std::string_view::npos;
    return static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data());
  }

 private:
  std::string needle_;
};

}  // namespace tolvane::detail
