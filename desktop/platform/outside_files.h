#pragma once

#include <QString>
#include <QStringList>

namespace tolvane {

// Paths that reach the share queue from outside the file dialog: the command line, a later
// launch handing its files over, a drop on the window.

// What of a list of paths may join the share queue.
struct QueueablePaths {
  QStringList files;    // in order: readable regular files and readable folders
  QStringList refused;  // one log line for every other path, saying why, in order
};

// Sorts paths into those that may join the share queue (regular files that can be opened for
// reading, and folders that can be read) and one log line for each other path saying why (no
// such file, not a regular file, cannot be read). Opens nothing but regular files, so a pipe
// never blocks. GUI thread or any other.
QueueablePaths queueable_files(const QStringList& paths);

}  // namespace tolvane
