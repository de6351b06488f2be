#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/internal/upload/finished_uploads.h"
#include "server/internal/upload/partial_uploads.h"
#include "server/internal/upload/upload_outcome.h"

namespace tolvane::detail {

// The form fields that go before a file part and make it resumable.
inline constexpr std::string_view UPLOAD_ID_FIELD = "uploadId";  // 32 hex digits: resumable
inline constexpr std::string_view SIZE_FIELD = "size";           // the whole file's bytes
inline constexpr std::string_view OFFSET_FIELD = "offset";       // where this part's bytes start
inline constexpr std::string_view END_FIELD = "end";  // where they end; the size if absent

// A field's decimal number; nothing when it is empty, not decimal digits or too large.
std::optional<std::uint64_t> parse_field_number(std::string_view text);

// The bookkeeping of one request's file part that carries an upload id: what its fields
// declare, where its bytes have got to, and how the request ends with the partials
// (partial_uploads.h). It writes nothing; the part's file is the partial named partial_name().
// One thread.
class ResumablePart {
 public:
  struct Fields {
    std::string_view upload_id, size, offset, end;  // as sent; "" when absent
  };

  explicit ResumablePart(PartialUploads& partials) : partials_(partials) {}
  ResumablePart(const ResumablePart&) = delete;
  ResumablePart& operator=(const ResumablePart&) = delete;

  // Begins a part arriving on the socket `socket` from the IPv4 address `client`: nothing when
  // it goes on, live() from now, else why it is refused.
  std::optional<UploadOutcome> begin(const Fields& fields, std::uint32_t client, int socket);

  // A part is begun and not yet ended.
  bool live() const { return end_.has_value(); }
  const std::string& partial_name() const { return partial_name_; }
  std::uint64_t size() const { return size_; }
  // The offset this request's bytes have reached.
  std::uint64_t received() const { return received_; }

  // Counts `bytes` more of the part as they arrive, so that a live link is never taken for
  // dead; false, counting nothing, when they would pass the part's declared end.
  bool arrive(std::size_t bytes);

  // How a part that ended with `file_size` bytes in its partial stands: the whole file is in,
  // the rest comes in a later request, or its bytes are not the ones it declared.
  enum class Ending { Complete, MoreToCome, WrongLength };
  Ending ending(std::uint64_t file_size) const;

  // Ends the request on the partials (kept for a resume, or refused) and forgets the part.
  void end(PartialUploads::End how);
  // The part's file is saved as `saved`: the partials remember it durably; the part is forgotten.
  void finish(const FinishedUploads::Record& saved);

 private:
  void forget();

  PartialUploads& partials_;
  std::string id_;
  std::string partial_name_;
  std::uint64_t size_ = 0;
  std::optional<std::uint64_t> end_;  // where this request's bytes must end; set while live
  std::uint64_t received_ = 0;
  std::shared_ptr<PartialUploads::Progress> progress_;  // received_, for the partials
};

}  // namespace tolvane::detail
