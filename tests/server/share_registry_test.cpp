#include "server/share_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace tolvane::test {
namespace {

TEST(ShareRegistry, KeepsInsertionOrderAndExactTokens) {
  ShareRegistry shares;
  EXPECT_TRUE(shares.list().empty());

  // Two share actions in a row, the same file twice under fresh tokens.
  shares.add("b-token", "/home/u/a.txt", "a.txt");
  shares.add("a-token", "/home/u/b.txt", "b.txt");
  shares.add("c-token", "/home/u/a.txt", "a.txt");

  auto listed = shares.list();
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].first, "b-token");
  EXPECT_EQ(listed[1].first, "a-token");
  EXPECT_EQ(listed[2].first, "c-token");
  EXPECT_EQ(listed[2].second.path, "/home/u/a.txt");

  auto found = shares.find("a-token");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, "b.txt");
  EXPECT_FALSE(shares.find("A-TOKEN"));  // letter case counts
  EXPECT_FALSE(shares.find("a-toke"));
  EXPECT_FALSE(shares.find("never"));

  // A repeated token neither replaces nor duplicates the entry.
  shares.add("a-token", "/elsewhere", "x");
  EXPECT_EQ(shares.list().size(), 3u);
  EXPECT_EQ(shares.find("a-token")->path, "/home/u/b.txt");
}

TEST(ShareRegistry, WithdrawnEntriesAreGoneForGood) {
  ShareRegistry shares;
  shares.add("t1", "/p1", "one");
  shares.add("t2", "/p2", "two");
  shares.add("t3", "/p3", "three");
  shares.count_fetch("t2");
  shares.count_fetch("t2");
  shares.count_fetch("never");  // nothing to count

  const auto withdrawn = shares.withdraw("t2");
  ASSERT_TRUE(withdrawn);
  EXPECT_EQ(withdrawn->name, "two");
  EXPECT_EQ(withdrawn->fetches, 2u);
  EXPECT_FALSE(shares.withdraw("t2"));  // once only
  EXPECT_FALSE(shares.contains("t2"));
  EXPECT_FALSE(shares.find("t2"));
  // The others keep their order and stay found after the gap closes.
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares.list()[1].first, "t3");
  EXPECT_EQ(shares.find("t3")->path, "/p3");
  // A withdrawn token never comes back, even if it were added again.
  shares.add("t2", "/p2", "two");
  EXPECT_FALSE(shares.contains("t2"));

  const auto all = shares.withdraw_all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].first, "t1");
  EXPECT_EQ(shares.size(), 0u);
  EXPECT_FALSE(shares.find("t1"));
  shares.add("t4", "/p4", "four");  // sharing goes on afterwards
  EXPECT_TRUE(shares.contains("t4"));
}

// Workers list and find while the GUI thread adds: never a half-added entry, order kept.
TEST(ShareRegistryConcurrency, ListsAndFindsSeeWholeEntriesInOrder) {
  constexpr int WORKERS = 8, SHARES = 200;
  ShareRegistry shares;
  std::atomic<bool> done{false};
  std::vector<std::thread> threads;
  for (int w = 0; w < WORKERS; ++w) {
    threads.emplace_back([&] {
      while (!done) {
        auto listed = shares.list();
        for (std::size_t k = 0; k < listed.size(); ++k) {
          ASSERT_EQ(listed[k].first, "t" + std::to_string(k));
          ASSERT_EQ(listed[k].second.path, "/p" + std::to_string(k));
        }
        if (!listed.empty()) {
          auto found = shares.find(listed.back().first);
          ASSERT_TRUE(found);
          ASSERT_EQ(found->path, listed.back().second.path);
        }
      }
    });
  }
  for (int k = 0; k < SHARES; ++k)
    shares.add("t" + std::to_string(k), "/p" + std::to_string(k), "n");
  done = true;
  for (auto& t : threads) t.join();
  EXPECT_EQ(shares.list().size(), static_cast<std::size_t>(SHARES));
}

}  // namespace
}  // namespace tolvane::test
