#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "server/transfer_events.h"

namespace tolvane {

// What the window says to a screen reader when files move, in plain words without the log's
// arrows and brackets. One poll or one share makes one announcement: the first few files by
// name, then how many more. Empty for no files. Pure; any thread.

// "Received photo.jpg, 1.2 MB", "Phone downloading report.pdf, 3.0 KB"; several joined by ". ".
QString transfer_announcement(const std::vector<TransferEvent>& events);
// "Shared with phones: a.txt, b.pdf".
QString shared_announcement(const QStringList& names);

// How many files an announcement names before it counts the rest.
inline constexpr qsizetype ANNOUNCED_NAMES = 3;

}  // namespace tolvane
