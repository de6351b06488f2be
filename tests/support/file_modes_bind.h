#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tolvane::test {

// Lowers CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH in the calling thread's effective set (and
// so in every thread it starts), so that file modes bind a root test too; restore() raises
// them again in this thread only. Capabilities are per thread, glibc's wrappers aside.
class FileModesBind {
 public:
  FileModesBind() {
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  void restore() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    lowered_ = false;
  }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool lowered_ = false;
};

}  // namespace tolvane::test
