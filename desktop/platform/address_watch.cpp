/*
 * Keeps a list of local addresses and emits changed() when a fresh reading differs, in content or
 * in order. Kernel notices reach check() through a one-shot timer, while a repeating timer calls
 * it directly. Without a descriptor the repeating timer works alone.
 */
#include "desktop/platform/address_watch.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>

#include "core/net/address_events.h"
#include "core/net/local_ip.h"

namespace tolvane {

AddressWatch::AddressWatch(QObject* parent) : QObject(parent) {
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(SETTLE_MS);
  connect(settle_, &QTimer::timeout, this, &AddressWatch::check);
  fd_ = open_address_events();
  if (fd_ >= 0) {
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      drain_address_events(fd_);
      // A running timer is not restarted: notices at 0, 40 and 120 ms give one check at about 150
      // ms.
      if (!settle_->isActive()) settle_->start();
    });
  }
  auto* recheck = new QTimer(this);
  connect(recheck, &QTimer::timeout, this, &AddressWatch::check);
  recheck->start(RECHECK_MS);
  for (const std::string& ip : get_local_ips()) addresses_ << QString::fromStdString(ip);
}

AddressWatch::~AddressWatch() {
  // The notifier goes before its descriptor is closed; as a child object it would otherwise
  // outlive it.
  delete notifier_;
  if (fd_ >= 0) ::close(fd_);
}

void AddressWatch::check() {
  QStringList now;
  for (const std::string& ip : get_local_ips()) now << QString::fromStdString(ip);
  if (now == addresses_) return;
  addresses_ = now;
  Q_EMIT changed(addresses_);
}

}  // namespace tolvane
