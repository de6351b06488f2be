#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/http_server.h"
#include "server/internal/download/folder_summaries.h"
#include "server/internal/http/connection.h"
#include "server/internal/http/failure_log.h"
#include "server/internal/http/large_buffer_grant.h"
#include "server/internal/http/private_link.h"
#include "server/internal/http/route_table.h"
#include "server/internal/upload/partial_uploads.h"
#include "server/internal/upload/received_folder.h"
#include "server/internal/upload/upload_services.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

namespace tolvane::detail {

// What one server owns and its connections share: the settings, fixed at start, and the
// services, each safe from any thread. Here every route is wired to the few of them it
// needs; a connection is handed the route table and what the session itself uses.
class ServerPieces {
 public:
  // `upload_dir` is settings.upload_dir made absolute. Takes over the partials an earlier run
  // left, removing the expired ones.
  ServerPieces(ServerSettings settings, std::filesystem::path upload_dir, ShareRegistry& shares,
               TransferEvents& events);
  ServerPieces(const ServerPieces&) = delete;
  ServerPieces& operator=(const ServerPieces&) = delete;

  const ServerSettings& settings() const { return settings_; }
  FailureLog& failures() { return failures_; }
  const PrivateLink& private_link() const { return private_link_; }
  const ConnectionServices& connections() const { return connections_; }

 private:
  void wire_routes(ShareRegistry& shares, TransferEvents& events);

  const ServerSettings settings_;
  const std::vector<std::string> host_names_;  // the names Host may carry besides an IP literal
  const PrivateLink private_link_;
  LargeBufferBudget large_buffers_{MAX_LARGE_GRANTS};
  FailureLog failures_;
  // Held open from one upload to the next, with the fsync and the disk room its uploads share.
  ReceivedFolder received_folder_;
  PartialUploads partials_;
  // The shared folders' file counts and sizes that the list shows.
  FolderSummaries folder_summaries_{};
  const UploadServices uploads_;
  RouteTable routes_;
  const ConnectionServices connections_;
};

}  // namespace tolvane::detail
