#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tolvane {

// Paths that reach the share queue from outside the file dialog: the command line, a later
// launch handing its files over, a drop on the window.

// The paths that may join the share queue, in order: regular files that can be opened for
// reading, and folders that can be read. Every other path is left out with one log line saying
// why (no such file, not a regular file, cannot be read). Opens nothing but regular files, so a pipe never
// blocks. GUI thread or any other; log is called on the caller's thread.
QStringList queueable_files(const QStringList& paths,
                            const std::function<void(const QString& msg)>& log);

}  // namespace tolvane
