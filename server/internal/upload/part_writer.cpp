/*
 * Sends a part's bytes through an UploadWriter while the body buffer lends blocks for one, and
 * straight to the file through the reserve keeper otherwise.
 */
#include "server/internal/upload/part_writer.h"

namespace tolvane::detail {

PartWriter::PartWriter(ReceivedFile& file, BodyBuffer& body_buffer, ReserveKeeper& reserve)
    : file_(file), body_buffer_(body_buffer), reserve_(reserve) {}

PartWriter::~PartWriter() {
  if (!writer_) return;
  // The writer works in the lent blocks, so it must be gone before they are given back.
  writer_.reset();
  body_buffer_.return_writer_blocks();
}

WriteResult PartWriter::write(std::string_view data) {
  if (!writer_) {
    if (char* blocks = body_buffer_.lend_writer_blocks()) writer_.emplace(file_, blocks, &reserve_);
  }
  if (writer_) return writer_->append(data);
  return reserve_.write(file_, data);
}

WriteResult PartWriter::stop_thread() {
  if (!writer_) return {};
  const WriteResult result = writer_->finish();
  writer_.reset();
  body_buffer_.return_writer_blocks();
  return result;
}

}  // namespace tolvane::detail
