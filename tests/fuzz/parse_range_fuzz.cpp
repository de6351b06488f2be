// Single-range parsing on arbitrary Range values and file sizes: a satisfiable range lies
// inside the file, `out` is left alone otherwise, and the range we would answer with reads
// back as itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "check.h"
#include "server/internal/download/download_headers.h"

using tolvane::ByteRange;
using tolvane::parse_range;
using tolvane::RangeResult;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Mostly small sizes, where the edges are; sometimes any 64-bit size.
  const auto pick = in.ConsumeIntegral<std::uint8_t>();
  const std::uint64_t file_size = (pick & 0x80) ? in.ConsumeIntegral<std::uint64_t>()
                                                : in.ConsumeIntegralInRange<std::uint64_t>(0, 2000);
  const std::string header = in.ConsumeRemainingBytesAsString();

  constexpr ByteRange UNTOUCHED{0xAAAA, 0x5555};
  ByteRange out = UNTOUCHED;
  const RangeResult result = parse_range(header, file_size, out);
  if (result != RangeResult::Satisfiable) {
    FUZZ_CHECK(out.first == UNTOUCHED.first && out.last == UNTOUCHED.last);
    return 0;
  }
  FUZZ_CHECK(file_size > 0);
  FUZZ_CHECK(out.first <= out.last);
  FUZZ_CHECK(out.last < file_size);

  // The answer's range, asked again, is that range.
  ByteRange again = UNTOUCHED;
  const std::string canonical =
      "bytes=" + std::to_string(out.first) + "-" + std::to_string(out.last);
  FUZZ_CHECK(parse_range(canonical, file_size, again) == RangeResult::Satisfiable);
  FUZZ_CHECK(again.first == out.first && again.last == out.last);
  return 0;
}
