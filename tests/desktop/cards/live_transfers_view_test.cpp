// The transfers in flight above the transfer log: the numbers of a row, the speed taken over
// a few seconds of polls, and the real window during slow uploads and a slow download.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/cards/live_transfer_row.h"
#include "desktop/cards/live_transfers_view.h"
#include "desktop/cards/log_card.h"
#include "desktop/cards/transfer_rates.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/window_test_base.h"
#include "tests/support/http_client.h"

using namespace tolvane;
using namespace std::chrono_literals;

class LiveTransfersViewTest : public test::WindowTestBase {
  Q_OBJECT

 private Q_SLOTS:
  void numbers_data() {
    QTest::addColumn<qulonglong>("done");
    QTest::addColumn<qulonglong>("total");
    QTest::addColumn<double>("speed");  // bytes a second; 0: not known yet
    QTest::addColumn<QString>("want");
    QTest::newRow("speed not known yet")
        << 0ull << 314572800ull << 0.0 << QStringLiteral("0 % \u00B7 0 B of 300.0 MB");
    QTest::newRow("under way") << 141557760ull << 314572800ull << 12897484.8
                               << QStringLiteral(
                                      "45 % \u00B7 135.0 MB of 300.0 MB \u00B7 12.3 MB/s"
                                      " \u00B7 0:14 left");
    QTest::newRow("an hour and more left")
        << 1048576ull << 4294967296ull << 1024.0 * 1024
        << QStringLiteral("0 % \u00B7 1.0 MB of 4.00 GB \u00B7 1.0 MB/s \u00B7 1:08:15 left");
    QTest::newRow("all in, not yet answered")
        << 5000ull << 5000ull << 2048.0
        << QStringLiteral("100 % \u00B7 4.9 KB of 4.9 KB \u00B7 2.0 KB/s");
    QTest::newRow("empty file") << 0ull << 0ull << 0.0 << QStringLiteral("100 % \u00B7 0 B of 0 B");
  }
  void numbers() {
    QFETCH(qulonglong, done);
    QFETCH(qulonglong, total);
    QFETCH(double, speed);
    QFETCH(QString, want);
    QCOMPARE(LiveTransferRow::numbers(done, total,
                                      speed > 0 ? std::optional<double>(speed) : std::nullopt),
             want);
  }

  // The speed is the bytes over the last three seconds of polls: unknown for the first half
  // second, steady under even progress, following a change within the window, and counted
  // from the bytes a resumed transfer began with.
  void rates_over_a_few_seconds() {
    TransferRates rates;
    const auto t0 = std::chrono::steady_clock::now();
    LiveTransfer t{7, TransferDirection::Upload, "a", 0, 100'000'000, 4'000'000, t0};
    auto at = [&](std::chrono::milliseconds when, std::uint64_t done) {
      t.done = done;
      return rates.update({t}, t0 + when)[0].bytes_per_second;
    };
    QVERIFY(!at(200ms, 4'200'000));
    QCOMPARE(*at(1000ms, 5'000'000), 1'000'000.0);  // from the 4 MB it began with
    for (int s = 2; s <= 6; ++s)
      QCOMPARE(*at(s * 1000ms, 4'000'000 + s * 1'000'000ull), 1'000'000.0);
    // Twice as fast from 6 s on: the window takes the change in as the old samples age.
    QCOMPARE(*at(7000ms, 12'000'000), (12.0 - 8.0) / 3 * 1'000'000);
    QCOMPARE(*at(9000ms, 16'000'000), 2'000'000.0);
    // Gone from the snapshot, it is forgotten: back with the same id, it starts afresh.
    QVERIFY(rates.update({}, t0 + 10s).empty());
    t.started = t0 + 10s;
    t.first_done = 16'000'000;
    QVERIFY(!at(10200ms, 16'100'000));
  }

  // Four uploads held open half-way and a download the phone does not read: three rows with
  // direction, name and numbers, then "and 2 more"; all gone once they end.
  void the_window_shows_what_moves() {
    open();
    auto* view = app_->findChild<LogCard*>()->live_view();
    QVERIFY(!view->isVisible());
    const std::uint16_t port = harness_->port();
    std::vector<std::unique_ptr<test::TestClient>> uploads;
    std::vector<std::string> rests;
    for (int i = 0; i < 4; ++i) {
      const std::string bytes = test::pattern_bytes(100000, static_cast<std::uint32_t>(i));
      const std::string request = test::upload_request(
          test::form_body({{"size", std::nullopt, "100000"},
                           {"file", "clip" + std::to_string(i) + ".mov", bytes}}));
      const std::size_t half = request.find(bytes.substr(0, 64)) + 25000;
      uploads.push_back(std::make_unique<test::TestClient>(port));
      uploads.back()->send(std::string_view(request).substr(0, half));
      rests.push_back(request.substr(half));
      // In the table before the next one starts, so the rows stand in this order.
      QTRY_COMPARE(harness_->events().live().snapshot().size(), static_cast<std::size_t>(i + 1));
    }
    // The download comes last: the rows stand oldest first.
    QTemporaryDir shared;
    const std::string movie = (shared.path() + QStringLiteral("/movie.mp4")).toStdString();
    {
      std::ofstream out(movie, std::ios::binary);
      out << test::pattern_bytes(24u << 20, 9);
    }
    harness_->shares().add("00000000-0000-4000-8000-000000000001", movie, "movie.mp4");
    QTest::qWait(100);
    test::TestClient download(port);
    download.send(
        "GET /download/00000000-0000-4000-8000-000000000001 HTTP/1.1\r\n"
        "Host: 127.0.0.1\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && view->more_label()->isVisible() &&
                                 view->more_label()->text() == QStringLiteral("and 2 more"),
                             5000);
    const QList<LiveTransferRow*> rows = view->rows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0]->title_label()->text(), QStringLiteral("\u2193 clip0.mov"));
    QVERIFY2(rows[0]->numbers_label()->text().startsWith(
                 QStringLiteral("25 % \u00B7 24.4 KB of 97.7 KB")),
             qPrintable(rows[0]->numbers_label()->text()));
    QCOMPARE(rows[0]->fraction(), 0.25);
    for (std::size_t i = 0; i < uploads.size(); ++i) {
      uploads[i]->send(rests[i]);
      QCOMPARE(uploads[i]->read_reply()->status, 200);
    }
    // The download alone is left, sent in part, with its speed once two polls have seen it.
    QTRY_COMPARE_WITH_TIMEOUT(view->rows().size(), 1, 5000);
    QVERIFY(!view->more_label()->isVisible());
    LiveTransferRow* row = view->rows()[0];
    QCOMPARE(row->title_label()->text(), QStringLiteral("\u2191 movie.mp4"));
    QVERIFY2(row->numbers_label()->text().contains(QStringLiteral(" of 24.0 MB")),
             qPrintable(row->numbers_label()->text()));
    QTRY_VERIFY_WITH_TIMEOUT(row->fraction() > 0, 5000);
    QVERIFY(row->fraction() < 1);
    QTRY_VERIFY_WITH_TIMEOUT(row->numbers_label()->text().contains(QStringLiteral("/s")), 5000);
    download.close();
    QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), 5000);
  }
};

QTEST_MAIN(LiveTransfersViewTest)
#include "live_transfers_view_test.moc"
