// What the window says to a screen reader when files move or are shared.
#include <QTest>
#include <vector>

#include "desktop/platform/announcement_text.h"

using namespace tolvane;

// Table-driven checks of two functions that build one sentence line from a list, one for transfers
// and one for shared names. Qt Test runs each check once per row of the "_data" slot that shares
// its name, and the result must match the wanted text exactly. No window, server or file is
// needed, as the events are built in memory. The event type is declared to Qt's meta-type system
// because a column carries vectors of it.
Q_DECLARE_METATYPE(tolvane::TransferEvent)

namespace {

// The folder is made up: no wanted text contains it, so a path that slipped into the announcement
// would fail the row.
TransferEvent upload(const char* name, std::uint64_t size) {
  return {TransferDirection::Upload, name, size, std::string("/r/") + name};
}

TransferEvent download(const char* name, std::uint64_t size) {
  return {TransferDirection::Download, name, size, std::string("/s/") + name};
}

}  // namespace

class AnnouncementTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void transfers_data() {
    // Column names and types must match the QFETCH lines in transfers(), or Qt Test stops the run.
    QTest::addColumn<std::vector<TransferEvent>>("events");
    QTest::addColumn<QString>("want");
    QTest::newRow("none") << std::vector<TransferEvent>{} << QString();
    QTest::newRow("one upload") << std::vector<TransferEvent>{upload("photo.jpg", 2048)}
                                << QStringLiteral("Received photo.jpg, 2.0 KB");
    QTest::newRow("one download") << std::vector<TransferEvent>{download("a.pdf", 10)}
                                  << QStringLiteral("Phone downloading a.pdf, 10 B");
    // A line feed in a phone's name would break the message: it is said as the log shows it.
    QTest::newRow("name with a line feed")
        << std::vector<TransferEvent>{upload("two\nlines.txt", 1)}
        << QStringLiteral("Received two\uFFFDlines.txt, 1 B");
    // Three is the most that are named, in event order with both directions mixed; no count
    // follows.
    QTest::newRow("three, all named")
        << std::vector<TransferEvent>{upload("a", 1), download("b", 2), upload("c", 3)}
        << QStringLiteral("Received a, 1 B. Phone downloading b, 2 B. Received c, 3 B");
    // Five events less the three named leave "2 more transfers".
    QTest::newRow("five: three named, two counted")
        << std::vector<TransferEvent>{upload("a", 1), upload("b", 1), upload("c", 1),
                                      upload("d", 1), upload("e", 1)}
        << QStringLiteral("Received a, 1 B. Received b, 1 B. Received c, 1 B. 2 more transfers");
  }
  void transfers() {
    QFETCH(std::vector<TransferEvent>, events);
    QFETCH(QString, want);
    QCOMPARE(transfer_announcement(events), want);
  }

  void shared_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("want");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{QStringLiteral("report.pdf")}
                         << QStringLiteral("Shared with phones: report.pdf");
    // The same limit of three holds here, so 4 - 3 gives "and 1 more", joined without a full stop.
    QTest::newRow("four") << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                         QStringLiteral("c"), QStringLiteral("d")}
                          << QStringLiteral("Shared with phones: a, b, c and 1 more");
  }
  void shared() {
    QFETCH(QStringList, names);
    QFETCH(QString, want);
    QCOMPARE(shared_announcement(names), want);
  }
};

QTEST_MAIN(AnnouncementTextTest)
#include "announcement_text_test.moc"
