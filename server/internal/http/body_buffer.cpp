#include "server/internal/http/body_buffer.h"

#include <stdexcept>

namespace tolvane::detail {

bool BodyBuffer::grant_due_back() {
  if (!grant_) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now < window_end_) return false;
  if (window_got_ < GRANT_MIN_BYTES) return true;
  window_end_ = now + GRANT_WINDOW;
  window_got_ = 0;
  return false;
}

char* BodyBuffer::lend_writer_blocks() {
  if (!grant_) return nullptr;
  char* blocks = grant_->writer_blocks();
  lent_ = true;
  return blocks;
}

void BodyBuffer::give_back_grant() {
  if (!grant_) return;
  // Freed under a writer still filling them, the blocks would be written to after they went.
  if (lent_) throw std::logic_error("BodyBuffer: the writer blocks are still lent");
  grant_.reset();
  data_ = nullptr;
  size_ = 0;
  last_full_ = false;
}

char* BodyBuffer::data() {
  // With the blocks on loan the grant stays until they are back: the reader asks for them.
  if (!lent_ && grant_due_back()) give_back_grant();
  if (!data_) {
    small_ = std::make_unique_for_overwrite<char[]>(SMALL_SIZE);
    data_ = small_.get();
    size_ = SMALL_SIZE;
  } else if (last_full_ && !grant_) {
    if ((grant_ = LargeBufferGrant::take(budget_))) {
      small_.reset();
      data_ = grant_->read_buffer();
      size_ = LargeBufferGrant::READ_SIZE;
      window_end_ = std::chrono::steady_clock::now() + GRANT_WINDOW;
      window_got_ = 0;
    }
  }
  last_full_ = false;
  return data_;
}

}  // namespace tolvane::detail
