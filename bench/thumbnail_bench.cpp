// Thumbnails of 500 photos shared at once in the real window (offscreen, a temp received
// folder, a loopback port): the time until every thumbnail is in the registry, the process's
// peak RSS growth meanwhile, and the GUI thread's longest stall (a 10 ms timer's worst lateness)
// while the workers decode. Prints one line with each figure and its target; exit status 1 when
// a target is missed, 2 when the run broke.
// Usage: tolvane_thumbnail_bench [PHOTOS]   (QT_QPA_PLATFORM=offscreen unless set)
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/process_memory.h"
#include "desktop/cards/share_card.h"
#include "desktop/main_window.h"
#include "desktop/platform/thumbnail_jobs.h"
#include "server/share_registry.h"
#include "tests/desktop/support/harness.h"

namespace {

using tolvane::bench::reset_peak;
using tolvane::bench::status_kb;

constexpr double RSS_TARGET_MB = 100;
constexpr double STALL_TARGET_MS = 100;  // what a user still takes as a window that responds
constexpr int TICK_MS = 10;

// A 12-megapixel camera photo: shapes under sensor-like grain, so that the JPEG is a few MB
// and decodes as slowly as a real one.
QImage camera_photo() {
  QImage image(4032, 3024, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 4032, 3024);
  sky.setColorAt(0, QColor(0x38, 0xbd, 0xf8));
  sky.setColorAt(1, QColor(0xc8, 0x96, 0x1c));
  painter.fillRect(image.rect(), sky);
  for (int i = 0; i < 40; ++i)
    painter.fillRect(i * 100, 1500 + (i * 37) % 900, 80, 600, QColor(13, 27, 62, 120));
  painter.end();
  std::uint32_t seed = 12345;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int grain = int(seed >> 27) - 16;
      const auto clamp = [grain](int v) { return std::clamp(v + grain, 0, 255); };
      line[x] = qRgb(clamp(qRed(line[x])), clamp(qGreen(line[x])), clamp(qBlue(line[x])));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
  if (count < 1) {
    std::fprintf(stderr, "usage: tolvane_thumbnail_bench [PHOTOS]\n");
    return 2;
  }

  // One photo, and the others hard links to it: 500 photos to decode, one photo's disk.
  QTemporaryDir files;
  const QString first = files.filePath(QStringLiteral("IMG_0000.jpg"));
  if (!camera_photo().save(first, "JPEG", 90)) return 2;
  QStringList paths{first};
  for (int i = 1; i < count; ++i) {
    const QString path =
        files.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    if (::link(QFile::encodeName(first).constData(), QFile::encodeName(path).constData()) != 0)
      return 2;
    paths << path;
  }
  const qint64 photo_bytes = QFile(first).size();

  tolvane::test::Harness harness;
  tolvane::MainWindow* app = harness.open();
  auto* card = app->findChild<tolvane::ShareCard*>();
  auto* share_button = card->findChild<QPushButton*>(QStringLiteral("share_button"));
  app->queue_outside_files(paths);
  QApplication::processEvents();

  // The GUI thread's worst lateness, measured by a timer that should fire every TICK_MS.
  QElapsedTimer since_tick;
  double worst_stall_ms = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    worst_stall_ms = std::max(worst_stall_ms, double(since_tick.nsecsElapsed()) / 1e6 - TICK_MS);
    since_tick.restart();
  });

  const long rss_before = status_kb("VmRSS:");
  const bool peak_known = reset_peak();
  QTimer::singleShot(0, app, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  QElapsedTimer clock;
  clock.start();
  share_button->click();  // returns once the box is closed; the thumbnails go on behind it
  since_tick.start();
  ticker.start(TICK_MS);
  tolvane::ShareRegistry& shares = harness.shares();
  const auto all_made = [&] {
    for (const auto& [token, entry] : shares.list())
      if (!entry.thumbnail) return false;
    return true;
  };
  while (!all_made() && clock.elapsed() < 300000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::sendPostedEvents();
  }
  const double total_s = double(clock.nsecsElapsed()) / 1e9;
  ticker.stop();
  const long peak = peak_known ? status_kb("VmHWM:") : status_kb("VmRSS:");
  const double rss_mb = double(peak - rss_before) * 1024 / 1e6;

  std::size_t made = 0;
  std::size_t held = 0;
  for (const auto& [token, entry] : shares.list())
    if (auto jpeg = shares.thumbnail(token)) {
      ++made;
      held += jpeg->size();
    }
  const bool ok =
      made == std::size_t(count) && rss_mb < RSS_TARGET_MB && worst_stall_ms < STALL_TARGET_MS;
  const QString line =
      QStringLiteral(
          "thumbnails of %1 photos (4032 x 3024 JPEG, %2 MB each): %3 s = %4 photos/s on %5"
          " worker threads; peak RSS growth %6 MB [target < %7 MB]; the GUI thread's longest"
          " stall %8 ms [target < %9 ms]; %10 made, %11 KB held")
          .arg(count)
          .arg(QString::number(double(photo_bytes) / 1e6, 'f', 1), QString::number(total_s, 'f', 1),
               QString::number(double(count) / total_s, 'f', 0),
               QString::number(tolvane::ThumbnailJobs::MAX_AT_ONCE),
               QString::number(rss_mb, 'f', 1), QString::number(RSS_TARGET_MB, 'f', 0),
               QString::number(worst_stall_ms, 'f', 0), QString::number(STALL_TARGET_MS, 'f', 0))
          .arg(made)
          .arg(held / 1000);
  std::puts(qPrintable(line));
  delete app;
  return ok ? 0 : 1;
}
