#pragma once

#include <QString>

#include "server/transfer_events.h"

namespace tolvane {

// The transfer log's message for one event:
//   "[↓ Received]   name (size) → path" for an upload,
//   "[↑ Downloaded] name (size) by mobile" for a download,
//   "[⚠ Left out] name — reason" for what an archive left out,
// with the size as fmt_size text. Pure; any thread.
QString transfer_log_line(const TransferEvent& event);

}  // namespace tolvane
