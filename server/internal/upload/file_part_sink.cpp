#include "server/internal/upload/file_part_sink.h"

#include <chrono>
#include <cstdint>
#include <system_error>

#include "server/internal/upload/file_naming.h"
#include "server/internal/upload/modified_time.h"

namespace tolvane::detail {

namespace {

// The longest value a field may have: 20 digits, or an id.
constexpr std::size_t MAX_FIELD_BYTES = 40;

}  // namespace

FilePartSink::FilePartSink(const UploadServices& services, BodyBuffer& body_buffer,
                           ReserveKeeper& reserve, std::uint32_t client, int socket,
                           std::optional<std::uint64_t> body_length)
    : services_(services),
      body_buffer_(body_buffer),
      reserve_(reserve),
      client_(client),
      socket_(socket),
      body_length_(body_length),
      resumable_(services.partials) {}

FilePartSink::~FilePartSink() { abandon(/*keep=*/true); }

void FilePartSink::stop(UploadOutcome outcome) {
  if (!stopped_) stopped_ = std::move(outcome);
}

void FilePartSink::stop(const WriteResult& failure) {
  if (failure.kind == WriteResult::Kind::ReserveReached)
    stop(UploadOutcome{UploadOutcome::Kind::ReserveReached});
  else
    stop(UploadOutcome::failed(failure.error));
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
  if (stopped_) return false;
  if (!part.filename) {
    field_ = field_for(part.name);
    if (field_ != nullptr && !field_->empty()) field_ = nullptr;  // the first one counts
    return field_ != nullptr;
  }
  if (part.name != "file") return false;
  try {
    begin_file(part.filename->empty() ? std::string("upload") : *part.filename);
  } catch (const std::system_error& e) {
    stop(WriteResult::failed(e.code()));
  }
  return !stopped_;
}

void FilePartSink::on_part_data(std::string_view data) {
  if (stopped_) return;
  if (field_ != nullptr) {
    // Kept one byte past the longest valid value, so an overlong one stays invalid.
    if (field_->size() <= MAX_FIELD_BYTES)
      field_->append(data.substr(0, MAX_FIELD_BYTES + 1 - field_->size()));
    return;
  }
  if (resumable_.live() && !resumable_.arrive(data.size())) {
    end_partial(PartialUploads::End::Refused);
    return stop(UploadOutcome{UploadOutcome::Kind::BadPart});  // more bytes than declared
  }
  write_file_data(data);
}

void FilePartSink::on_part_end() {
  if (stopped_) return;
  if (field_ != nullptr) {
    field_ = nullptr;
    return;
  }
  try {
    finish_file();
  } catch (const std::system_error& e) {
    stop(WriteResult::failed(e.code()));
  }
}

void FilePartSink::begin_file(const std::string& filename) {
  filename_ = filename;
  more_to_come_.reset();
  if (fields_.upload_id.empty()) {
    file_.emplace(services_.received_folder);
    const auto size = parse_field_number(fields_.size);
    live_ = services_.events.live().begin(TransferDirection::Upload, reduce_file_name(filename_),
                                          size ? *size : body_length_.value_or(0));
  } else {
    if (!begin_partial()) return;
    live_ = services_.events.live().begin(TransferDirection::Upload, reduce_file_name(filename_),
                                          resumable_.size(), resumable_.received());
  }
  writer_.emplace(*file_, body_buffer_, reserve_);
}

bool FilePartSink::begin_partial() {
  if (auto refused = resumable_.begin(
          {fields_.upload_id, fields_.size, fields_.offset, fields_.end}, client_, socket_)) {
    stop(std::move(*refused));
    return false;
  }
  try {
    file_.emplace(services_.received_folder, ReceivedFile::Partial{resumable_.partial_name()});
  } catch (...) {
    end_partial(PartialUploads::End::Kept);
    throw;
  }
  return true;
}

void FilePartSink::write_file_data(std::string_view data) {
  if (const WriteResult written = writer_->write(data); !written.ok()) return stop(written);
  live_.add(data.size());
}

bool FilePartSink::return_writer_blocks() {
  if (!writer_) return true;
  if (const WriteResult written = writer_->stop_thread(); !written.ok()) stop(written);
  return !stopped_;
}

void FilePartSink::finish_file() {
  if (const WriteResult written = writer_->stop_thread(); !written.ok()) return stop(written);
  if (!resumable_.live()) return commit();
  switch (resumable_.ending(file_->size())) {
    case ResumablePart::Ending::Complete:
      return commit();
    case ResumablePart::Ending::WrongLength:
      end_partial(PartialUploads::End::Refused);
      return stop(UploadOutcome{UploadOutcome::Kind::BadPart});
    case ResumablePart::Ending::MoreToCome:
      break;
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
  if (resumable_.live()) resumable_.finish({saved.size, saved.name});
  live_.reset();
  writer_.reset();
  file_.reset();
  fields_ = {};
  ++saved_;
  services_.events.put({TransferDirection::Upload, saved.name, saved.size, saved.path.string()});
}

void FilePartSink::end_partial(PartialUploads::End how) {
  live_.reset();
  if (!resumable_.live()) return;
  // What the writer holds is on its way to the partial too: cut off, it is resumed from
  // there; refused, the partials trim it back to what the phone was told. A failure of it
  // leaves the partial with what reached it.
  if (writer_) writer_->stop_thread();
  writer_.reset();
  file_.reset();
  resumable_.end(how);
  fields_ = {};
}

void FilePartSink::abandon(bool keep) {
  end_partial(keep ? PartialUploads::End::Kept : PartialUploads::End::Refused);
}

UploadOutcome FilePartSink::finished() const {
  if (more_to_come_) return {UploadOutcome::Kind::MoreToCome, *more_to_come_};
  if (saved_ == 0) return {UploadOutcome::Kind::NothingSaved};
  return {UploadOutcome::Kind::Saved};
}

}  // namespace tolvane::detail
