#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>

namespace tolvane::test {

// A D-Bus message bus of the test's own (Debian's dbus-daemon) on a socket in a temp folder,
// with no service files, so nothing on the machine is started or reached through it. Stopped
// (its process killed and reaped) when destroyed.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Starts the bus and waits (10 s at most) for its address; false with why() on failure.
  bool start();
  const QByteArray& address() const { return address_; }
  const QString& why() const { return why_; }

 private:
  QByteArray folder_;
  QByteArray address_;
  QString why_;
  pid_t pid_ = -1;
};

}  // namespace tolvane::test
