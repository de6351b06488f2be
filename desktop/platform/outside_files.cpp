#include "desktop/platform/outside_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tolvane {
namespace {

// The texts of a file that cannot be queued, under one context of the catalogue.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(tolvane::OutsideFiles)
};

}  // namespace

QueueablePaths queueable_files(const QStringList& paths) {
  QueueablePaths sorted;
  for (const QString& path : paths) {
    const QFileInfo info(path);  // follows symbolic links, so a link to a file is a file
    QString why;
    if (path.isEmpty() || !info.exists())
      why = Texts::tr("no such file");
    else if (info.isDir() && !info.isReadable())
      why = Texts::tr("the folder cannot be read");
    else if (info.isDir())
      ;  // shared as one entry, its tree read when a phone downloads it
    else if (!info.isFile())
      why = Texts::tr("not a regular file");  // a pipe, socket or device
    else if (QFile file(path); !file.open(QIODevice::ReadOnly))
      why = Texts::tr("cannot be read");
    if (why.isEmpty())
      sorted.files.push_back(path);
    else
      sorted.refused.push_back(Texts::tr("Not queued: %1 \u2014 %2").arg(path, why));
  }
  return sorted;
}

}  // namespace tolvane
