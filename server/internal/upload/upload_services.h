#pragma once

#include <cstdint>
#include <optional>

#include "server/internal/upload/partial_uploads.h"
#include "server/internal/upload/received_folder.h"
#include "server/transfer_events.h"

namespace tolvane::detail {

// What the upload routes are handed where the server wires them: two limits of its settings,
// the received folder and the partials it owns, and the store the window learns arrivals
// from. Each service is safe from any thread.
struct UploadServices {
  std::uint64_t max_content_length;           // the largest body accepted, bytes
  std::optional<std::uint64_t> disk_reserve;  // free space an upload must leave; unset: default
  ReceivedFolder& received_folder;
  PartialUploads& partials;
  TransferEvents& events;
};

}  // namespace tolvane::detail
