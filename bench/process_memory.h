#pragma once

// What a window benchmark reads of its own memory from /proc.

#include <fstream>
#include <string>

namespace tolvane::bench {

// A figure of /proc/self/status in kB (VmRSS, VmHWM), or -1.
inline long status_kb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == key) {
      long kb = 0;
      status >> kb;
      return kb;
    }
  return -1;
}

// Lets the peak RSS start again from the current one.
inline bool reset_peak() { return bool(std::ofstream("/proc/self/clear_refs") << "5"); }

}  // namespace tolvane::bench
