#include "server/transfer_events.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tolvane::test {
namespace {

TransferEvent event(std::string name) {
  return {TransferDirection::Upload, name, 1, "/r/" + name};
}

TEST(TransferState, RegistryKeepsInsertionOrderAndExactTokens) {
  TransferState state;
  EXPECT_TRUE(state.list_shares().empty());

  // Two share actions in a row, the same file twice under fresh tokens.
  state.register_share("b-token", "/home/u/a.txt", "a.txt");
  state.register_share("a-token", "/home/u/b.txt", "b.txt");
  state.register_share("c-token", "/home/u/a.txt", "a.txt");

  auto shares = state.list_shares();
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_EQ(shares[0].first, "b-token");
  EXPECT_EQ(shares[1].first, "a-token");
  EXPECT_EQ(shares[2].first, "c-token");
  EXPECT_EQ(shares[2].second.path, "/home/u/a.txt");

  auto found = state.find_share("a-token");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, "b.txt");
  EXPECT_FALSE(state.find_share("A-TOKEN"));  // letter case counts
  EXPECT_FALSE(state.find_share("a-toke"));
  EXPECT_FALSE(state.find_share("never"));

  // A repeated token neither replaces nor duplicates the entry.
  state.register_share("a-token", "/elsewhere", "x");
  EXPECT_EQ(state.list_shares().size(), 3u);
  EXPECT_EQ(state.find_share("a-token")->path, "/home/u/b.txt");
}

TEST(TransferState, EventsComeOutOldestFirstAndEachOnce) {
  TransferState state;
  EXPECT_FALSE(state.take_transfer_event());  // empty stays empty
  EXPECT_FALSE(state.take_transfer_event());

  state.put_transfer_event(event("a"));
  state.put_transfer_event(event("b"));
  state.put_transfer_event(event("c"));
  for (const char* want : {"a", "b", "c"}) {
    auto got = state.take_transfer_event();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, want);
  }
  EXPECT_FALSE(state.take_transfer_event());
  EXPECT_EQ(state.dropped_events(), 0u);
}

TEST(TransferState, FullQueueDropsOldestAndCounts) {
  TransferState state(3);
  for (const char* name : {"1", "2", "3", "4", "5"}) state.put_transfer_event(event(name));
  EXPECT_EQ(state.dropped_events(), 2u);
  for (const char* want : {"3", "4", "5"}) EXPECT_EQ(state.take_transfer_event()->name, want);
  EXPECT_FALSE(state.take_transfer_event());
  EXPECT_THROW(TransferState(0), std::invalid_argument);
}

TEST(TransferState, BatchKeepsTheNewestAndCountsTheRest) {
  TransferState state(4);
  for (const char* name : {"1", "2", "3", "4", "5", "6"}) state.put_transfer_event(event(name));
  auto batch = state.take_transfer_events(3);  // "1" and "2" were dropped, "3" is left out
  ASSERT_EQ(batch.events.size(), 3u);
  EXPECT_EQ(batch.events[0].name, "4");
  EXPECT_EQ(batch.events[2].name, "6");
  EXPECT_EQ(batch.not_shown, 3u);
  EXPECT_FALSE(state.take_transfer_event());

  state.put_transfer_event(event("7"));
  batch = state.take_transfer_events(3);  // the count starts again
  ASSERT_EQ(batch.events.size(), 1u);
  EXPECT_EQ(batch.not_shown, 0u);
  EXPECT_TRUE(state.take_transfer_events(3).events.empty());
}

// Workers put and list while the GUI thread registers and takes: nothing is lost or torn.
TEST(TransferStateConcurrency, PutsListsAndTakesAreAtomic) {
  constexpr int WORKERS = 8, PER_WORKER = 500, SHARES = 200;
  TransferState state(WORKERS * PER_WORKER);
  std::vector<std::thread> threads;
  for (int w = 0; w < WORKERS; ++w) {
    threads.emplace_back([&state, w] {
      for (int i = 0; i < PER_WORKER; ++i) {
        state.put_transfer_event(event(std::to_string(w) + ":" + std::to_string(i)));
        auto listed = state.list_shares();
        for (std::size_t k = 0; k < listed.size(); ++k)  // never a half-added entry, order kept
          ASSERT_EQ(listed[k].first, "t" + std::to_string(k));
      }
    });
  }
  std::set<std::string> taken;
  std::vector<int> last_seen(WORKERS, -1);
  auto drain = [&] {
    while (auto e = state.take_transfer_event()) {
      EXPECT_TRUE(taken.insert(e->name).second) << e->name;
      auto colon = e->name.find(':');
      int w = std::stoi(e->name.substr(0, colon)), i = std::stoi(e->name.substr(colon + 1));
      EXPECT_GT(i, last_seen[static_cast<std::size_t>(w)]);  // each worker's events in order
      last_seen[static_cast<std::size_t>(w)] = i;
    }
  };
  for (int k = 0; k < SHARES; ++k) {
    state.register_share("t" + std::to_string(k), "/p", "n");
    drain();
  }
  for (auto& t : threads) t.join();
  drain();
  EXPECT_EQ(taken.size(), static_cast<std::size_t>(WORKERS * PER_WORKER));
  EXPECT_EQ(state.dropped_events(), 0u);
  EXPECT_EQ(state.list_shares().size(), static_cast<std::size_t>(SHARES));
}

}  // namespace
}  // namespace tolvane::test
