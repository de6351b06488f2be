#pragma once

#include <string>

#include "server/internal/http/exchange.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

namespace tolvane::detail {

// GET "/download/<token>" of a shared folder: "<name>.zip" of its tree, read now, with the
// folder's contents at the top. Answers 404 when the folder cannot be read.
void download_folder(Exchange& ex, const std::string& token, const ShareEntry& entry,
                     ShareRegistry& shares, TransferEvents& events);

}  // namespace tolvane::detail
