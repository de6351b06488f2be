// The multipart delimiter search, each way it can run, on four kinds of body: file data
// (random bytes), near-delimiters (a browser's delimiter with its last byte changed, over and
// over), near-delimiters that pass the first and last byte filter (a middle byte changed), and
// nothing but CRs. Each body is 1 MiB, searched 64 times over in the 256 KiB pieces a
// connection reads, so that the bytes come from the cache as a piece just received does;
// rounds alternate the ways, and the median of each counts.
// Prints one line per body: "<body> <way>=<GB/s> ...".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "server/internal/upload/delimiter_search.h"

namespace {

using tolvane::detail::DelimiterSearch;
using Method = DelimiterSearch::Method;

std::string repeated(const std::string& unit, std::size_t size) {
  std::string out;
  out.reserve(size + unit.size());
  while (out.size() < size) out += unit;
  out.resize(size);
  return out;
}

}  // namespace

int main() {
  const std::string delimiter = "\r\n------WebKitFormBoundary7MA4YWxkTrZu0gW";
  constexpr std::size_t SIZE = 1u << 20;
  constexpr std::size_t PIECE = 256u << 10;
  constexpr int PASSES = 64;
  constexpr int ROUNDS = 7;

  std::mt19937_64 rng(1);
  std::string random(SIZE, '\0');
  for (char& c : random) c = static_cast<char>(rng());
  std::string last_changed = delimiter;
  last_changed.back() = 'X';
  std::string middle_changed = delimiter;
  middle_changed[delimiter.size() / 2] = '#';
  const struct {
    const char* name;
    std::string bytes;
  } bodies[] = {{"random", random},
                {"near-delimiters", repeated(last_changed, SIZE)},
                {"near-delimiters-passing-the-filter", repeated(middle_changed, SIZE)},
                {"all-CR", std::string(SIZE, '\r')}};
  const struct {
    const char* name;
    Method method;
  } ways[] = {{"memmem", Method::Memmem}, {"sse2", Method::Sse2}, {"avx2", Method::Avx2}};

  for (const auto& body : bodies) {
    std::vector<std::vector<double>> rates(std::size(ways));
    for (int round = 0; round < ROUNDS; ++round) {
      for (std::size_t k = 0; k < std::size(ways); ++k) {
        const std::size_t w = round % 2 ? std::size(ways) - 1 - k : k;
        const DelimiterSearch search(delimiter, ways[w].method);
        const auto start = std::chrono::steady_clock::now();
        std::size_t found = 0;
        for (int pass = 0; pass < PASSES; ++pass)
          for (std::size_t at = 0; at < SIZE; at += PIECE)
            found += search.find(std::string_view(body.bytes).substr(at, PIECE)) !=
                     std::string_view::npos;
        const double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (found != 0) {
          std::fprintf(stderr, "delimiter_search_bench: %s found a delimiter in %s\n", ways[w].name,
                       body.name);
          return 2;
        }
        rates[w].push_back(static_cast<double>(SIZE) * PASSES / secs / 1e9);
      }
    }
    std::printf("%s", body.name);
    for (std::size_t w = 0; w < std::size(ways); ++w) {
      std::sort(rates[w].begin(), rates[w].end());
      std::printf(" %s=%.1f", ways[w].name, rates[w][ROUNDS / 2]);
    }
    std::printf("\n");
  }
}
