#pragma once

#include <cstdint>

namespace tolvane::test {

// A listening TCP socket on an ephemeral 127.0.0.1 port, holding the port until destroyed, so
// a test can make a server meet a taken port. Throws std::runtime_error when none can be had.
class PortHolder {
 public:
  PortHolder();
  ~PortHolder();
  PortHolder(const PortHolder&) = delete;
  PortHolder& operator=(const PortHolder&) = delete;
  std::uint16_t port() const { return port_; }

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace tolvane::test
