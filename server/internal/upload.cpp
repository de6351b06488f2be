#include <sys/statvfs.h>

#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <optional>
#include <string>

#include "server/internal/body_buffer.h"
#include "server/internal/body_reader.h"
#include "server/internal/disk_reserve.h"
#include "server/internal/file_naming.h"
#include "server/internal/modified_time.h"
#include "server/internal/multipart_reader.h"
#include "server/internal/received_file.h"
#include "server/internal/routes.h"
#include "server/internal/upload_writer.h"

namespace tolvane::detail {

namespace {

static_assert(BodyBuffer::UPLOAD_BLOCKS_SIZE == UploadWriter::MEMORY_SIZE &&
              BodyBuffer::UPLOAD_BLOCKS_ALIGNMENT % UploadWriter::ALIGNMENT == 0);

// Takes the first part named "file" that carries a file name and streams it into a
// ReceivedFile as it arrives, and keeps the first "lastModified" field (a few bytes at most);
// every other part is skipped unread. Once the connection holds a large-buffer grant, the file
// goes through an UploadWriter in the grant's blocks; until then, and on a connection that
// never earns one (a slow or small upload, or every grant taken), it is written right here.
class FilePartSink : public MultipartReader::Handler {
 public:
  FilePartSink(const std::filesystem::path& dir, std::optional<std::uint64_t> reserve,
               BodyBuffer& body_buffer)
      : dir_(dir), reserve_(reserve), body_buffer_(body_buffer) {
    // A slow body gives its grant back: the writer stops first, the file goes on here.
    body_buffer_.on_release([this] { finish_file(); });
  }
  ~FilePartSink() override { body_buffer_.on_release({}); }
  FilePartSink(const FilePartSink&) = delete;
  FilePartSink& operator=(const FilePartSink&) = delete;

  bool on_part_begin(const PartInfo& part) override {
    if (part.name == MODIFIED_TIME_FIELD && !part.filename && !time_seen_) {
      time_seen_ = in_time_field_ = true;
      return true;
    }
    if (file_ || part.name != "file" || !part.filename) return false;
    filename_ = *part.filename;
    file_.emplace(dir_);
    file_->keep_reserve(reserve_);
    in_file_ = true;
    return true;
  }
  void on_part_data(std::string_view data) override {
    if (in_file_) write_file_data(data);
    if (in_time_field_ && modified_time_.size() <= MAX_MODIFIED_TIME_BYTES)
      modified_time_.append(data.substr(0, MAX_MODIFIED_TIME_BYTES + 1 - modified_time_.size()));
  }
  void on_part_end() override { in_file_ = in_time_field_ = false; }

  bool has_file() const { return file_.has_value(); }
  const std::string& filename() const { return filename_; }
  // Writes what the writer holds and waits for it; throws its failure. Call it once the whole
  // body is read, before file().
  void finish_file() {
    if (writer_) writer_->finish();
    writer_.reset();
  }
  ReceivedFile& file() { return *file_; }
  // The "lastModified" field as sent (cut short past its longest valid length); "" if none.
  const std::string& modified_time() const { return modified_time_; }

 private:
  void write_file_data(std::string_view data);

  const std::filesystem::path& dir_;
  std::optional<std::uint64_t> reserve_;
  BodyBuffer& body_buffer_;
  std::optional<ReceivedFile> file_;
  std::optional<UploadWriter> writer_;  // after file_: it stops before the file closes
  std::string filename_;
  bool in_file_ = false;
  std::string modified_time_;
  bool time_seen_ = false;
  bool in_time_field_ = false;
};

void FilePartSink::write_file_data(std::string_view data) {
  if (!writer_) {
    if (char* blocks = body_buffer_.upload_blocks()) writer_.emplace(*file_, blocks);
  }
  if (writer_)
    writer_->append(data);
  else
    file_->write(data);
}

// The phone's last-modified time goes on the file before it gets its name, so the file never
// shows under its name with the time of arrival; a missing or unusable value keeps that time.
void apply_modified_time(FilePartSink& sink) {
  if (auto when = parse_modified_time(sink.modified_time(), std::chrono::system_clock::now()))
    sink.file().set_modified_time(*when);
}

// False when a body of `length` bytes would leave less than the disk reserve free. A folder
// that cannot be measured (gone, say) is judged by the writes themselves.
bool body_fits_on_disk(const ServerContext& server, std::uint64_t length) {
  struct statvfs fs {};
  if (::statvfs(server.upload_dir.c_str(), &fs) != 0) return true;
  return length <= room_above_reserve(fs, server.settings.disk_reserve);
}

bool expects_continue(const http::request_header<>& req) {
  return req.version() >= 11 &&
         boost::beast::iequals(req[http::field::expect], std::string_view("100-continue"));
}

}  // namespace

void upload(Exchange& ex) {
  const std::uint64_t limit = ex.server().settings.max_content_length;
  auto length = ex.parser().content_length();
  if (!ex.parser().chunked() && length && *length > limit)
    return ex.send_error(http::status::payload_too_large);
  // Refused before the body is asked for: the whole upload would eat into the disk reserve.
  if (!ex.parser().chunked() && length && !body_fits_on_disk(ex.server(), *length))
    return ex.send_error(http::status::insufficient_storage);

  auto boundary =
      MultipartReader::boundary_from_content_type(ex.request()[http::field::content_type]);
  if (!boundary) return ex.send_error(http::status::bad_request);

  if (expects_continue(ex.request())) {
    // Only now, with the size accepted, is the client told to send the body.
    static constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
    boost::asio::write(ex.stream(), boost::asio::buffer(CONTINUE.data(), CONTINUE.size()));
  }

  // The name is claimed only after the whole body has arrived, so a cut-off, refused or
  // malformed upload leaves nothing in the received folder (the ReceivedFile goes unnamed).
  FilePartSink sink(ex.server().upload_dir, ex.server().settings.disk_reserve, ex.body_buffer());
  MultipartReader reader(*boundary);
  BodyReader body(ex, limit);
  try {
    for (std::string_view piece = body.next(); !piece.empty(); piece = body.next())
      reader.feed(piece, sink);
    reader.finish(sink);
    sink.finish_file();  // the writer thread's failures, a reached reserve among them, show here
  } catch (const BodyError& e) {
    if (e.kind() == BodyError::Kind::TooLarge)
      return ex.send_error(http::status::payload_too_large);
    if (e.kind() == BodyError::Kind::Malformed) return ex.send_error(http::status::bad_request);
    return;  // the client stopped sending or went away: nothing to answer
  } catch (const MultipartError&) {
    return ex.send_error(http::status::bad_request);
  } catch (const ReserveReached&) {
    // The unnamed file goes with the sink, and the rest of a body still coming is not read
    // (the connection closes after the answer).
    return ex.send_error(http::status::insufficient_storage);
  }
  ex.body_consumed();
  if (!sink.has_file()) return ex.send_error(http::status::bad_request);

  apply_modified_time(sink);
  std::string wanted = sink.filename().empty() ? std::string("upload") : sink.filename();
  ReceivedFile::Saved saved = sink.file().commit(reduce_file_name(wanted));
  ex.server().state.put_transfer_event(
      {TransferDirection::Upload, saved.name, saved.size, saved.path.string()});
  ex.send(http::status::ok, "text/plain; charset=utf-8", "ok");
}

}  // namespace tolvane::detail
