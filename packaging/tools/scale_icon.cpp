// Writes Tolvane's icon at the sizes of the icon theme, shrunk with the window's own Lanczos
// resampler so that small sizes stay sharp instead of aliasing.
// Usage: tolvane_scale_icon ICON.png OUTDIR SIZE...  (writes OUTDIR/SIZExSIZE/apps/tolvane.png)
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <exception>

#include "desktop/imaging/lanczos.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: tolvane_scale_icon ICON.png OUTDIR SIZE...\n");
    return 2;
  }
  const QImage icon(QString::fromLocal8Bit(argv[1]));
  if (icon.isNull()) {
    std::fprintf(stderr, "tolvane_scale_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString out_dir = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || size <= 0 || size > icon.width()) {
      std::fprintf(stderr, "tolvane_scale_icon: bad size %s\n", argv[i]);
      return 2;
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out_dir).arg(size);
    const QString path = dir + QStringLiteral("/tolvane.png");
    try {
      const QImage scaled = size == icon.width() ? icon : tolvane::lanczos_scale(icon, size, size);
      if (!QDir().mkpath(dir) || !scaled.save(path, "PNG")) {
        std::fprintf(stderr, "tolvane_scale_icon: cannot write %s\n", qPrintable(path));
        return 1;
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tolvane_scale_icon: %s\n", e.what());
      return 1;
    }
  }
  return 0;
}
