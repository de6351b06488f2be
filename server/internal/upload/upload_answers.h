#pragma once

#include <boost/beast/http/status.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/internal/upload/upload_outcome.h"

namespace tolvane::detail {

// The JSON text that tells a phone how much of a resumable upload the desktop holds:
// {"held":N}, with "done":true and the received file's "name" once the file is saved.
std::string held_json(std::uint64_t held, bool done, std::string_view name = {});

// The answer the upload route sends for an outcome.
struct UploadAnswer {
  // Ok: "ok" as plain text. Error: the status's generic text. Held: `body`, JSON, not to be
  // stored. None: nothing is sent (the client went away; a failure the connection answers).
  enum class Form { Ok, Error, Held, None };
  Form form = Form::None;
  boost::beast::http::status status = boost::beast::http::status::unknown;
  std::string body;  // Held
};

UploadAnswer answer_for(const UploadOutcome& outcome);

}  // namespace tolvane::detail
