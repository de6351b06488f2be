// The share queue with 10,000 files in the real window (offscreen, a temp received folder, a
// loopback port): the GUI thread's time and the memory to queue them as a later launch hands
// them over (every file checked, as `tolvane FILE…` does), to remove a row, to clear the
// queue, and to share all of them until the information box shows. Prints one line with each
// figure and its target; exit status 1 when a target is missed, 2 when the run broke.
// Usage: tolvane_queue_bench [FILES]   (QT_QPA_PLATFORM=offscreen unless set)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <string>

#include "bench/process_memory.h"
#include "desktop/cards/queue_row.h"
#include "desktop/cards/share_card.h"
#include "desktop/main_window.h"
#include "tests/desktop/support/harness.h"

namespace {

using tolvane::bench::reset_peak;
using tolvane::bench::status_kb;

constexpr double ADD_TARGET_MS = 1000;
constexpr double ADD_TARGET_MB = 50;
constexpr double IMMEDIATE_MS = 100;  // what a user still takes as at once

const char* const KINDS[] = {"jpg", "mp4", "mp3", "pdf", "docx", "txt", "zip", "apk", "exe", "bin"};

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Everything the GUI thread has to do after an action, painting included.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

// Runs action, lets the window settle and returns the wall time it took in ms.
template <class Action>
double timed(Action action) {
  QElapsedTimer clock;
  clock.start();
  action();
  settle();
  return double(clock.nsecsElapsed()) / 1e6;
}

QString ms(double v) { return QString::number(v, 'f', v < 10 ? 1 : 0); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
  if (count < 2) {
    std::fprintf(stderr, "usage: tolvane_queue_bench [FILES, at least 2]\n");
    return 2;
  }

  QTemporaryDir files;
  QStringList paths;
  for (int i = 0; i < count; ++i) {
    const QString name = QStringLiteral("file %1.%2")
                             .arg(i, 5, 10, QLatin1Char('0'))
                             .arg(QLatin1String(KINDS[i % 10]));
    const QString path = files.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("x", 1) != 1) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 2;
    }
    paths << path;
  }

  tolvane::test::Harness harness;
  tolvane::MainWindow* app = harness.open();
  auto* card = app->findChild<tolvane::ShareCard*>();
  auto* clear_button = card->findChild<QPushButton*>(QStringLiteral("clear_button"));
  auto* share_button = card->findChild<QPushButton*>(QStringLiteral("share_button"));
  QScrollBar* bar =
      card->findChild<QScrollArea*>(QStringLiteral("queue_scroll"))->verticalScrollBar();
  settle();

  const long rss_before = status_kb("VmRSS:");
  const bool peak_known = reset_peak();
  const double cpu_before = thread_cpu_ms();
  const double add_ms = timed([&] { app->queue_outside_files(paths); });
  const double add_cpu_ms = thread_cpu_ms() - cpu_before;
  const long rss_after = status_kb("VmRSS:");
  const long peak = peak_known ? status_kb("VmHWM:") : rss_after;
  const double add_mb = double(std::max(rss_after, peak) - rss_before) * 1024 / 1e6;
  if (card->queue().size() != std::size_t(count)) {
    std::fprintf(stderr, "queued %zu of %d files\n", card->queue().size(), count);
    return 2;
  }
  const qsizetype widgets = card->findChildren<tolvane::QueueRow*>().size();

  bar->setValue(bar->maximum() / 2);
  settle();
  const double remove_ms = timed([&] { card->rows()[1]->remove_button()->click(); });
  const double scroll_ms = timed([&] { bar->setValue(bar->maximum() / 3); });
  const double clear_ms = timed([&] { clear_button->click(); });

  // Sharing: the time until the information box takes over is the time the window is frozen.
  card->add_files(paths);
  settle();
  QElapsedTimer clock;
  double share_ms = -1;
  QTimer::singleShot(0, app, [&] {  // runs once the box's own loop runs
    share_ms = double(clock.nsecsElapsed()) / 1e6;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  clock.start();
  share_button->click();
  const std::size_t shared = harness.shares().list().size();

  const bool add_ok = add_ms < ADD_TARGET_MS && add_mb < ADD_TARGET_MB;
  const bool quick_ok = remove_ms < IMMEDIATE_MS && clear_ms < IMMEDIATE_MS &&
                        scroll_ms < IMMEDIATE_MS && share_ms >= 0 && share_ms < IMMEDIATE_MS;
  const bool shared_ok = shared == std::size_t(count) && card->queue().empty();
  // Numbers through QString (no %L): the toolkit has set the C locale from the environment.
  const QString line =
      QStringLiteral(
          "queue of %1: add %2 ms GUI time (%3 ms CPU) [target < %4 ms], RSS growth"
          " %5 MB [target < %6 MB], %7 row widgets; remove a row %8 ms, scroll %9 ms,")
          .arg(QLocale(QLocale::English).toString(count), ms(add_ms), ms(add_cpu_ms),
               ms(ADD_TARGET_MS), QString::number(add_mb, 'f', 1), ms(ADD_TARGET_MB),
               QString::number(widgets), ms(remove_ms), ms(scroll_ms)) +
      QStringLiteral(
          " clear %1 ms, share until the box shows %2 ms [target < %3 ms each];"
          " %4 shared%5")
          .arg(ms(clear_ms), ms(share_ms), ms(IMMEDIATE_MS), QString::number(shared),
               shared_ok ? QString() : QStringLiteral(" (NOT all)"));
  std::puts(qPrintable(line));
  delete app;
  return add_ok && quick_ok && shared_ok ? 0 : 1;
}
