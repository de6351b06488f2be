#include "server/internal/upload/upload_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/mutex_lock.h"
#include "server/internal/upload/stream_copy.h"

namespace tolvane::detail {

UploadWriter::UploadWriter(ReceivedFile& file, char* memory, bool allow_direct)
    : file_(file),
      unaligned_head_(static_cast<std::size_t>((ALIGNMENT - file.size() % ALIGNMENT) % ALIGNMENT)),
      allow_direct_(allow_direct) {
  for (std::size_t i = 0; i < BLOCK_COUNT; ++i) {
    blocks_[i].bytes = memory + i * BLOCK_SIZE;
    free_.push_back(&blocks_[i]);
  }
}

UploadWriter::~UploadWriter() { stop(); }

void UploadWriter::stop() {
  if (!thread_.joinable()) return;
  {
    MutexLock lock(mutex_);
    stopping_ = true;
    full_.clear();  // a failed or abandoned upload: what is queued is not written
  }
  changed_.notify_all();
  thread_.join();
}

UploadWriter::Block* UploadWriter::take_free_block() {
  MutexLock lock(mutex_);
  changed_.wait(lock, [this]() REQUIRES(mutex_) { return !free_.empty() || error_; });
  if (error_) std::rethrow_exception(error_);
  Block* block = free_.back();
  free_.pop_back();
  return block;
}

void UploadWriter::hand_off(Block* block) {
  stream_copy_done();
  if (!thread_.joinable()) {
    // Whole blocks from an aligned offset are aligned; only the last one may need the page cache.
    direct_ = allow_direct_ && file_.set_direct_io(true);
    thread_ = std::thread([this] { run(); });
  }
  {
    MutexLock lock(mutex_);
    full_.push_back(block);
  }
  changed_.notify_all();
}

void UploadWriter::append(std::string_view data) {
  if (unaligned_head_ > 0 && !data.empty()) {
    const std::size_t n = std::min(unaligned_head_, data.size());
    file_.write(data.substr(0, n));
    unaligned_head_ -= n;
    data.remove_prefix(n);
  }
  while (!data.empty()) {
    if (current_ == nullptr) current_ = take_free_block();
    const std::size_t n = std::min(data.size(), BLOCK_SIZE - current_->size);
    stream_copy(current_->bytes + current_->size, data.data(), n);
    current_->size += n;
    data.remove_prefix(n);
    if (current_->size == BLOCK_SIZE) {
      hand_off(current_);
      current_ = nullptr;
    }
  }
}

void UploadWriter::finish() {
  if (!thread_.joinable()) {
    // Never a whole block: one ordinary write here.
    if (current_ != nullptr && current_->size > 0) write_block(*current_);
    current_ = nullptr;
    return;
  }
  {
    MutexLock lock(mutex_);
    stream_copy_done();
    if (current_ != nullptr && current_->size > 0 && !error_) full_.push_back(current_);
    current_ = nullptr;
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  MutexLock lock(mutex_);
  if (error_) std::rethrow_exception(error_);
}

void UploadWriter::run() {
  for (;;) {
    Block* block = nullptr;
    bool failed = false;
    {
      MutexLock lock(mutex_);
      changed_.wait(lock, [this]() REQUIRES(mutex_) { return !full_.empty() || stopping_; });
      if (full_.empty()) return;
      block = full_.front();
      full_.pop_front();
      failed = static_cast<bool>(error_);
    }
    std::exception_ptr error;
    if (!failed) {
      try {
        write_block(*block);
      } catch (...) {
        error = std::current_exception();
      }
    }
    block->size = 0;
    {
      MutexLock lock(mutex_);
      if (error && !error_) error_ = error;
      free_.push_back(block);
    }
    changed_.notify_all();
  }
}

void UploadWriter::write_block(const Block& block) {
  std::string_view bytes(block.bytes, block.size);
  if (direct_) {
    const std::size_t aligned = bytes.size() - bytes.size() % ALIGNMENT;
    const std::uint64_t before = file_.size();
    try {
      file_.write(bytes.substr(0, aligned));
      bytes.remove_prefix(aligned);
      direct_bytes_ += aligned;
    } catch (const std::system_error& e) {
      // A file system that takes the flag but not the write: the page cache it is.
      if (e.code() != std::errc::invalid_argument || file_.size() != before) throw;
      direct_ = false;
      if (!file_.set_direct_io(false)) throw;
    }
    if (!bytes.empty()) {
      // The last, partial block: its tail cannot go out with O_DIRECT.
      direct_ = false;
      if (!file_.set_direct_io(false))
        throw std::system_error(errno, std::system_category(), "clear O_DIRECT");
    }
  }
  if (!bytes.empty()) file_.write(bytes);
}

}  // namespace tolvane::detail
