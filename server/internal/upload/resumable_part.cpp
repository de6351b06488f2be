/*
 * Turns the text fields of one upload part into a live request on its id in PartialUploads, then
 * counts the part's bytes against its declared end. arrive() and ending() dereference end_, so
 * they need a begin() that returned nullopt. end() or finish() releases the id and clears that
 * state.
 */
#include "server/internal/upload/resumable_part.h"

#include <charconv>

namespace tolvane::detail {

// The whole text must be digits: "12a", "-1", " 5" and a value past 64 bits all give nullopt.
std::optional<std::uint64_t> parse_field_number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<UploadOutcome> ResumablePart::begin(const Fields& fields, std::uint32_t client,
                                                  int socket) {
  using Kind = UploadOutcome::Kind;
  const auto size = parse_field_number(fields.size);
  const auto offset =
      fields.offset.empty() ? std::optional<std::uint64_t>(0) : parse_field_number(fields.offset);
  const auto end = fields.end.empty() ? size : parse_field_number(fields.end);
  // Short-circuiting puts the presence tests before the dereferences. What passes has offset <=
  // end <= size, so the subtraction in arrive() cannot wrap.
  if (!is_upload_id(fields.upload_id) || !size || !offset || !end || *end < *offset || *end > *size)
    return UploadOutcome{Kind::BadPart};
  PartialUploads::Start start = partials_.begin(fields.upload_id, *size, *offset, client, socket);
  using Refusal = PartialUploads::Refusal;
  switch (start.refusal) {
    case Refusal::None:
      break;
    case Refusal::WrongOffset:
    case Refusal::Busy:
      return UploadOutcome{Kind::WrongOffset, start.held};
    case Refusal::Finished:
      return UploadOutcome{Kind::AlreadySaved, start.held, std::move(start.saved_name)};
    case Refusal::WrongSize:
      return UploadOutcome{Kind::WrongSize};
    case Refusal::Full:
      return UploadOutcome{Kind::PartialsFull};
    case Refusal::NoRoom:
      return UploadOutcome{Kind::NoRoom};
  }
  // Set only once the id is live, so a refused begin() leaves no state behind.
  id_ = fields.upload_id;
  partial_name_ = std::move(start.name);
  size_ = *size;
  end_ = *end;
  received_ = *offset;
  progress_ = std::move(start.progress);
  return std::nullopt;
}

bool ResumablePart::arrive(std::size_t bytes) {
  // With end 150 and 140 received, 10 bytes pass; 11 are refused and leave the count and progress
  // untouched.
  if (bytes > *end_ - received_) return false;
  received_ += bytes;
  progress_->moved(received_);
  return true;
}

ResumablePart::Ending ResumablePart::ending(std::uint64_t file_size) const {
  // The whole file in, yet the part said it ends earlier; or short of its declared end.
  if (file_size == size_) return *end_ == size_ ? Ending::Complete : Ending::WrongLength;
  // For size 100 and end 60, a file of 60 bytes is MoreToCome and one of 50 is WrongLength.
  return file_size == *end_ ? Ending::MoreToCome : Ending::WrongLength;
}

void ResumablePart::end(PartialUploads::End how) {
  partials_.end(id_, how);
  forget();
}

void ResumablePart::finish(const FinishedUploads::Record& saved) {
  partials_.finish(id_, saved);
  forget();
}

void ResumablePart::forget() {
  end_.reset();
  id_.clear();
  partial_name_.clear();
  progress_.reset();
}

}  // namespace tolvane::detail
