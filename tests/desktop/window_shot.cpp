// Saves a PNG of the real window, for looking at its layout and colours.
// Usage: tolvane_window_shot OUT.png [ICON.png] [WIDTHxHEIGHT]
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "harness.h"
#include "tolvane_app.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tolvane_window_shot OUT.png [ICON.png] [WxH]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  tolvane::test::Harness harness;
  auto* app = harness.open(argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::path());
  if (argc > 3) {
    const QStringList wh = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
    if (wh.size() == 2) app->resize(wh[0].toInt(), wh[1].toInt());
  }
  // After the ready mark, so the live status shows.
  QTimer::singleShot(2000, app, [app, out] {
    const bool ok = app->grab().save(out, "PNG");
    std::fprintf(ok ? stdout : stderr, ok ? "saved %s\n" : "cannot save %s\n", qPrintable(out));
    QApplication::exit(ok ? 0 : 1);
  });
  return qapp.exec();
}
