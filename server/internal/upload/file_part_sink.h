#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/internal/http/exchange.h"
#include "server/internal/upload/multipart_reader.h"
#include "server/internal/upload/partial_uploads.h"
#include "server/internal/upload/received_file.h"
#include "server/internal/upload/upload_services.h"
#include "server/internal/upload/upload_writer.h"
#include "server/live_transfers.h"

namespace tolvane::detail {

// An upload the server refuses while its body is read: the answer's status and body.
class UploadRefused : public std::runtime_error {
 public:
  UploadRefused(http::status status, std::string body = {})
      : std::runtime_error("upload refused"), status_(status), body_(std::move(body)) {}
  http::status status() const { return status_; }
  const std::string& body() const { return body_; }

 private:
  http::status status_;
  std::string body_;
};

// The form fields that go before a file part and apply to it alone.
inline constexpr std::string_view UPLOAD_ID_FIELD = "uploadId";  // 32 hex digits: resumable
inline constexpr std::string_view SIZE_FIELD = "size";           // the whole file's bytes
inline constexpr std::string_view OFFSET_FIELD = "offset";       // where this part's bytes start
inline constexpr std::string_view END_FIELD = "end";  // where they end; the size if absent

// Saves every part named "file" that carries a file name, each as it ends, into a file of its
// own under its own free name, with its own transfer event; every other part but the fields
// above and "lastModified" (a few bytes each) is skipped unread.
//
// Without an upload id a file is streamed into an unnamed ReceivedFile and named once its
// part has ended. With one it goes into the id's partial (partial_uploads.h), from the offset
// it holds, and is named once the declared size is in; a part that ends short of the size at
// its declared end leaves the partial for the next request ("more to come").
//
// Once the connection holds a large-buffer grant, a file goes through an UploadWriter in the
// grant's blocks; until then, and on a connection that never earns one (a slow or small
// upload, or every grant taken), it is written right here. While a file part is read it
// stands in the live transfer table (a resumed one from the bytes held).
class FilePartSink : public MultipartReader::Handler {
 public:
  // `client` is the client's IPv4 address, `socket` the connection's; `body_length` the
  // request body's, when known (the live table's total for a file that declares no size).
  FilePartSink(const UploadServices& services, BodyBuffer& body_buffer, std::uint32_t client,
               int socket, std::optional<std::uint64_t> body_length = std::nullopt);
  // A partial still open is kept for a resume unless abandon() said otherwise.
  ~FilePartSink() override;
  FilePartSink(const FilePartSink&) = delete;
  FilePartSink& operator=(const FilePartSink&) = delete;

  bool on_part_begin(const PartInfo& part) override;
  void on_part_data(std::string_view data) override;
  void on_part_end() override;

  // The body failed: a partial being written keeps all it holds for a resume (`keep`), or
  // only what an earlier answer told the phone it holds.
  void abandon(bool keep);

  // File parts saved so far.
  int saved() const { return saved_; }
  // Bytes held of the last file part, when it left its partial for more to come.
  std::optional<std::uint64_t> more_to_come() const { return more_to_come_; }

 private:
  struct Fields {
    std::string modified_time, upload_id, size, offset, end;
  };
  std::string* field_for(std::string_view name);
  void begin_file(const std::string& filename);
  void begin_partial();
  void write_file_data(std::string_view data);
  void stop_writer();
  void finish_file();
  void commit();
  void end_partial(PartialUploads::End how);
  void forget_partial();

  const UploadServices& services_;
  BodyBuffer& body_buffer_;
  const std::uint32_t client_;
  const int socket_;
  const std::optional<std::uint64_t> body_length_;
  LiveTransfers::Handle live_;  // the file part being read, in the live table
  Fields fields_;
  std::string* field_ = nullptr;  // the field part being read, if any
  std::optional<ReceivedFile> file_;
  std::optional<UploadWriter> writer_;  // after file_: it stops before the file closes
  std::string filename_;
  // Of a resumable file part: its id, the declared size, and where its bytes must end.
  std::string id_;
  std::uint64_t size_ = 0;
  std::optional<std::uint64_t> end_;
  std::uint64_t received_ = 0;  // the offset this request's bytes have reached
  std::shared_ptr<PartialUploads::Progress> progress_;  // received_, for the partials
  int saved_ = 0;
  std::optional<std::uint64_t> more_to_come_;
};

}  // namespace tolvane::detail
