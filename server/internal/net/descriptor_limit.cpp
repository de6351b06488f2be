/*
 * Lifts the process's open-file limit and turns a descriptor limit into the number of connections
 * it can carry.
 */
#include "server/internal/net/descriptor_limit.h"

#include <sys/resource.h>

#include <algorithm>

namespace tolvane::detail {

std::uint64_t raise_descriptor_limit() {
  rlimit lim{};
  if (::getrlimit(RLIMIT_NOFILE, &lim) != 0) return 1024;
  if (lim.rlim_cur < lim.rlim_max) {
    rlimit raised = lim;
    raised.rlim_cur = lim.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) lim = raised;
  }
  return lim.rlim_cur == RLIM_INFINITY ? UINT64_MAX : static_cast<std::uint64_t>(lim.rlim_cur);
}

int connection_cap(int wanted, std::uint64_t descriptor_limit) {
  // The test keeps the unsigned subtraction from wrapping. A limit of 1024 gives (1024 - 192) / 3
  // = 277; 192 or less gives 0, which the return line lifts to 1.
  std::uint64_t room = descriptor_limit > RESERVED_DESCRIPTORS
                           ? (descriptor_limit - RESERVED_DESCRIPTORS) / DESCRIPTORS_PER_CONNECTION
                           : 0;
  std::uint64_t cap =
      std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(wanted, 1)), room);
  return static_cast<int>(std::max<std::uint64_t>(cap, 1));
}

}  // namespace tolvane::detail
