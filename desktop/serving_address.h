#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tolvane {

// Where phones reach this computer: the LAN address now chosen among the machine's, the port
// served, and the URLs made of them. Among several addresses the best one serves unless the
// user picked another for that same set of addresses, which is then kept for whenever the set
// comes back. Plain value logic; GUI thread (any one thread).
class ServingAddress {
 public:
  // address: the one found at start ("" or a loopback one for none); link_path: a private
  // link's, else "".
  ServingAddress(QString address, std::uint16_t port, QString link_path);

  // The machine's LAN addresses are now these, best first. True when the address changed.
  bool follow(const QStringList& addresses);
  // The user picked the URL with this address (one of choice_urls()): kept for this set of
  // addresses and applied as follow() does. True when the address changed; an address no
  // longer there changes nothing.
  bool choose(const QString& url);
  void set_port(std::uint16_t port) { port_ = port; }

  const QString& address() const { return address_; }  // "" without a network
  // The address before the last change ("" for none, or before any change).
  const QString& previous() const { return previous_; }
  std::uint16_t port() const { return port_; }
  // "http://" + the address (127.0.0.1 without a network) + ":" + the port.
  QString url() const;
  // url() with the private link's path.
  QString link_url() const { return url() + link_path_; }
  // The link URL of every LAN address, best first.
  QStringList choice_urls() const;

 private:
  QString address_;
  QString previous_;
  std::uint16_t port_;
  const QString link_path_;
  QStringList addresses_;          // the machine's, best first
  QMap<QString, QString> chosen_;  // the picked address, by the set it was picked from
};

}  // namespace tolvane
