#pragma once

#include <system_error>

namespace tolvane::detail {

// What writing an upload's bytes came to: all of them written, none of them because they
// would have left less than the disk reserve free, or a write that failed with the OS's error.
struct WriteResult {
  enum class Kind { Written, ReserveReached, Failed };
  Kind kind = Kind::Written;
  std::error_code error;  // Failed: why

  static WriteResult reserve_reached() { return {Kind::ReserveReached, {}}; }
  static WriteResult failed(std::error_code error) { return {Kind::Failed, error}; }
  bool ok() const { return kind == Kind::Written; }
};

}  // namespace tolvane::detail
