// Where phones reach the window: the URLs, the loopback one without a network, and a pick
// among several addresses kept for that same set of addresses.
#include "desktop/serving_address.h"

#include <QTest>

using namespace tolvane;

class ServingAddressTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void urls_follow_the_address_and_the_port() {
    ServingAddress serving(QStringLiteral("127.0.0.1"), 5050, QStringLiteral("/k/KEY"));
    QCOMPARE(serving.address(), QString());  // loopback at start: no network
    QCOMPARE(serving.url(), QStringLiteral("http://127.0.0.1:5050"));
    QVERIFY(!serving.follow({}));
    QVERIFY(serving.follow({QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.9")}));
    QCOMPARE(serving.previous(), QString());
    QCOMPARE(serving.url(), QStringLiteral("http://10.0.0.5:5050"));
    QCOMPARE(serving.link_url(), QStringLiteral("http://10.0.0.5:5050/k/KEY"));
    serving.set_port(5051);
    QCOMPARE(serving.choice_urls(), (QStringList{QStringLiteral("http://10.0.0.5:5051/k/KEY"),
                                                 QStringLiteral("http://192.168.1.9:5051/k/KEY")}));
  }

  void a_pick_is_kept_for_its_set_of_addresses() {
    const QString a = QStringLiteral("10.0.0.5");
    const QString b = QStringLiteral("192.168.1.9");
    const QString c = QStringLiteral("172.16.0.2");
    ServingAddress serving(a, 5050, {});
    QVERIFY(!serving.follow({a, b}));
    QVERIFY(serving.choose(QStringLiteral("http://192.168.1.9:5050")));
    QCOMPARE(serving.address(), b);
    QCOMPARE(serving.previous(), a);
    QVERIFY(!serving.choose(QStringLiteral("http://172.16.0.2:5050")));  // not among them
    QCOMPARE(serving.address(), b);
    // Another network: its best address; back on the first, in any order: the pick again.
    QVERIFY(serving.follow({c}));
    QCOMPARE(serving.address(), c);
    QVERIFY(serving.follow({b, a}));
    QCOMPARE(serving.address(), b);
    // The picked address gone: the best of what is left.
    QVERIFY(serving.follow({a, c}));
    QCOMPARE(serving.address(), a);
    QVERIFY(serving.follow({}));
    QCOMPARE(serving.address(), QString());
    QCOMPARE(serving.url(), QStringLiteral("http://127.0.0.1:5050"));
  }
};

QTEST_MAIN(ServingAddressTest)
#include "serving_address_test.moc"
