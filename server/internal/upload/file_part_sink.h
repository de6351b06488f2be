#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/internal/upload/multipart_reader.h"
#include "server/internal/upload/part_writer.h"
#include "server/internal/upload/received_file.h"
#include "server/internal/upload/reserve_keeper.h"
#include "server/internal/upload/resumable_part.h"
#include "server/internal/upload/upload_outcome.h"
#include "server/internal/upload/upload_services.h"
#include "server/live_transfers.h"

namespace tolvane::detail {

// Takes the parts of an upload's body in: saves every part named "file" that carries a file
// name, each as it ends, into a file of its own under its own free name, with its own transfer
// event; the fields before it (resumable_part.h, and "lastModified") apply to it alone; every
// other part is skipped unread.
//
// Without an upload id a file is streamed into an unnamed ReceivedFile and named once its
// part has ended. With one it goes into the id's partial from the offset it holds
// (ResumablePart), and is named once the declared size is in; a part that ends short of the
// size at its declared end leaves the partial for the next request ("more to come"). The
// bytes go through a PartWriter. While a file part is read it stands in the live transfer
// table (a resumed one from the bytes held).
//
// Nothing is thrown through the multipart reader: a refusal or a failure stops the sink with
// its outcome (stopped()), after which it takes nothing more, and the caller stops feeding it.
class FilePartSink : public MultipartReader::Handler {
 public:
  // `client` is the client's IPv4 address, `socket` the connection's; `body_length` the
  // request body's, when known (the live table's total for a file that declares no size).
  FilePartSink(const UploadServices& services, BodyBuffer& body_buffer, ReserveKeeper& reserve,
               std::uint32_t client, int socket,
               std::optional<std::uint64_t> body_length = std::nullopt);
  // A partial still open is kept for a resume unless abandon() said otherwise.
  ~FilePartSink() override;
  FilePartSink(const FilePartSink&) = delete;
  FilePartSink& operator=(const FilePartSink&) = delete;

  bool on_part_begin(const PartInfo& part) override;
  void on_part_data(std::string_view data) override;
  void on_part_end() override;

  // Why the sink stopped before the body's end, if it did.
  const std::optional<UploadOutcome>& stopped() const { return stopped_; }
  // The body's grant goes back: the writer thread stops and returns its blocks. False when
  // it had failed, and the sink is stopped.
  bool return_writer_blocks();
  // The body failed: a partial being written keeps all it holds for a resume (`keep`), or
  // only what an earlier answer told the phone it holds.
  void abandon(bool keep);
  // What the whole body came to: the last file part left its partial for more to come, no
  // file part came, or every one is saved.
  UploadOutcome finished() const;

 private:
  struct Fields {
    std::string modified_time, upload_id, size, offset, end;
  };
  std::string* field_for(std::string_view name);
  void begin_file(const std::string& filename);
  bool begin_partial();
  void write_file_data(std::string_view data);
  void finish_file();
  void commit();
  void end_partial(PartialUploads::End how);
  void stop(UploadOutcome outcome);
  void stop(const WriteResult& failure);

  const UploadServices& services_;
  BodyBuffer& body_buffer_;
  ReserveKeeper& reserve_;
  const std::uint32_t client_;
  const int socket_;
  const std::optional<std::uint64_t> body_length_;
  LiveTransfers::Handle live_;  // the file part being read, in the live table
  Fields fields_;
  std::string* field_ = nullptr;  // the field part being read, if any
  std::optional<ReceivedFile> file_;
  std::optional<PartWriter> writer_;  // after file_: it stops before the file closes
  std::string filename_;
  ResumablePart resumable_;  // live while a part with an upload id is read
  int saved_ = 0;
  std::optional<std::uint64_t> more_to_come_;
  std::optional<UploadOutcome> stopped_;
};

}  // namespace tolvane::detail
