// The address follows the network, in a network namespace of the test's own (made before
// anything else runs, so every thread of the window lives in it): loopback only at first, then
// a LAN link appears, gets a second address, loses it and goes. Nothing leaves the namespace.
// Skipped where namespaces or the links cannot be made.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <string>

#include "desktop/cards/connect_card.h"
#include "desktop/cards/qr_view.h"
#include "desktop/style/nav_bar.h"
#include "desktop/style/palette.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/qr_decode.h"
#include "tests/desktop/support/window_test_base.h"
#include "tests/support/network_namespace.h"

using namespace tolvane;
using tolvane::test::sh;

namespace {

// Why the namespace could not be had; empty when the test runs in one.
std::string& namespace_problem() {
  static std::string problem;
  return problem;
}

// A LAN link with the address: a bridge with a veth port (a bridge has a carrier only with a
// port that is up).
bool make_lan(const std::string& address) {
  return sh("ip link add port1 type veth peer name port0") && sh("ip link add lan0 type bridge") &&
         sh("ip link set port0 master lan0") && sh("ip link set port0 up") &&
         sh("ip link set port1 up") && sh("ip link set lan0 up") &&
         sh("ip addr add " + address + "/24 dev lan0");
}

const QString NO_NETWORK =
    QStringLiteral("No network \u2014 connect this computer to Wi-Fi or Ethernet");

}  // namespace

class AddressFollowTest : public test::WindowTestBase {
  Q_OBJECT

 private:
  QStringList messages() const {
    QStringList out;
    for (const QString& line : test::log_lines(*app_)) out << test::message_of(line);
    return out;
  }
  QString qr_text(ConnectCard* card) const {
    return test::decode_qr(card->qr_label()->grab().toImage());
  }

 private Q_SLOTS:
  void the_address_follows_the_network() {
    if (!namespace_problem().empty()) QSKIP(namespace_problem().c_str());
    open();
    auto* card = app_->findChild<ConnectCard*>();
    QLabel* status = test::nav_bar_of(*app_)->status();
    const QString port = QString::number(harness_->port());

    // Loopback only: no code, the plea in its place, and a status that is not green.
    QCOMPARE(card->qr_label()->text(), NO_NETWORK);
    QVERIFY(!static_cast<QrView*>(card->qr_label())->has_code());
    QVERIFY(!card->url_label()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral(" No network"), 5000);
    QVERIFY(messages().last().startsWith(QStringLiteral("Server live on port ") + port +
                                         QStringLiteral(" \u2014 no network")));

    // An address appears: the code, the URL and the status follow within 2 s.
    QVERIFY(make_lan("10.77.0.5"));
    const QString first = QStringLiteral("http://10.77.0.5:") + port;
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(qr_text(card), first, 2000);
    QVERIFY2(clock.elapsed() <= 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(card->url_label()->text(), first);
    QCOMPARE(status->text(), QStringLiteral(" 10.77.0.5:") + port);
    QCOMPARE(messages().last(), QStringLiteral("Network found \u2014 ") + first);
    QCOMPARE(app_->url(), first);

    // A second address: the URL box offers both; the one picked stays picked for that set.
    QVERIFY(sh("ip addr add 192.168.77.9/24 dev lan0"));
    QComboBox* choice = card->url_choice();
    QTRY_VERIFY_WITH_TIMEOUT(choice->isVisible() && choice->count() == 2, 2000);
    QCOMPARE(choice->currentText(), first);
    const QString second = QStringLiteral("http://192.168.77.9:") + port;
    QCOMPARE(choice->itemText(1), second);
    choice->setCurrentIndex(1);
    Q_EMIT choice->activated(1);
    QCOMPARE(app_->url(), second);
    QCOMPARE(qr_text(card), second);
    QCOMPARE(messages().last(), QStringLiteral("Address changed \u2014 ") + second);
    QVERIFY(sh("ip addr del 192.168.77.9/24 dev lan0"));
    QTRY_COMPARE_WITH_TIMEOUT(app_->url(), first, 2000);
    QVERIFY(!choice->isVisible());
    QVERIFY(sh("ip addr add 192.168.77.9/24 dev lan0"));
    QTRY_COMPARE_WITH_TIMEOUT(app_->url(), second, 2000);
    QCOMPARE(qr_text(card), second);

    // The network goes: the plea again, and the status is not green.
    QVERIFY(sh("ip link del lan0"));
    QTRY_COMPARE_WITH_TIMEOUT(card->qr_label()->text(), NO_NETWORK, 2000);
    QCOMPARE(status->text(), QStringLiteral(" No network"));
    QVERIFY(messages().last().startsWith(QStringLiteral("Network lost")));
  }
};

int main(int argc, char** argv) {
  // Before any thread exists: a thread started earlier would stay in the machine's namespace.
  namespace_problem() = test::enter_new_network_namespace();
  QApplication app(argc, argv);
  AddressFollowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "address_follow_test.moc"
