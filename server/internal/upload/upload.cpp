#include "server/internal/upload/upload.h"

#include <boost/beast/core/string.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "server/internal/http/body_reader.h"
#include "server/internal/http/large_buffer_grant.h"
#include "server/internal/text/ascii_case.h"
#include "server/internal/upload/file_part_sink.h"
#include "server/internal/upload/multipart_reader.h"
#include "server/internal/upload/reserve_keeper.h"
#include "server/internal/upload/upload_answers.h"
#include "server/internal/upload/upload_outcome.h"
#include "server/internal/upload/upload_writer.h"

namespace tolvane::detail {

namespace {

using Kind = UploadOutcome::Kind;

// A fast upload's writer works in the blocks of its connection's large-buffer grant.
static_assert(UploadWriter::MEMORY_SIZE <= LargeBufferGrant::WRITER_SIZE);
static_assert(LargeBufferGrant::WRITER_ALIGNMENT % UploadWriter::ALIGNMENT == 0);

bool expects_continue(const http::request_header<>& req) {
  return req.version() >= 11 && ascii_iequals(req[http::field::expect], "100-continue");
}

UploadOutcome outcome_of(const BodyError& e) {
  switch (e.kind()) {
    case BodyError::Kind::TooLarge:
      return {Kind::BodyTooLarge};
    case BodyError::Kind::Malformed:
      return {Kind::BodyMalformed};
    case BodyError::Kind::Broken:
      break;
  }
  return {Kind::BodyBroken};
}

// Reads the body into the sink until it ends or the sink stops: what it came to.
UploadOutcome receive(Exchange& ex, std::uint64_t limit, const std::string& boundary,
                      FilePartSink& sink) {
  MultipartReader reader(boundary);
  BodyReader body(ex, limit);
  try {
    for (;;) {
      const BodyPiece piece = body.next();
      if (piece.kind == BodyPiece::Kind::End) break;
      // A slow body gives its grant back: the writer stops and returns the blocks first, the
      // file goes on here.
      if (piece.kind == BodyPiece::Kind::BlocksWanted) {
        if (!sink.return_writer_blocks()) return *sink.stopped();
        continue;
      }
      reader.feed(piece.bytes, sink);
      if (sink.stopped()) return *sink.stopped();
    }
    reader.finish(sink);
  } catch (const BodyError& e) {
    return outcome_of(e);
  } catch (const MultipartError&) {
    // The sink stopped first when it did: the reader goes on to the end of the bytes fed.
    return sink.stopped() ? *sink.stopped() : UploadOutcome{Kind::BadForm};
  } catch (const std::system_error& e) {
    return UploadOutcome::failed(e.code());
  }
  if (sink.stopped()) return *sink.stopped();
  ex.body_consumed();
  return sink.finished();
}

// Sends the answer of an outcome; a failure goes on to the connection, which answers 500.
void answer(Exchange& ex, const UploadOutcome& outcome) {
  if (outcome.kind == Kind::Failed) throw std::system_error(outcome.error, "upload");
  const UploadAnswer answer = answer_for(outcome);
  switch (answer.form) {
    case UploadAnswer::Form::Ok:
      return ex.send(answer.status, "text/plain; charset=utf-8", "ok");
    case UploadAnswer::Form::Error:
      return ex.send_error(answer.status);
    case UploadAnswer::Form::Held:
      return ex.send(answer.status, "application/json", answer.body,
                     {{http::field::cache_control, "no-store"}});
    case UploadAnswer::Form::None:
      return;  // the client stopped sending or went away: nothing to answer
  }
}

// Whether a partial being written keeps what it holds when the request ends with `outcome`:
// a body cut off keeps it all for a resume; one refused or failed keeps only what the phone
// was told is held.
bool keeps_partial(const UploadOutcome& outcome) {
  switch (outcome.kind) {
    case Kind::BodyTooLarge:
    case Kind::BodyMalformed:
    case Kind::BadForm:
    case Kind::ReserveReached:
    case Kind::Failed:
      return false;
    default:
      return true;
  }
}

}  // namespace

void upload(Exchange& ex, const UploadServices& services) {
  const std::uint64_t limit = services.max_content_length;
  auto length = ex.parser().content_length();
  if (!ex.parser().chunked() && length && *length > limit) return answer(ex, {Kind::BodyTooLarge});
  // Refused before the body is asked for: the whole upload would eat into the disk reserve.
  ReserveKeeper reserve(services.received_folder, services.partials, services.disk_reserve);
  if (!ex.parser().chunked() && length && !reserve.body_fits(*length))
    return answer(ex, {Kind::ReserveReached});

  auto boundary =
      MultipartReader::boundary_from_content_type(ex.request()[http::field::content_type]);
  if (!boundary) return answer(ex, {Kind::BadForm});

  if (expects_continue(ex.request())) {
    // Only now, with the size accepted, is the client told to send the body.
    ex.send_continue();
  }

  // A file is named only once its part has arrived whole, so a cut-off, refused or malformed
  // upload leaves nothing under a name in the received folder (an unnamed temp goes with the
  // sink; a resumable upload's partial stays hidden, to be resumed).
  std::optional<std::uint64_t> body_length;
  if (!ex.parser().chunked() && length) body_length = *length;
  FilePartSink sink(services, ex.body_buffer(), reserve, ex.client_address(), ex.socket(),
                    body_length);
  const UploadOutcome outcome = receive(ex, limit, *boundary, sink);
  // The file goes with the sink (a partial keeps what the phone was told), and the rest of a
  // body still coming is not read: the connection closes after the answer.
  if (!keeps_partial(outcome)) sink.abandon(/*keep=*/false);
  answer(ex, outcome);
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
