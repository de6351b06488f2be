#pragma once

#include <optional>
#include <string_view>

#include "server/internal/http/body_buffer.h"
#include "server/internal/upload/received_file.h"
#include "server/internal/upload/reserve_keeper.h"
#include "server/internal/upload/upload_writer.h"
#include "server/internal/upload/write_result.h"

namespace tolvane::detail {

// Writes one file part into its ReceivedFile, keeping the disk reserve. While the request's
// body buffer holds a large-buffer grant, the bytes go through an UploadWriter in the grant's
// writer blocks, which this borrows from the buffer and returns when the writer stops; until
// then, and on a connection that never earns one (a slow or small upload, or every grant
// taken), they are written right here. The connection's thread only.
class PartWriter {
 public:
  // All three outlive the writer.
  PartWriter(ReceivedFile& file, BodyBuffer& body_buffer, ReserveKeeper& reserve);
  // Bytes not yet written are dropped; the blocks go back.
  ~PartWriter();
  PartWriter(const PartWriter&) = delete;
  PartWriter& operator=(const PartWriter&) = delete;

  // Writes the bytes, or hands them to the writer thread; a failure of either comes back here.
  WriteResult write(std::string_view data);

  // Writes what the writer thread holds, waits for it and returns the blocks to the buffer;
  // later bytes are written here until the buffer lends blocks again. The result is the first
  // failure of the writer thread, if any.
  WriteResult stop_thread();

 private:
  ReceivedFile& file_;
  BodyBuffer& body_buffer_;
  ReserveKeeper& reserve_;
  std::optional<UploadWriter> writer_;
};

}  // namespace tolvane::detail
