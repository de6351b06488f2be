#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// Size text: "N B" below 1024, "x.y KB" below 1 MiB, "x.y MB" below 1 GiB, else "x.yz GB".
// The unit follows the byte count before rounding; ties round to even; the decimal separator
// is always '.', whatever the process locale.
std::string fmt_size(std::uint64_t bytes);

}  // namespace tolvane
