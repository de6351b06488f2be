#include "server/internal/http/large_buffer_grant.h"

#include <new>

namespace tolvane::detail {

std::unique_ptr<LargeBufferGrant> LargeBufferGrant::take(LargeBufferBudget& budget) {
  if (!budget.try_take()) return nullptr;
  try {
    return std::unique_ptr<LargeBufferGrant>(new LargeBufferGrant(budget));
  } catch (...) {
    budget.give_back();
    throw;
  }
}

LargeBufferGrant::LargeBufferGrant(LargeBufferBudget& budget)
    : budget_(budget), read_(std::make_unique_for_overwrite<char[]>(READ_SIZE)) {}

LargeBufferGrant::~LargeBufferGrant() { budget_.give_back(); }

char* LargeBufferGrant::writer_blocks() {
  if (!writer_) {
    // Pages count only once they are written, so a small upload costs little of it.
    writer_.reset(static_cast<char*>(std::aligned_alloc(WRITER_ALIGNMENT, WRITER_SIZE)));
    if (!writer_) throw std::bad_alloc();
  }
  return writer_.get();
}

}  // namespace tolvane::detail
