#include "server/internal/upload/upload.h"

#include <boost/beast/core/string.hpp>
#include <optional>
#include <string>

#include "server/internal/http/body_buffer.h"
#include "server/internal/http/body_reader.h"
#include "server/internal/http/large_buffer_grant.h"
#include "server/internal/text/ascii_case.h"
#include "server/internal/upload/file_part_sink.h"
#include "server/internal/upload/multipart_reader.h"
#include "server/internal/upload/received_file.h"
#include "server/internal/upload/upload_answers.h"

namespace tolvane::detail {

namespace {

// A fast upload's writer works in the blocks of its connection's large-buffer grant.
static_assert(UploadWriter::MEMORY_SIZE <= LargeBufferGrant::WRITER_SIZE);
static_assert(LargeBufferGrant::WRITER_ALIGNMENT % UploadWriter::ALIGNMENT == 0);

// False when a body of `length` bytes would leave less than the disk reserve free, even once
// idle partials gave way to it. A folder that cannot be measured (gone, say) is judged by the
// writes themselves.
bool body_fits_on_disk(const UploadServices& services, std::uint64_t length) {
  const auto room = services.received_folder.room(services.disk_reserve);
  return !room || length <= *room || services.partials.could_fit(length);
}

bool expects_continue(const http::request_header<>& req) {
  return req.version() >= 11 && ascii_iequals(req[http::field::expect], "100-continue");
}

}  // namespace

void upload(Exchange& ex, const UploadServices& services) {
  const std::uint64_t limit = services.max_content_length;
  auto length = ex.parser().content_length();
  if (!ex.parser().chunked() && length && *length > limit)
    return ex.send_error(http::status::payload_too_large);
  // Refused before the body is asked for: the whole upload would eat into the disk reserve.
  if (!ex.parser().chunked() && length && !body_fits_on_disk(services, *length))
    return ex.send_error(http::status::insufficient_storage);

  auto boundary =
      MultipartReader::boundary_from_content_type(ex.request()[http::field::content_type]);
  if (!boundary) return ex.send_error(http::status::bad_request);

  if (expects_continue(ex.request())) {
    // Only now, with the size accepted, is the client told to send the body.
    ex.send_continue();
  }

  // A file is named only once its part has arrived whole, so a cut-off, refused or malformed
  // upload leaves nothing under a name in the received folder (an unnamed temp goes with the
  // sink; a resumable upload's partial stays hidden, to be resumed).
  std::optional<std::uint64_t> body_length;
  if (!ex.parser().chunked() && length) body_length = *length;
  FilePartSink sink(services, ex.body_buffer(), ex.client_address(), ex.socket(), body_length);
  MultipartReader reader(*boundary);
  BodyReader body(ex, limit);
  try {
    for (std::string_view piece = body.next(); !piece.empty(); piece = body.next())
      reader.feed(piece, sink);
    reader.finish(sink);
  } catch (const BodyError& e) {
    // A body cut off keeps a partial for a resume; a refused one keeps only what the phone
    // was told is held.
    sink.abandon(/*keep=*/e.kind() == BodyError::Kind::Broken);
    if (e.kind() == BodyError::Kind::TooLarge)
      return ex.send_error(http::status::payload_too_large);
    if (e.kind() == BodyError::Kind::Malformed) return ex.send_error(http::status::bad_request);
    return;  // the client stopped sending or went away: nothing to answer
  } catch (const MultipartError&) {
    sink.abandon(/*keep=*/false);
    return ex.send_error(http::status::bad_request);
  } catch (const UploadRefused& e) {
    if (e.body().empty()) return ex.send_error(e.status());
    return ex.send(e.status(), "application/json", e.body(),
                   {{http::field::cache_control, "no-store"}});
  } catch (const ReserveReached&) {
    // The file goes with the sink (a partial keeps what the phone was told), and the rest of
    // a body still coming is not read (the connection closes after the answer).
    sink.abandon(/*keep=*/false);
    return ex.send_error(http::status::insufficient_storage);
  } catch (const std::system_error&) {
    sink.abandon(/*keep=*/false);
    throw;
  }
  ex.body_consumed();
  if (auto held = sink.more_to_come())
    return ex.send(http::status::accepted, "application/json", held_json(*held, false),
                   {{http::field::cache_control, "no-store"}});
  if (sink.saved() == 0) return ex.send_error(http::status::bad_request);
  ex.send(http::status::ok, "text/plain; charset=utf-8", "ok");
}

Response upload_status(Exchange& ex, const std::string& id, PartialUploads& partials) {
  if (ex.request().method() == http::verb::delete_) {
    if (is_upload_id(id)) partials.drop(id);
    return ex.response(http::status::no_content, "text/plain; charset=utf-8", "");
  }
  // A phone asks after a cut. The rest of the file then goes on a fresh connection, which a
  // browser never sends again by itself when it breaks in turn: the page learns of every
  // cut and resumes from what is held, instead of the browser sending the piece again whole.
  ex.close_after();
  auto held = is_upload_id(id) ? partials.held(id) : std::nullopt;
  if (!held) return ex.error_response(http::status::not_found);
  return ex.response(http::status::ok, "application/json",
                     held_json(held->bytes, held->finished, held->name),
                     {{http::field::cache_control, "no-store"}});
}

}  // namespace tolvane::detail
