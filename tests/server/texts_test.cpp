// The two stores of texts: what the desktop shares and what phones sent.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/constants.h"
#include "server/received_texts.h"
#include "server/shared_texts.h"

namespace tolvane::test {
namespace {

// Exercises two bounded stores of texts directly, with no server running. The shared store checks
// a text on its way in and answers with an id or a refusal; that id later serves to withdraw the
// text. The received store works as an inbox that a take empties, reporting how many texts
// overflowed since the take before. Both make room by dropping their oldest, and the last test
// fills the inbox from several threads while another empties it.
TEST(SharedTexts, RefusesWhatNoPhoneCouldShowAndChangesNothing) {
  SharedTexts texts;
  struct Case {
    std::string text;
    SharedTexts::Refusal refusal;
  };
  const Case cases[] = {
      {"", SharedTexts::Refusal::Empty},
      {std::string(MAX_TEXT_BYTES + 1, 'x'), SharedTexts::Refusal::TooLarge},
      {"caf\xE9", SharedTexts::Refusal::NotUtf8},  // Latin-1, not UTF-8
  };
  for (const Case& c : cases) {
    const auto added = texts.add(c.text);
    EXPECT_FALSE(added.id);
    EXPECT_EQ(added.refusal, c.refusal);
  }
  EXPECT_TRUE(texts.list().empty());
  // The limit is inclusive: exactly MAX_TEXT_BYTES is accepted, one byte more was refused above.
  const auto added = texts.add(std::string(MAX_TEXT_BYTES, 'x'));
  EXPECT_TRUE(added.id);
  EXPECT_EQ(added.refusal, SharedTexts::Refusal::None);
}

TEST(SharedTexts, KeepsTheNewestHundredAndWithdrawsByExactId) {
  SharedTexts texts;
  std::vector<std::string> ids;
  // Five past the bound, so ids[0] to ids[4] belong to dropped texts while ids[10] is still held.
  for (std::size_t i = 0; i < MAX_TEXTS_KEPT + 5; ++i)
    ids.push_back(*texts.add("text " + std::to_string(i)).id);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());

  auto list = texts.list();
  ASSERT_EQ(list.size(), MAX_TEXTS_KEPT);
  EXPECT_EQ(list.front().text, "text " + std::to_string(MAX_TEXTS_KEPT + 4));  // newest first
  EXPECT_EQ(list.back().text, "text 5");  // the five oldest made room
  EXPECT_GE(list.front().shared, list.back().shared);

  EXPECT_FALSE(texts.remove(ids[0]));  // already dropped
  // A held id with one character added must not match, which rules out comparing by prefix.
  EXPECT_FALSE(texts.remove(ids[10] + "0"));
  EXPECT_TRUE(texts.remove(ids[10]));
  EXPECT_FALSE(texts.remove(ids[10]));
  EXPECT_EQ(texts.list().size(), MAX_TEXTS_KEPT - 1);
  texts.clear();
  EXPECT_TRUE(texts.list().empty());
  // Ids are never handed out twice, even after a clear.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).count(*texts.add("again").id), 0u);
}

TEST(ReceivedTexts, HandsOutEachTextOnceOldestFirstAndCountsWhatOverflowed) {
  ReceivedTexts inbox;
  EXPECT_TRUE(inbox.take().texts.empty());
  for (std::size_t i = 0; i < MAX_TEXTS_KEPT + 3; ++i) inbox.put(std::to_string(i));
  auto batch = inbox.take();
  ASSERT_EQ(batch.texts.size(), MAX_TEXTS_KEPT);
  EXPECT_EQ(batch.texts.front(), "3");
  EXPECT_EQ(batch.texts.back(), std::to_string(MAX_TEXTS_KEPT + 2));
  EXPECT_EQ(batch.dropped, 3u);
  // The first take reset the dropped count along with the texts.
  batch = inbox.take();
  EXPECT_TRUE(batch.texts.empty());
  EXPECT_EQ(batch.dropped, 0u);
}

TEST(ReceivedTexts, ConnectionsPutWhileTheWindowTakes) {
  ReceivedTexts inbox;
  constexpr int THREADS = 4;
  constexpr int EACH = 20;  // within the bound: nothing may be lost
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t)
    threads.emplace_back([&inbox, t] {
      for (int i = 0; i < EACH; ++i) inbox.put(std::to_string(t) + ":" + std::to_string(i));
    });
  std::multiset<std::string> seen;
  // How many texts these rounds catch depends on scheduling; the take after the joins collects the
  // rest.
  for (int round = 0; round < 200; ++round)
    for (auto& text : inbox.take().texts) seen.insert(std::move(text));
  for (auto& thread : threads) thread.join();
  for (auto& text : inbox.take().texts) seen.insert(std::move(text));
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(THREADS * EACH));
  // Every text is unique by thread and index, so equal sizes mean none was handed out twice.
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), seen.size());
}

}  // namespace
}  // namespace tolvane::test
