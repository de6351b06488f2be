/*
 * Checks a bounded queue that worker threads fill with put and one reader empties with take_batch.
 * Each test event is told apart by its name alone, so comparing names shows both the order and
 * what was lost. A take empties the queue even when its limit leaves events out. Those, and the
 * ones dropped at capacity, add up in not_shown, which starts again after the take.
 */
#include "server/transfer_events.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tolvane::test {
namespace {

// No queue can hold this many events, so a take with this limit leaves none out.
constexpr std::size_t ALL = std::numeric_limits<std::size_t>::max();

TransferEvent event(std::string name) { return {TransferDirection::Upload, name, 1, "/r/" + name}; }

std::vector<std::string> names(const TransferEvents::Batch& batch) {
  std::vector<std::string> out;
  for (const auto& e : batch.events) out.push_back(e.name);
  return out;
}

TEST(TransferEvents, ComeOutOldestFirstAndEachOnce) {
  TransferEvents events;
  EXPECT_TRUE(events.take_batch(ALL).events.empty());  // empty stays empty
  EXPECT_TRUE(events.take_batch(ALL).events.empty());

  events.put(event("a"));
  events.put(event("b"));
  events.put(event("c"));
  auto batch = events.take_batch(ALL);
  EXPECT_EQ(names(batch), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(batch.not_shown, 0u);
  EXPECT_TRUE(events.take_batch(ALL).events.empty());
}

TEST(TransferEvents, FullQueueDropsOldestAndCounts) {
  TransferEvents events(3);
  for (const char* name : {"1", "2", "3", "4", "5"}) events.put(event(name));
  auto batch = events.take_batch(ALL);
  EXPECT_EQ(batch.not_shown, 2u);
  EXPECT_EQ(names(batch), (std::vector<std::string>{"3", "4", "5"}));
  EXPECT_TRUE(events.take_batch(ALL).events.empty());
  EXPECT_THROW(TransferEvents(0), std::invalid_argument);
}

TEST(TransferEvents, BatchKeepsTheNewestAndCountsTheRest) {
  TransferEvents events(4);
  for (const char* name : {"1", "2", "3", "4", "5", "6"}) events.put(event(name));
  auto batch = events.take_batch(3);  // "1" and "2" were dropped, "3" is left out
  ASSERT_EQ(batch.events.size(), 3u);
  EXPECT_EQ(batch.events[0].name, "4");
  EXPECT_EQ(batch.events[2].name, "6");
  // Two events fell out at capacity 4 and one was over the batch limit of 3: 2 + 1 = 3.
  EXPECT_EQ(batch.not_shown, 3u);
  EXPECT_TRUE(events.take_batch(ALL).events.empty());

  events.put(event("7"));
  batch = events.take_batch(3);  // the count starts again
  ASSERT_EQ(batch.events.size(), 1u);
  EXPECT_EQ(batch.not_shown, 0u);
  EXPECT_TRUE(events.take_batch(3).events.empty());
}

// Workers put while the GUI thread takes: nothing is lost, torn or taken twice.
TEST(TransferEventsConcurrency, PutsAndTakesAreAtomic) {
  constexpr int WORKERS = 8, PER_WORKER = 500, TAKES = 200;
  // Room for all 4000 events: even if no take ran before the workers finished, nothing would be
  // dropped, so not_shown must stay 0.
  TransferEvents events(WORKERS * PER_WORKER);
  std::vector<std::thread> threads;
  for (int w = 0; w < WORKERS; ++w) {
    threads.emplace_back([&events, w] {
      for (int i = 0; i < PER_WORKER; ++i)
        events.put(event(std::to_string(w) + ":" + std::to_string(i)));
    });
  }
  std::set<std::string> taken;
  // Starts at -1 so that a worker's first event, index 0, passes the greater-than check in drain.
  std::vector<int> last_seen(WORKERS, -1);
  std::uint64_t not_shown = 0;
  auto drain = [&] {
    auto batch = events.take_batch(ALL);
    not_shown += batch.not_shown;
    for (const auto& e : batch.events) {
      EXPECT_TRUE(taken.insert(e.name).second) << e.name;
      auto colon = e.name.find(':');
      int w = std::stoi(e.name.substr(0, colon)), i = std::stoi(e.name.substr(colon + 1));
      EXPECT_GT(i, last_seen[static_cast<std::size_t>(w)]);  // each worker's events in order
      last_seen[static_cast<std::size_t>(w)] = i;
    }
  };
  for (int k = 0; k < TAKES; ++k) drain();
  for (auto& t : threads) t.join();
  // The takes above may finish before the workers do. Only a take after the joins is sure to
  // collect what is left.
  drain();
  EXPECT_EQ(taken.size(), static_cast<std::size_t>(WORKERS * PER_WORKER));
  EXPECT_EQ(not_shown, 0u);
}

}  // namespace
}  // namespace tolvane::test
