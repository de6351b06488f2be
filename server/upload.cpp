#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/write.hpp>
#include <optional>
#include <string>

#include "body_reader.h"
#include "file_naming.h"
#include "multipart_reader.h"
#include "received_file.h"
#include "routes.h"
#include "upload_writer.h"

namespace tolvane::detail {

namespace {

// Takes the first part named "file" that carries a file name and streams it into a
// ReceivedFile as it arrives, through an UploadWriter; every other part is skipped unread.
class FilePartSink : public MultipartReader::Handler {
 public:
  explicit FilePartSink(const std::filesystem::path& dir) : dir_(dir) {}

  bool on_part_begin(const PartInfo& part) override {
    if (file_ || part.name != "file" || !part.filename) return false;
    filename_ = *part.filename;
    file_.emplace(dir_);
    writer_.emplace(*file_);
    in_file_ = true;
    return true;
  }
  void on_part_data(std::string_view data) override {
    if (in_file_) writer_->append(data);
  }
  void on_part_end() override { in_file_ = false; }

  bool has_file() const { return file_.has_value(); }
  const std::string& filename() const { return filename_; }
  // The whole file, written; call before commit().
  ReceivedFile& written_file() {
    writer_->finish();
    return *file_;
  }

 private:
  const std::filesystem::path& dir_;
  std::optional<ReceivedFile> file_;
  std::optional<UploadWriter> writer_;  // after file_: it stops before the file closes
  std::string filename_;
  bool in_file_ = false;
};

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
  FilePartSink sink(ex.server().upload_dir);
  MultipartReader reader(*boundary);
  BodyReader body(ex, limit);
  try {
    for (std::string_view piece = body.next(); !piece.empty(); piece = body.next())
      reader.feed(piece, sink);
    reader.finish(sink);
  } catch (const BodyError& e) {
    if (e.kind() == BodyError::Kind::TooLarge)
      return ex.send_error(http::status::payload_too_large);
    return;  // the client stopped sending or went away: nothing to answer
  } catch (const MultipartError&) {
    return ex.send_error(http::status::bad_request);
  }
  ex.body_consumed();
  if (!sink.has_file()) return ex.send_error(http::status::bad_request);

  std::string wanted = sink.filename().empty() ? std::string("upload") : sink.filename();
  ReceivedFile::Saved saved = sink.written_file().commit(reduce_file_name(wanted));
  ex.server().state.put_transfer_event(
      {std::string(DIRECTION_UPLOAD), saved.name, fmt_size(saved.size), saved.path.string()});
  ex.send(http::status::ok, "text/plain; charset=utf-8", "ok");
}

}  // namespace tolvane::detail
