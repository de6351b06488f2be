// Must not compile under clang's -Wthread-safety: one member read without its mutex, one
// helper called without the lock it needs. The rest is the pattern the server uses and must
// pass, so a failure here is the two faults and nothing else.
#include "core/condition_variable.h"
#include "core/mutex.h"
#include "core/mutex_lock.h"

namespace {

class Counter {
 public:
  void add() {
    tolvane::MutexLock lock(mutex_);
    bump();
    changed_.notify_all();
  }
  void wait_for_one() {
    tolvane::MutexLock lock(mutex_);
    changed_.wait(lock, [this]() REQUIRES(mutex_) { return count_ > 0; });
    lock.unlock();
    lock.lock();
    bump();
  }
  int unguarded() const { return count_; }  // fault: read without mutex_
  void unlocked_bump() {
    tolvane::MutexLock lock(mutex_);
    lock.unlock();
    bump();  // fault: mutex_ let go
  }

 private:
  void bump() REQUIRES(mutex_) { ++count_; }

  mutable tolvane::Mutex mutex_;
  tolvane::ConditionVariable changed_;
  int count_ GUARDED_BY(mutex_) = 0;
};

}  // namespace

int main() {
  Counter counter;
  counter.add();
  counter.wait_for_one();
  counter.unlocked_bump();
  return counter.unguarded();
}
