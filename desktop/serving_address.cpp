/*
 * Keeps the served address in step with the machine's address list and builds the URLs from it.
 * follow() takes a list and settles the address; choose() records a pick under the current set,
 * then runs follow() on the same list, so both change the address in one place.
 */
#include "desktop/serving_address.h"

#include <utility>

#include "core/server_url.h"

namespace tolvane {
namespace {

// The key of a set of addresses, whatever their order.
QString set_key(QStringList addresses) {
  // Sorting gives the lists "B, A" and "A, B" the one key "A,B".
  addresses.sort();
  return addresses.join(QLatin1Char(','));
}

QString url_of(const QString& address, std::uint16_t port) {
  // Without a network the URL is the loopback one, which only this computer can open.
  return QString::fromStdString(
      server_url(address.isEmpty() ? std::string("127.0.0.1") : address.toStdString(), port));
}

}  // namespace

ServingAddress::ServingAddress(QString address, std::uint16_t port, QString link_path)
    : address_(std::move(address)), port_(port), link_path_(std::move(link_path)) {
  if (address_.startsWith(QLatin1String("127."))) address_.clear();  // loopback: no network
  if (!address_.isEmpty()) addresses_ << address_;
}

bool ServingAddress::follow(const QStringList& addresses) {
  addresses_ = addresses;
  QString pick = addresses.isEmpty() ? QString() : addresses.first();
  const QString chosen = chosen_.value(set_key(addresses));
  // A set without a pick looks up as an empty string; only a value found in the list displaces the
  // first address.
  if (addresses.contains(chosen)) pick = chosen;
  if (pick == address_) return false;
  previous_ = std::exchange(address_, pick);
  return true;
}

bool ServingAddress::choose(const QString& url) {
  const QString address = url.section(QStringLiteral("://"), 1).section(QLatin1Char(':'), 0, 0);
  if (!addresses_.contains(address)) return false;
  chosen_.insert(set_key(addresses_), address);
  return follow(addresses_);
}

QString ServingAddress::url() const { return url_of(address_, port_); }

QStringList ServingAddress::choice_urls() const {
  QStringList urls;
  for (const QString& address : addresses_) urls << url_of(address, port_) + link_path_;
  return urls;
}

}  // namespace tolvane
