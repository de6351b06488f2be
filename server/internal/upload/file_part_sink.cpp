#include "server/internal/upload/file_part_sink.h"

#include <charconv>
#include <chrono>
#include <cstdint>

#include "server/internal/upload/file_naming.h"
#include "server/internal/upload/modified_time.h"
#include "server/internal/upload/upload_answers.h"

namespace tolvane::detail {

namespace {

// The longest value a field may have: 20 digits, or an id.
constexpr std::size_t MAX_FIELD_BYTES = 40;

// A field's decimal number; nothing when it is empty, not decimal digits or too large.
std::optional<std::uint64_t> parse_number(const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

FilePartSink::FilePartSink(const UploadServices& services, BodyBuffer& body_buffer,
                           std::uint32_t client, int socket,
                           std::optional<std::uint64_t> body_length)
    : services_(services),
      body_buffer_(body_buffer),
      client_(client),
      socket_(socket),
      body_length_(body_length) {
  // A slow body gives its grant back: the writer stops first, the file goes on here.
  body_buffer_.on_release([this] { stop_writer(); });
}

FilePartSink::~FilePartSink() {
  body_buffer_.on_release({});
  abandon(/*keep=*/true);
}

void FilePartSink::stop_writer() {
  if (writer_) writer_->finish();  // its failures, a reached reserve among them, show here
  writer_.reset();
}

std::string* FilePartSink::field_for(std::string_view name) {
  if (name == MODIFIED_TIME_FIELD) return &fields_.modified_time;
  if (name == UPLOAD_ID_FIELD) return &fields_.upload_id;
  if (name == SIZE_FIELD) return &fields_.size;
  if (name == OFFSET_FIELD) return &fields_.offset;
  if (name == END_FIELD) return &fields_.end;
  return nullptr;
}

bool FilePartSink::on_part_begin(const PartInfo& part) {
  if (!part.filename) {
    field_ = field_for(part.name);
    if (field_ != nullptr && !field_->empty()) field_ = nullptr;  // the first one counts
    return field_ != nullptr;
  }
  if (part.name != "file") return false;
  begin_file(part.filename->empty() ? std::string("upload") : *part.filename);
  return true;
}

void FilePartSink::on_part_data(std::string_view data) {
  if (field_ != nullptr) {
    // Kept one byte past the longest valid value, so an overlong one stays invalid.
    if (field_->size() <= MAX_FIELD_BYTES)
      field_->append(data.substr(0, MAX_FIELD_BYTES + 1 - field_->size()));
    return;
  }
  if (end_) {
    if (data.size() > *end_ - received_) {
      end_partial(PartialUploads::End::Refused);
      throw UploadRefused(http::status::bad_request);  // more bytes than the part declared
    }
    received_ += data.size();
    progress_->moved(received_);  // so a live link is never taken for dead
  }
  write_file_data(data);
  live_.add(data.size());
}

void FilePartSink::on_part_end() {
  if (field_ != nullptr) {
    field_ = nullptr;
    return;
  }
  finish_file();
}

void FilePartSink::begin_file(const std::string& filename) {
  filename_ = filename;
  more_to_come_.reset();
  if (fields_.upload_id.empty()) {
    file_.emplace(services_.received_folder);
    const auto size = parse_number(fields_.size);
    live_ = services_.events.live().begin(TransferDirection::Upload, reduce_file_name(filename_),
                                          size ? *size : body_length_.value_or(0));
  } else {
    begin_partial();
    live_ = services_.events.live().begin(TransferDirection::Upload, reduce_file_name(filename_),
                                          size_, received_);
  }
  // A live upload that meets the reserve takes the room of idle partials first.
  file_->keep_reserve(
      services_.disk_reserve,
      [&partials = services_.partials](std::uint64_t bytes) { return partials.reclaim(bytes); });
}

void FilePartSink::begin_partial() {
  const auto size = parse_number(fields_.size);
  const auto offset =
      fields_.offset.empty() ? std::optional<std::uint64_t>(0) : parse_number(fields_.offset);
  const auto end = fields_.end.empty() ? size : parse_number(fields_.end);
  if (!is_upload_id(fields_.upload_id) || !size || !offset || !end || *end < *offset ||
      *end > *size)
    throw UploadRefused(http::status::bad_request);
  const PartialUploads::Start start =
      services_.partials.begin(fields_.upload_id, *size, *offset, client_, socket_);
  using Refusal = PartialUploads::Refusal;
  switch (start.refusal) {
    case Refusal::None:
      break;
    case Refusal::WrongOffset:
    case Refusal::Busy:
      throw UploadRefused(http::status::conflict, held_json(start.held, false));
    case Refusal::Finished:
      throw UploadRefused(http::status::conflict, held_json(start.held, true, start.saved_name));
    case Refusal::WrongSize:
      throw UploadRefused(http::status::bad_request);
    case Refusal::Full:
      throw UploadRefused(http::status::service_unavailable);
    case Refusal::NoRoom:
      throw UploadRefused(http::status::insufficient_storage);
  }
  id_ = fields_.upload_id;
  size_ = *size;
  end_ = *end;
  received_ = *offset;
  progress_ = start.progress;
  try {
    file_.emplace(services_.received_folder, ReceivedFile::Partial{start.name});
  } catch (...) {
    end_partial(PartialUploads::End::Kept);
    throw;
  }
}

void FilePartSink::write_file_data(std::string_view data) {
  if (!writer_) {
    if (char* blocks = body_buffer_.writer_blocks()) writer_.emplace(*file_, blocks);
  }
  if (writer_)
    writer_->append(data);
  else
    file_->write(data);
}

void FilePartSink::finish_file() {
  stop_writer();
  if (!end_ || file_->size() == size_) {
    if (end_ && *end_ != size_) {  // the whole file in, yet the part said it ends earlier
      end_partial(PartialUploads::End::Refused);
      throw UploadRefused(http::status::bad_request);
    }
    return commit();
  }
  if (file_->size() != *end_) {
    end_partial(PartialUploads::End::Refused);
    throw UploadRefused(http::status::bad_request);  // fewer bytes than the part declared
  }
  // More to come in a later request: what is held is made durable before it is told.
  const std::uint64_t held = file_->sync();
  end_partial(PartialUploads::End::Kept);
  more_to_come_ = held;
}

void FilePartSink::commit() {
  // The phone's last-modified time goes on the file before it gets its name, so the file
  // never shows under its name with the time of arrival; a missing or unusable value keeps
  // that time.
  if (auto when = parse_modified_time(fields_.modified_time, std::chrono::system_clock::now()))
    file_->set_modified_time(*when);
  ReceivedFile::Saved saved = file_->commit(reduce_file_name(filename_));
  if (end_) {
    services_.partials.finish(id_, {saved.size, saved.name});
    forget_partial();
  }
  live_.reset();
  file_.reset();
  fields_ = {};
  ++saved_;
  services_.events.put({TransferDirection::Upload, saved.name, saved.size, saved.path.string()});
}

void FilePartSink::end_partial(PartialUploads::End how) {
  live_.reset();
  if (!end_) return;
  if (writer_) {
    // What the writer holds is on its way to the partial too: cut off, it is resumed from
    // there; refused, the partials trim it back to what the phone was told.
    try {
      writer_->finish();
    } catch (...) {
      // the partial keeps what reached it
    }
  }
  writer_.reset();
  file_.reset();
  services_.partials.end(id_, how);
  forget_partial();
}

void FilePartSink::forget_partial() {
  end_.reset();
  id_.clear();
  progress_.reset();
  fields_ = {};
}

void FilePartSink::abandon(bool keep) {
  end_partial(keep ? PartialUploads::End::Kept : PartialUploads::End::Refused);
}

}  // namespace tolvane::detail
