/*
 * Feeds link strings to the manager through the fixture's SDK and reads them back as properties.
 * The tests cover how a link is split into pairs, how a second signal is treated, and how the list
 * of handled links in the preferences decides whether a link is read at all.
 */
#include "device/links/deep_link_manager.h"

#include "common/prefs/game_prefs.h"
#include "device_fixture.h"

namespace Tessary {
namespace {

using device_test::DeviceTest;

TEST_F(DeviceTest, DeepLinkTakesTrimmedPairsOnceAndSkipsOddPieces) {
  // " b = 2 " is trimmed on both sides of the sign. The empty piece and "c" have no pair, "x=y=z"
  // has one sign too many and " =5" has a blank key, so all four are skipped. The last piece
  // repeats "a", which costs one error line and leaves the value at 1.
  sdk->deepLink = "a=1, b = 2 ,,c,x=y=z, =5,a=9";
  device_test::LogLines log;
  DeepLinkManager* links = DeepLinkManager::Instance();
  EXPECT_EQ(links->GetDeepLinkProperty("a"), "1") << "the first of two values stays";
  EXPECT_EQ(links->GetDeepLinkProperty("b"), "2");
  for (const char* absent : {"c", "x", "", " "}) EXPECT_EQ(links->GetDeepLinkProperty(absent), std::nullopt) << absent;
  EXPECT_EQ(log.Count(engine::LogType::Error, "DeepLink字符串中含有重复字段:a"), 1);

  // One link a run: a later one is not read, and the handled one is kept for the next run.
  sdk->deepLink = "a=2";
  sdk->OnDeferredDeepLinkCallBack("");
  EXPECT_EQ(links->GetDeepLinkProperty("a"), "1");
  // The store is a JSON array of raw link texts, spaces and odd pieces included, so a link is
  // recognised by its whole text and not by its pairs.
  EXPECT_EQ(Game::GamePrefs::GetString(DeepLinkManager::kSaveKey), R"(["a=1, b = 2 ,,c,x=y=z, =5,a=9"])");
}

TEST_F(DeviceTest, DeepLinkHandledInAnEarlierRunIsNotReadAgain) {
  Game::GamePrefs::SetString(DeepLinkManager::kSaveKey, R"(["a=1"])");
  sdk->deepLink = "a=1";
  DeepLinkManager* links = DeepLinkManager::Instance();
  EXPECT_EQ(links->GetDeepLinkProperty("a"), std::nullopt);
  // Meeting a known link does not count as loading, which leaves the manager open to the next
  // signal.
  EXPECT_FALSE(links->IsLoadedData());
  // The next signal asks again, and a new link is read then.
  sdk->deepLink = "a=3";
  sdk->OnDeferredDeepLinkCallBack("");
  EXPECT_EQ(links->GetDeepLinkProperty("a"), "3");
  EXPECT_EQ(links->HandledLinks(), (std::vector<std::string>{"a=1", "a=3"}));
}

TEST_F(DeviceTest, DeepLinkStartsEmptyFromADamagedStore) {
  // The array lacks its closing bracket, so it cannot be parsed.
  Game::GamePrefs::SetString(DeepLinkManager::kSaveKey, "[\"a=1\"");
  device_test::LogLines log;
  DeepLinkManager* links = DeepLinkManager::Instance();
  EXPECT_TRUE(links->HandledLinks().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error, "__LoadData DeepLinkSaveData failed: "), 1);
  sdk->deepLink = ",,,";
  EXPECT_EQ(links->GetDeepLinkProperty("a"), std::nullopt);
  EXPECT_TRUE(links->HandledLinks().empty()) << "a link with no property is not counted as handled";
}

}  // namespace
}  // namespace Tessary
