/*
 * Pins down the exact text and bytes in which the game's records are stored, since a changed key,
 * key order or date form would break files already on a player's device. Tests write through the
 * helpers and proxies, then read the resulting file under the fixture's root, decrypting it where
 * needed, and compare it with literal text or load it back. The remaining cases turn records into
 * JSON in memory, or parse old text and check what an upgrade leaves of it.
 */
#include "data/files/file_helper.h"
#include "data/guide/guide_data_proxy.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/records/base_picture.h"
#include "data/records/language_save_data.h"
#include "data/records/picture_save_data.h"
#include "data/records/player_save_data.h"
#include "data_fixture.h"
#include "engine/core/call_bridge.h"
#include "engine/core/device.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/json/json_helper.h"
#include "platform/android/sdk_android.h"

namespace Tessary::testing {
namespace {

class RecordsGoldenTest : public DataTest {
 protected:
  // The registered bridge handlers and the chosen platform outlive a test object, so they are
  // dropped here. Otherwise a later test would still run as Android and report the version of an
  // earlier one.
  void TearDown() override {
    DataTest::TearDown();
    engine::CallBridge::Clear();
    engine::Device::Reset();
  }
  /// The Android binding over a Java side that reports `version` as the app's.
  static void NativeAppVersion(std::string version) {
    const std::string java(SDK::SDK_Android::kJavaClassName);
    // The handlers run after this function has returned, so both lambdas hold copies; a captured
    // reference would dangle.
    engine::CallBridge::RegisterStatic(java, "getInstance", [java] { return engine::CallBridge::NewObject(java); });
    engine::CallBridge::Register(java, "GetAppVersion", [version] { return version; });
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  }
  // A failed decryption gives a marker text instead of an empty one, so the comparison fails with
  // a readable cause.
  static std::string Decrypted(const std::string& path) {
    auto plain = Game::SExtensions::Decrypt(Read(path), Game::SConfig::STRINGENCRYPTIONKEY);
    return plain ? *plain : "<not decrypted>";
  }
};

TEST_F(RecordsGoldenTest, TheStepRecordIsPlainJsonUnderItsPicture) {
  std::filesystem::create_directories(root + "/PicSave");
  NativeAppVersion("4.2.0");
  PictureSaveData record;
  record.picNameID = "fox";
  record.timestamp = "1700000000";
  // This 7 does not reach the file: the text expected below has dataVersion 0, while appVersion
  // holds the bridge's "4.2.0" although the test never sets it on the record.
  record.dataVersion = 7;
  record.record.steps = {{12, 3, 4}, {5, 0, 9}};
  auto path = FileHelper::SavePicData(record);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, root + "/PicSave/fox.pg");
  // The whole text is compared, so key order and the absence of spaces count too. A step's three
  // numbers become roomID, x and y in that order: {12, 3, 4} is room 12 at x 3, y 4.
  EXPECT_EQ(Read(*path), R"({"appVersion":"4.2.0","dataVersion":0,"picNameID":"fox","timestamp":"1700000000",)"
                         R"("record":{"steps":[{"roomID":12,"x":3,"y":4},{"roomID":5,"x":0,"y":9}]}})");
  auto back = FileHelper::LoadPicSaveData("fox");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->record.steps.size(), 2u);
  // Overwrites the saved file with one that has no "record" key, and loading must still give a
  // picture.
  ASSERT_TRUE(FileUtil::WriteAllText(*path, R"({"picNameID":"fox"})"));
  EXPECT_TRUE(FileHelper::LoadPicSaveData("fox")->record.steps.empty()) << "no steps reads as an empty record";
}

TEST_F(RecordsGoldenTest, PropsAndPurchasesAreEncryptedJsonWithTheirOwnKeys) {
  std::filesystem::create_directories(root + "/PlayerSave");
  std::filesystem::create_directories(root + "/Gzo");
  FD::UserPropDataProxy props;
  props.Load();
  // The call itself writes the file, as no save follows. Adding 4 hints to a new record gives
  // "hint":4 and leaves the other counters at 0.
  props.AddPropCount(4, PropType::Hint, PropChangedReason::Purchase, true, false);
  EXPECT_EQ(Decrypted(root + "/PlayerSave/userProp.player"),
            R"({"version":2,"lastRefreshDate":"01/01/0001 00:00:00","isHintRewardGet":false,)"
            R"("isBoughtNewUserPackage":false,"coin":0,"hint":4,"bucket":0,"unicorn":0,"videoToken":0})");

  FD::GzoDataProxy purchases;
  purchases.Load();
  purchases.RecordIapInfo("com.veyrin.hints");
  // The discount purchase names the same product but adds no second purchase to it:
  // m_boughtIapInfos stays at count 1, and the discount goes to its own list.
  purchases.RecordDiscountIapInfo("spring", "com.veyrin.hints");
  EXPECT_EQ(
      Decrypted(root + "/Gzo/yp.tp"),
      R"({"StoryInfo":{"MultipleIntValue":0},"GzoVersion":5,"VipLevel":0,"IsForeverVip":false,)"
      R"("SubscribeCount":0,"m_activityPurchaseInfos":[{"discountName":"spring","productId":"com.veyrin.hints"}],)"
      R"("m_boughtIapInfos":[{"productId":"com.veyrin.hints","count":1}],)"
      R"("virtualVipInfo":{"level":0,"startDate":"01/01/0001 00:00:00","endDate":"01/01/0001 00:00:00"}})");
}

TEST_F(RecordsGoldenTest, ThePlayerSaveKeepsItsKeysInOrder) {
  PlayerSaveData save;
  MyPictureInfo pic;
  pic.picNameID = "fox";
  // One picture is added so that myPictures is not empty and the fields of an entry are written as
  // well.
  save.AddPic(pic);
  const std::string json = Game::JsonHelper::ToJson(save);
  const char* keys[] = {"appVersion",
                        "dataVersion",
                        "extraInfo",
                        "myPictures",
                        "myLikePictures",
                        "myWatchUnlockVideoPictures",
                        "myCoinUnlockVideoPictures",
                        "myDislikePictures",
                        "myDeletedPics",
                        "collectedEvents",
                        "defaultEventInfo",
                        "storySaveData",
                        "haveShowStoryBooks",
                        "picTrialData",
                        "picEnterInfoList",
                        "JigsawRemoveWaterMark",
                        "haveShowFeatures",
                        "recentEnterPics",
                        "recentFinishedPics"};
  size_t at = 0;
  for (const char* key : keys) {
    // Each search starts where the previous key was found, so a key that moved ahead of its
    // predecessor is not found and the test stops with its name. The quotes and colon in the
    // pattern keep a key from matching inside a longer one or as a plain value.
    const size_t found = json.find(std::string("\"") + key + "\":", at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  // Unset parts are still written, an object as null and a list as [], rather than left out.
  EXPECT_NE(json.find(R"("defaultEventInfo":null)"), std::string::npos);
  EXPECT_NE(json.find(R"("storySaveData":{"myStorys":[]})"), std::string::npos);
  EXPECT_NE(json.find(R"("themeInfo":null)"), std::string::npos);
}

TEST_F(RecordsGoldenTest, GuideStepsAreABinaryRecordThatReadsBack) {
  std::filesystem::create_directories(root + "/PlayerSave");
  FD::GuideDataProxy guide;
  guide.Load();
  EXPECT_FALSE(guide.IsFinishedGuideStep("GalleryGuideClickEvent"));
  guide.AddGuideStep("GalleryGuideClickEvent");
  // The step is added twice on purpose; the record read back must hold it once.
  guide.AddGuideStep("GalleryGuideClickEvent");
  auto bytes = engine::ReadFile(root + "/PlayerSave/GuideData.player");
  ASSERT_TRUE(bytes);
  auto back = GuideSaveData::FromBytes(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->guideSteps, std::vector<std::string>{"GalleryGuideClickEvent"});
  // A second proxy loads after the write, which shows that the step is found again through the
  // file.
  FD::GuideDataProxy again;
  again.Load();
  EXPECT_TRUE(again.IsFinishedGuideStep("GalleryGuideClickEvent"));
}

TEST_F(RecordsGoldenTest, CatalogueEntriesUseTheRecordDateFormAndNumbers) {
  NormalPicture pic;
  pic.picName = "fox";
  pic.picSelfType = PictureSelfType::Wallpaper;
  // The parts are year, month, day, hour, minute and second. The stored form puts the month first
  // and pads with zeros, so 9 March 2024, 7:05 becomes "03/09/2024 07:05:00".
  pic.unlockDate = *YTime::DateTime::FromParts(2024, 3, 9, 7, 5, 0);
  pic.unlockType = BasePicture::ParseStringToUnlockType("1");
  const std::string json = Game::JsonHelper::ToJson(pic);
  EXPECT_NE(json.find(R"("picSelfType":6)"), std::string::npos);
  EXPECT_NE(json.find(R"("unlockDate":"03/09/2024 07:05:00")"), std::string::npos);
  EXPECT_NE(json.find(R"("unlockType":1)"), std::string::npos);
  // The text is matched exactly and not read as a number, or "01" and " 1" would count as 1 too.
  for (const char* text : {"01", "2", " 1", ""}) {
    EXPECT_EQ(BasePicture::ParseStringToUnlockType(text), PicUnlockType::None) << text;
  }
  EXPECT_FALSE(pic.IsJigsawPic());
  EXPECT_EQ(pic.GetJigsawIndex(), 0);
  // The default index differs by class: 0 for a gallery entry, -1 for a daily one, so 0 alone does
  // not show that a picture belongs to a set.
  EXPECT_EQ(DailyPicture().GetJigsawIndex(), -1);
  FeaturePicture feature;
  feature.picClassName = "Animals";
  feature.groupName = "Spring";
  // With both names set, the group name wins over the class name.
  EXPECT_EQ(feature.GetClassName(), "Spring");
}

TEST_F(RecordsGoldenTest, AnOldLanguageRecordIsEmptiedByItsUpgrade) {
  auto stored = Game::JsonHelper::ToObject<LanguageSaveData>(
      R"({"version":2,"languageDic":{"French":{"version":3,"languageVersion":"3","dic":{"Hints":"Indices"}}}})");
  // The parse result wraps a pointer, so both levels are tested before the double dereference
  // below.
  ASSERT_TRUE(stored && *stored);
  LanguageSaveData record = **stored;
  // The upgrade from 2 to 3 drops the whole dictionary, even the French entry whose own version is
  // already 3.
  record.CheckVersion();
  EXPECT_EQ(record.version, 3);
  EXPECT_TRUE(record.languageDic.empty());
  auto fresh = Game::JsonHelper::ToObject<LanguageSaveData>(R"({"languageDic":{}})");
  EXPECT_EQ((*fresh)->version, 3) << "a text without version keeps the target version";
}

}  // namespace
}  // namespace Tessary::testing
