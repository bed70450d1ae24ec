/*
 * Tests how the stored records behind the game come up, change and survive damage. A proxy reads
 * its preference first and falls back to its encrypted file, and the data manager loads the
 * proxies over several frames while reporting progress. The tests write damaged or prepared
 * records first and load afterwards, since loading is the moment when a source is chosen. The rest
 * covers version upgrades, prop counts, purchases and the order in which a text is looked up.
 */
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/prefs/game_prefs.h"
#include "data/guide/guide_data_proxy.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/proxies/vital_data_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data_fixture.h"
#include "engine/io/preferences.h"
#include "facades/data_manager/data_manager.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "net/language/language_proxy.h"

namespace Tessary::testing {
namespace {

class ProxiesTest : public DataTest {
 protected:
  // The base call comes first because it sets root and empties it. The folders are needed since
  // WriteAllText does not create them.
  void SetUp() override {
    DataTest::SetUp();
    std::filesystem::create_directories(root + "/PlayerSave");
    std::filesystem::create_directories(root + "/Gzo");
    std::filesystem::create_directories(root + "/NetConfig");
  }
  // A failed assertion in here ends only this helper; the calling test carries on with the failure
  // recorded.
  static void WriteEncrypted(const std::string& path, const std::string& json) {
    ASSERT_TRUE(FileUtil::WriteAllText(path, Game::SExtensions::Encrypt(json, Game::SConfig::STRINGENCRYPTIONKEY)));
  }
};

/// A proxy whose upgrade to version 3 fails while `fail` is set.
class UpgradingProxy final : public FD::VitalDataProxy {
 public:
  int DefineVersion() const override { return 3; }
  void Load() override { m_IsDone = true; }
  std::vector<std::pair<int, int>> steps;
  bool fail = false;

 protected:
  bool DoPatch(int oldVersion, int newVersion, std::string& error) override {
    // The step is noted before it can fail, so the list shows attempts and not just successes.
    steps.emplace_back(oldVersion, newVersion);
    if (fail && newVersion == 3) {
      error = "no room";
      return false;
    }
    return true;
  }
};

TEST_F(ProxiesTest, ADamagedPreferenceWithAGoodFileLosesNothing) {
  WriteEncrypted(root + "/PlayerSave/userProp.player", R"({"version":2,"coin":120,"hint":7})");
  WriteEncrypted(root + "/Gzo/yp.tp", R"({"VipLevel":2,"SubscribeCount":3})");
  // Each round damages both preferences in a different way, and new proxies must then take their
  // values from the files.
  for (const char* damaged : {"not base64 at all", "QUJDREVGR0g="}) {
    SCOPED_TRACE(damaged);
    engine::Preferences::SetString("__UserPropSaveData", damaged);
    engine::Preferences::SetString("GzoData", damaged);
    FD::UserPropDataProxy props;
    props.Load();
    EXPECT_EQ(props.CoinCount(), 120);
    EXPECT_EQ(props.HintCount(), 7);
    FD::GzoDataProxy purchases;
    purchases.Load();
    EXPECT_EQ(purchases.VipLevel(), 2);
    EXPECT_EQ(purchases.data()->SubscribeCount, 3);
    // The file carries no GzoVersion, so this value comes from loading.
    EXPECT_EQ(purchases.data()->GzoVersion, 5);
  }
  // A readable preference still wins over the file.
  engine::Preferences::SetString("__UserPropSaveData",
                                 Game::SExtensions::Encrypt(R"({"hint":1})", Game::SConfig::STRINGENCRYPTIONKEY));
  FD::UserPropDataProxy props;
  props.Load();
  EXPECT_EQ(props.HintCount(), 1);
}

// Four records are damaged, each in the format of its own reader. None may keep the manager from
// finishing; each is replaced by a fresh record.
TEST_F(ProxiesTest, ADamagedRecordNeverStopsTheStart) {
  ASSERT_TRUE(FileUtil::WriteAllText(root + "/PlayerSave/userProp.player", "garbage"));
  ASSERT_TRUE(FileUtil::WriteAllText(root + "/Gzo/yp.tp", "\x01\x02"));
  ASSERT_TRUE(FileUtil::WriteAllText(root + "/PlayerSave/GuideData.player", "not a binary record"));
  ASSERT_TRUE(FileUtil::WriteAllText(root + "/NetConfig/__LanguageDataProxy.cfg", "{\"languageDic\":[1,2]"));
  auto manager = FD::DataManager::Instance();
  std::vector<float> progress;
  manager->LoadData([&](float value) { progress.push_back(value); });
  // Loading is spread over frames, so they have to be run by hand. The limit of 30 turns a hang
  // into a failed assertion.
  for (int frame = 0; frame < 30 && !manager->isDone(); ++frame) Frames();
  ASSERT_TRUE(manager->isDone());
  // The storage cleaning's start (0) and end (1) and its finish, inside its tenth; with no finished pictures it deletes
  // nothing.
  EXPECT_EQ(progress, (std::vector<float>{0.82f, 0.86f, 0.87f, 0.89f, 0.89f, 0.99f, 0.99f, 1.0f}));
  // A prop proxy loaded by itself starts with 0 hints, so these 3 are given during the manager's
  // load.
  EXPECT_EQ(manager->userPropData()->HintCount(), 3) << "a fresh prop record starts with the first-run hints";
  EXPECT_FALSE(manager->guideProxy()->IsFinishedGuideStep("AccountGuideRecordKey")) << "a fresh guide record";
  // SetUp does not make this folder, so it must come from the manager.
  EXPECT_TRUE(std::filesystem::is_directory(root + "/EasterEgg/")) << "the folders were made at initialisation";
}

TEST_F(ProxiesTest, UpgradesRunStepByStepAndAFailedStepIsTriedAgain) {
  UpgradingProxy proxy;
  // The key is built from the class name without its namespace. Renaming a proxy class would
  // therefore lose sight of its stored version and run its upgrades again.
  EXPECT_EQ(proxy.GetDataVersionPrefKey(), "__UpgradingProxyVersion");
  proxy.fail = true;
  proxy.CheckVersion();
  // With nothing stored the count starts at 1. The step to 2 succeeds and is kept, the step to 3
  // fails, so the stored version stays at 2 and the next check begins there.
  EXPECT_EQ(proxy.steps, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
  EXPECT_EQ(proxy.GetDataVersion(), 2);
  proxy.fail = false;
  proxy.steps.clear();
  proxy.CheckVersion();
  EXPECT_EQ(proxy.steps, (std::vector<std::pair<int, int>>{{2, 3}}));
  EXPECT_EQ(proxy.GetDataVersion(), 3);
  // A stored version above the defined 3 can come from a newer build; it is left alone and no step
  // runs.
  proxy.SetDataVersion(5);
  proxy.steps.clear();
  proxy.CheckVersion();
  EXPECT_TRUE(proxy.steps.empty());
  EXPECT_EQ(proxy.GetDataVersion(), 5) << "no downgrade";
}

/// Keeps the prop events it hears.
struct PropListener : engine::Object {
  std::vector<std::pair<int, int>> changes;
  void OnChanged(const std::shared_ptr<PropCountChangedArgs>& args) {
    changes.emplace_back(args->count_old, args->count_new);
  }
};

// A change is refused as a whole and not cut down to fit: with 2 hints, taking 3 would give -1, so
// the count stays 2. A change of 0 is refused as well. Of the six calls three are accepted, and
// the listener hears exactly three events.
TEST_F(ProxiesTest, PropsNeverGoBelowZeroAndOnlyAppliedChangesAreHeard) {
  auto listener = engine::New<PropListener>();
  GameResponse::Data::onPropCountChanged.Add(listener.Get(), &PropListener::OnChanged);
  FD::UserPropDataProxy props;
  props.Load();
  ASSERT_TRUE(props.AddHintCount(2, PropChangedReason::Purchase, false));
  EXPECT_FALSE(props.AddHintCount(-3, PropChangedReason::Use, false));
  EXPECT_FALSE(props.AddHintCount(0, PropChangedReason::Use, false));
  EXPECT_EQ(props.HintCount(), 2);
  EXPECT_TRUE(props.AddHintCount(-2, PropChangedReason::Use, false));
  EXPECT_FALSE(props.AddPropCount(-1, PropType::BonusPic, PropChangedReason::Use, false, true));
  EXPECT_TRUE(props.AddPropCount(1, PropType::BonusPic, PropChangedReason::Use, false, true));
  EXPECT_EQ(listener->changes, (std::vector<std::pair<int, int>>{{0, 2}, {2, 0}, {0, 0}}));
}

TEST_F(ProxiesTest, VirtualVipDaysAreReplacedAndEndAfterTheirLastDay) {
  FD::GzoDataProxy purchases;
  purchases.Load();
  purchases.SetVirtualVipLevel(7);
  EXPECT_TRUE(purchases.IsVip());
  EXPECT_EQ(purchases.GetVirtualVipRemainDays(), 7);
  // The second grant leaves 3 days and not 7 + 3 = 10.
  purchases.SetVirtualVipLevel(3);
  EXPECT_EQ(purchases.GetVirtualVipRemainDays(), 3) << "a later grant replaces the period";
  EXPECT_TRUE(purchases.BuyVipLevel(2));
  // Buying the same level again succeeds and counts as another subscription, whereas a story can
  // be bought only once.
  EXPECT_TRUE(purchases.BuyVipLevel(2));
  EXPECT_EQ(purchases.data()->SubscribeCount, 2);
  EXPECT_TRUE(purchases.BuyStory(5));
  EXPECT_FALSE(purchases.BuyStory(5));
}

TEST_F(ProxiesTest, TextsFallBackToEnglishThenToTheKey) {
  FD::LanguageProxy language;
  // Inside the raw string the JSON holds an escaped backslash, so the stored text contains a
  // backslash and an "n". GetText turns the pair into a real line break.
  language.LoadBuiltinTables(R"({"English":{"Hints":"Hints","Only English":"Only\\nEnglish"},
                                 "ChineseSimplified":{"Hints":"built-in"},
                                 "Klingon":{"Hints":"ignored"}})");
  language.MergeServerTable(engine::SystemLanguage::ChineseSimplified, "7", {{"Hints", "from the server"}});
  const auto chinese = engine::SystemLanguage::ChineseSimplified;
  EXPECT_EQ(language.GetText("Hints", chinese), "from the server");
  EXPECT_EQ(language.GetText("Only English", chinese), "Only\nEnglish");
  // An unknown key is returned as its own text, and its written-out line break is converted in the
  // same way.
  EXPECT_EQ(language.GetText("Nowhere\\n at all", chinese), "Nowhere\n at all");
  EXPECT_EQ(language.GetText("Hints", engine::SystemLanguage::English), "Hints") << "Klingon read as English, after";
  EXPECT_EQ(language.saveData().languageDic.at("ChineseSimplified").languageVersion, "7");
}

TEST_F(ProxiesTest, ACountOfOneTakesItsOwnWordingFromTheLanguageThatWordsTheKey) {
  FD::LanguageProxy language;
  // The raw string needs a delimiter of its own, because the key ending in "(one)" followed by a
  // quote would otherwise close it early.
  language.LoadBuiltinTables(R"json({"English":{"Color pictures":"Color {0} pictures",
                                     "Color pictures (one)":"Color {0} picture", "Use hints":"Use {0} hints"}})json");
  struct Case {
    const char* key;
    int64_t count;
    const char* text;
  };
  // A count of 1 first looks for the key with " (one)" added. "Use hints" has no such entry and
  // keeps its usual wording, as do the counts 0 and 5. An unknown key serves as its own pattern,
  // with the number put in place of {0}.
  for (const Case& c : {Case{"Color pictures", 1, "Color 1 picture"}, Case{"Color pictures", 5, "Color 5 pictures"},
                        Case{"Color pictures", 0, "Color 0 pictures"}, Case{"Use hints", 1, "Use 1 hints"},
                        Case{"Nowhere {0}", 1, "Nowhere 1"}}) {
    EXPECT_EQ(language.GetCountText(c.key, c.count), c.text) << c.key << " " << c.count;
  }
}

}  // namespace
}  // namespace Tessary::testing
