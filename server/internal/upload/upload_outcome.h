#pragma once

#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

namespace tolvane::detail {

// What an upload request came to, as the upload code sees it. Only the upload route turns it
// into an answer (upload_answers.h).
struct UploadOutcome {
  enum class Kind {
    Saved,           // every file part is named and on disk
    MoreToCome,      // the resumable part left its partial for a later request, `held` bytes
    NothingSaved,    // the body held no file part
    BadForm,         // not multipart/form-data, or a malformed body
    BadPart,         // a resumable part's fields are wrong, or its bytes are not the declared ones
    WrongSize,       // the declared size differs from the one the upload id began with
    WrongOffset,     // the offset is not what is held, or another request writes the id: `held`
    AlreadySaved,    // the id's file is saved already, with `held` bytes, as `name`
    PartialsFull,    // every partial that could make room is being written
    NoRoom,          // the rest of the declared size cannot fit above the disk reserve
    ReserveReached,  // the body would leave less than the disk reserve free
    BodyTooLarge,    // the body is over the limit
    BodyMalformed,   // the chunked framing is broken
    BodyBroken,      // the client stopped sending or went away
    Failed,          // the disk failed (`error`): the connection answers 500 and logs why
  };

  // Not explicit: an outcome is named by its kind ({Kind::BadPart}).
  UploadOutcome(Kind kind = Kind::Saved, std::uint64_t held_bytes = 0, std::string saved_name = {})
      : kind(kind), held(held_bytes), name(std::move(saved_name)) {}
  static UploadOutcome failed(std::error_code why) {
    UploadOutcome outcome(Kind::Failed);
    outcome.error = why;
    return outcome;
  }

  Kind kind;
  std::uint64_t held;     // MoreToCome, WrongOffset, AlreadySaved
  std::string name;       // AlreadySaved
  std::error_code error;  // Failed
};

}  // namespace tolvane::detail
