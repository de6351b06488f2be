// Group commit: a caller is answered only by a flush that began after it asked, callers that
// ask during a flush share the next one, and a failed flush fails exactly the callers it was to
// answer.
#include "server/internal/upload/group_sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tolvane::detail {
namespace {

// A flush that waits until the test lets it end, and returns the error the test chose.
class GatedFlush {
 public:
  int run() {
    std::unique_lock lock(mutex_);
    const int mine = ++started_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_ >= mine; });
    const auto index = static_cast<std::size_t>(mine - 1);
    return index < errors_.size() ? errors_[index] : 0;
  }
  void wait_started(int n) {
    std::unique_lock lock(mutex_);
    ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(10), [&] { return started_ >= n; }));
  }
  void release_one() {
    std::lock_guard lock(mutex_);
    ++released_;
    changed_.notify_all();
  }
  void fail_flush(int n, int error) {
    std::lock_guard lock(mutex_);
    errors_.resize(static_cast<std::size_t>(n), 0);
    errors_[static_cast<std::size_t>(n - 1)] = error;
  }
  int started() {
    std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int started_ = 0;
  int released_ = 0;
  std::vector<int> errors_;
};

// Waits until `count` reaches `n`, for at most ten seconds.
bool wait_for(const std::atomic<int>& count, int n) {
  for (int i = 0; i < 1000 && count.load() < n; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return count.load() >= n;
}

TEST(GroupSync, CallersDuringAFlushWaitForTheNextAndShareIt) {
  GatedFlush gate;
  GroupSync sync([&] { return gate.run(); });
  std::atomic<int> answered{0};
  std::thread first([&] {
    sync.sync();
    ++answered;
  });
  gate.wait_started(1);
  // Four more ask while the first flush runs: it began before they asked, so it answers none.
  std::vector<std::thread> later;
  for (int i = 0; i < 4; ++i)
    later.emplace_back([&] {
      sync.sync();
      ++answered;
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let them reach the wait
  gate.release_one();
  ASSERT_TRUE(wait_for(answered, 1));
  gate.wait_started(2);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(answered.load(), 1);  // the four wait for the flush that began after them
  gate.release_one();
  first.join();
  for (auto& t : later) t.join();
  EXPECT_EQ(answered.load(), 5);
  EXPECT_EQ(gate.started(), 2);  // one flush for the four
  EXPECT_EQ(sync.flushes(), 2u);
}

TEST(GroupSync, AFailedFlushFailsItsCallersAndTheNextCallerGetsAFreshOne) {
  GatedFlush gate;
  gate.fail_flush(1, EIO);
  GroupSync sync([&] { return gate.run(); });
  std::atomic<int> failed{0};
  std::thread first([&] {
    try {
      sync.sync();
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code().value(), EIO);
      ++failed;
    }
  });
  gate.wait_started(1);
  gate.release_one();
  first.join();
  EXPECT_EQ(failed.load(), 1);
  gate.release_one();  // the second flush ends well
  EXPECT_NO_THROW(sync.sync());
  EXPECT_EQ(sync.flushes(), 2u);
}

}  // namespace
}  // namespace tolvane::detail
