#pragma once

#include <QObject>
#include <QStringList>

class QSocketNotifier;
class QTimer;

namespace tolvane {

// Watches the machine's LAN addresses (get_local_ips): the kernel's notice of a change of
// interface, address or route (rtnetlink) has them read again a moment later, and a slow
// timer reads them anyway, in case a notice is lost. changed() tells of every new list.
// GUI thread only.
class AddressWatch : public QObject {
  Q_OBJECT

 public:
  // How soon after a notice the addresses are read (a change comes as a burst of notices),
  // and how often they are read without one.
  static constexpr int SETTLE_MS = 150;
  static constexpr int RECHECK_MS = 1500;

  explicit AddressWatch(QObject* parent = nullptr);
  ~AddressWatch() override;

  // The addresses found last, best first; empty without a network.
  const QStringList& addresses() const { return addresses_; }

 Q_SIGNALS:
  // The list differs from the one before.
  void changed(const QStringList& addresses);

 private:
  void check();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* settle_ = nullptr;
  QStringList addresses_;
};

}  // namespace tolvane
