/*
 * Chooses the memory for each body read, moving between a small allocation and a budgeted grant
 * according to how full the last read was and how much the current window brought.
 */
#include "server/internal/http/body_buffer.h"

namespace tolvane::detail {

void BodyBuffer::give_back_grant() {
  if (!grant_) return;
  // The hook runs while the blocks still exist; if it throws, the grant stays held.
  if (on_release_) on_release_();
  grant_.reset();
  data_ = nullptr;
  size_ = 0;
  last_full_ = false;
}

char* BodyBuffer::data() {
  if (grant_) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= window_end_) {
      if (window_got_ < GRANT_MIN_BYTES) {
        give_back_grant();
      } else {
        window_end_ = now + GRANT_WINDOW;
        window_got_ = 0;
      }
    }
  }
  // give_back_grant() nulls data_, so a slow window lands here and the same call cannot take a new
  // grant.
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
