/*
 * Maps what an upload request came to onto an HTTP status and body form, building the JSON
 * progress text that both upload routes send.
 */
#include "server/internal/upload/upload_answers.h"

#include <nlohmann/json.hpp>

namespace tolvane::detail {

std::string held_json(std::uint64_t held, bool done, std::string_view name) {
  // The nested braces make an object, not an array: 4096 bytes held, not done and unnamed, gives
  // {"held":4096}.
  nlohmann::json answer = {{"held", held}};
  if (done) answer["done"] = true;
  if (!name.empty()) answer["name"] = name;
  // A name is valid UTF-8 already (file_naming.h); the handler only keeps dump() from throwing.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

UploadAnswer answer_for(const UploadOutcome& outcome) {
  using Kind = UploadOutcome::Kind;
  using Form = UploadAnswer::Form;
  using boost::beast::http::status;
  const auto error = [](status s) { return UploadAnswer{Form::Error, s, {}}; };
  switch (outcome.kind) {
    case Kind::Saved:
      return {Form::Ok, status::ok, {}};
    case Kind::MoreToCome:
      return {Form::Held, status::accepted, held_json(outcome.held, false)};
    case Kind::WrongOffset:
      return {Form::Held, status::conflict, held_json(outcome.held, false)};
    case Kind::AlreadySaved:
      // Shares 409 with WrongOffset, so only "done" in the body tells a client to stop rather than
      // resume from "held".
      return {Form::Held, status::conflict, held_json(outcome.held, true, outcome.name)};
    case Kind::NothingSaved:
    case Kind::BadForm:
    case Kind::BadPart:
    case Kind::WrongSize:
    case Kind::BodyMalformed:
      return error(status::bad_request);
    case Kind::PartialsFull:
      return error(status::service_unavailable);
    case Kind::NoRoom:
    case Kind::ReserveReached:
      return error(status::insufficient_storage);
    case Kind::BodyTooLarge:
      return error(status::payload_too_large);
    // Both leave the default Form::None; upload() throws for Failed before asking here, so only
    // BodyBroken arrives from it.
    case Kind::BodyBroken:
    case Kind::Failed:
      break;
  }
  return {};
}

}  // namespace tolvane::detail
