/*
 * Cycles a fixed set of blocks between two threads: append() fills a block from free_, hand_off()
 * queues it on full_, and run() writes it to the file and puts it back on free_. mutex_ guards
 * both lists, error_ and stopping_, and changed_ wakes whichever side is waiting. Block contents
 * are used without the lock, since a block belongs to the thread that took it off a list. finish()
 * comes after the last append(); it or the destructor joins the thread.
 */
#include "server/internal/upload/upload_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/mutex_lock.h"
#include "server/internal/upload/stream_copy.h"

namespace tolvane::detail {

UploadWriter::UploadWriter(ReceivedFile& file, char* memory, ReserveKeeper* reserve,
                           bool allow_direct)
    : file_(file),
      reserve_(reserve),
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
  changed_.wait(lock, [this]() REQUIRES(mutex_) { return !free_.empty() || !error_.ok(); });
  // Tested before the list is used, so a failed writer takes no more data even when a block is
  // free.
  if (!error_.ok()) return nullptr;
  Block* block = free_.back();
  free_.pop_back();
  return block;
}

void UploadWriter::hand_off(Block* block) {
  // Must come before the block is queued: non-temporal stores are weakly ordered, and the writer
  // thread may read the block as soon as it is on full_.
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

WriteResult UploadWriter::append(std::string_view data) {
  if (unaligned_head_ > 0 && !data.empty()) {
    const std::size_t n = std::min(unaligned_head_, data.size());
    // The writer thread cannot be running yet, because no byte enters a block until the head is
    // used up. A short piece only shrinks the head: 1000 bytes against 3192 leave 2192 for the
    // next call.
    if (WriteResult head = write(data.substr(0, n)); !head.ok()) return head;
    unaligned_head_ -= n;
    data.remove_prefix(n);
  }
  while (!data.empty()) {
    if (current_ == nullptr && (current_ = take_free_block()) == nullptr) {
      MutexLock lock(mutex_);
      return error_;
    }
    const std::size_t n = std::min(data.size(), BLOCK_SIZE - current_->size);
    stream_copy(current_->bytes + current_->size, data.data(), n);
    current_->size += n;
    data.remove_prefix(n);
    if (current_->size == BLOCK_SIZE) {
      hand_off(current_);
      current_ = nullptr;
    }
  }
  // A failure the writer thread met meanwhile shows at the next append() or at finish().
  return {};
}

WriteResult UploadWriter::finish() {
  if (!thread_.joinable()) {
    // Never a whole block: one ordinary write here.
    WriteResult result;
    if (current_ != nullptr && current_->size > 0) result = write_block(*current_);
    current_ = nullptr;
    return result;
  }
  {
    MutexLock lock(mutex_);
    stream_copy_done();
    if (current_ != nullptr && current_->size > 0 && error_.ok()) full_.push_back(current_);
    current_ = nullptr;
    // Unlike stop(), this leaves full_ as it is, and run() returns only once that is empty, so the
    // queued blocks still get written.
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  MutexLock lock(mutex_);
  return error_;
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
      // Blocks queued behind a failed one are still taken and recycled but not written, so nothing
      // lands after a gap.
      failed = !error_.ok();
    }
    WriteResult result;
    if (!failed) result = write_block(*block);
    // append() fills from size onwards, so it must be 0 before the block is back on free_.
    block->size = 0;
    {
      MutexLock lock(mutex_);
      if (!result.ok() && error_.ok()) error_ = result;
      free_.push_back(block);
    }
    changed_.notify_all();
  }
}

WriteResult UploadWriter::write(std::string_view bytes) {
  if (reserve_ != nullptr) return reserve_->write(file_, bytes);
  try {
    file_.write(bytes);
  } catch (const std::system_error& e) {
    return WriteResult::failed(e.code());
  }
  return {};
}

WriteResult UploadWriter::write_block(const Block& block) {
  std::string_view bytes(block.bytes, block.size);
  if (direct_) {
    // A last block of 10000 bytes sends 8192 directly and leaves 1808 for the page cache.
    const std::size_t aligned = bytes.size() - bytes.size() % ALIGNMENT;
    // Tells a refused write from a partly done one: only when the size has not moved may the same
    // bytes be written again.
    const std::uint64_t before = file_.size();
    WriteResult result = write(bytes.substr(0, aligned));
    if (result.ok()) {
      bytes.remove_prefix(aligned);
      direct_bytes_ += aligned;
    } else {
      // A file system that takes the flag but not the write: the page cache it is.
      if (result.error != std::errc::invalid_argument || file_.size() != before) return result;
      // bytes is still untrimmed here, so the write at the end covers the whole block, and later
      // blocks skip the direct branch.
      direct_ = false;
      if (!file_.set_direct_io(false)) return result;
    }
    if (!bytes.empty()) {
      // The last, partial block: its tail cannot go out with O_DIRECT.
      direct_ = false;
      if (!file_.set_direct_io(false))
        return WriteResult::failed(std::error_code(errno, std::system_category()));
    }
  }
  if (!bytes.empty()) return write(bytes);
  return {};
}

}  // namespace tolvane::detail
