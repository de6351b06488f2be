#include "desktop/platform/outside_files.h"

#include <QFile>
#include <QFileInfo>

namespace tolvane {

QStringList queueable_files(const QStringList& paths,
                            const std::function<void(const QString& msg)>& log) {
  QStringList files;
  for (const QString& path : paths) {
    const QFileInfo info(path);  // follows symbolic links, so a link to a file is a file
    QString why;
    if (path.isEmpty() || !info.exists())
      why = QStringLiteral("no such file");
    else if (info.isDir() && !info.isReadable())
      why = QStringLiteral("the folder cannot be read");
    else if (info.isDir())
      ;  // shared as one entry, its tree read when a phone downloads it
    else if (!info.isFile())
      why = QStringLiteral("not a regular file");  // a pipe, socket or device
    else if (QFile file(path); !file.open(QIODevice::ReadOnly))
      why = QStringLiteral("cannot be read");
    if (why.isEmpty())
      files.push_back(path);
    else
      log(QStringLiteral("Not queued: ") + path + QStringLiteral(" \u2014 ") + why);
  }
  return files;
}

}  // namespace tolvane
