#pragma once

#include <QString>

namespace tolvane {

// One file in the share queue, with the token it will be shared under.
struct QueueItem {
  QString path;         // full path as the file dialog returned it
  QString name;         // last component of path
  QString token;        // fresh UUID v4 text, lower-case
  bool folder = false;  // a folder, shared as one entry and downloaded as an archive
};

}  // namespace tolvane
