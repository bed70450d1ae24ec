/*
 * Checks how the player's save is loaded, changed and written, with the file, its preference copy
 * and the flags about past writes put into chosen states. Most tests change a save through one
 * proxy, let it go out of scope, and load a second one, so that what is read comes from storage
 * and not from memory. Write failures are staged by removing the save folder, and a stand-alone
 * string store can refuse or interrupt the copy. Later tests feed painting events to a proxy and
 * check its records, lists and the events it raises.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/files/file_writer.h"
#include "data/files/serialize_util.h"
#include "engine/io/preferences.h"
#include "picture/paint/paint_runtime_data.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/save/player_data_proxy.h"
#include "progress_fixture.h"

namespace Tessary::testing {
namespace {

class PlayerSaveTest : public ProgressTest {
 protected:
  // The fixture makes the PlayerSave folder and a write needs it, so removing the folder is how
  // tests make a write fail.
  std::string SavePath() const { return root + "/PlayerSave/user.player"; }
};

/// Keeps the dirty events of the player save.
struct DirtyListener : engine::Object {
  std::vector<std::tuple<std::string, bool, PlayerFinishedPicDataDirtyArgs::DirtyType>> events;
  void OnDirty(const std::shared_ptr<PlayerFinishedPicDataDirtyArgs>& args) {
    events.emplace_back(args->picNameID, args->isFinishedPic, args->type);
  }
};

TEST_F(PlayerSaveTest, AFreshSaveIsMadeOnceAndTheFirstRunHintsAreGivenOnce) {
  GlobalData::isNewUser = false;
  // Claims that a save was once written while none exists, which is the state reported as lost
  // data.
  GlobalData::hasWrittenPlayerSave.Set(true);
  LogRecorder log;
  {
    FD::PlayerDataProxy proxy;
    proxy.Load();
    ASSERT_TRUE(proxy.IsDone());
    const PlayerSaveData* save = proxy.GetPlayerData();
    EXPECT_TRUE(save->myPictures.empty());
    EXPECT_EQ(save->dataVersion, 0);
    EXPECT_EQ(save->appVersion, SDK::SDKManager::Instance()->GetAppVersion());
    EXPECT_EQ(save->extraInfo.hintCount, 3);
    EXPECT_EQ(save->extraInfo.bucketCount, 3);
    EXPECT_TRUE(Game::GamePrefs::GetBool("IsShowFacebookTipWindow"));
    EXPECT_TRUE(log.Has("没有存档，新数据"));
    EXPECT_TRUE(log.Has("存档数据丢失")) << "not the first launch, yet no save";
    // Zero differs from the first-run grant of 3, so a second grant would show in the next load.
    proxy.GetPlayerData()->extraInfo.hintCount = 0;
    proxy.WriteToFile(false);
  }
  // Cleared by hand, because a load that took the save for a fresh one would set it again.
  Game::GamePrefs::SetBool("IsShowFacebookTipWindow", false);
  FD::PlayerDataProxy again;
  again.Load();
  EXPECT_EQ(again.GetPlayerExtraInfo().hintCount, 0) << "the first-run hints come once per install";
  EXPECT_FALSE(Game::GamePrefs::GetBool("IsShowFacebookTipWindow")) << "the save was not fresh";
}

TEST_F(PlayerSaveTest, OnlyASaveThatReachedTheDiskIsCalledLost) {
  // A first start killed after its day count reached the preferences but before any save was written.
  GlobalData::isNewUser = false;
  {
    LogRecorder log;
    FD::PlayerDataProxy proxy;
    proxy.Load();
    // There is no save and the user is not new, but the flag for a written save was never set, so
    // nothing counts as lost.
    EXPECT_FALSE(log.Has("存档数据丢失"));
    proxy.WriteToFile(false);
  }
  EXPECT_TRUE(GlobalData::hasWrittenPlayerSave.Get());
  std::filesystem::remove(SavePath());
  // The file and its copy both have to go, since a load that finds the copy would restore the save
  // from it.
  engine::Preferences::DeleteKey("__PlayerSaveData");
  LogRecorder log;
  FD::PlayerDataProxy proxy;
  proxy.Load();
  EXPECT_TRUE(log.Has("存档数据丢失"));
}

TEST_F(PlayerSaveTest, ASaveWhoseWriteFailedIsNotCalledLostAndIsWrittenAgain) {
  for (const bool asyncWrite : {false, true}) {
    SCOPED_TRACE(asyncWrite ? "background write" : "direct write");
    GlobalData::isNewUser = false;
    // The first round ends with this flag set, so the second has to clear it to start from the
    // same state.
    GlobalData::hasWrittenPlayerSave.Set(false);
    // The background writer answers in order: once this last write is heard, every earlier one has been tried.
    auto writesTried = [this] {
      // Shared with the callback, which may still run after the wait below has given up.
      auto heard = std::make_shared<bool>(false);
      FD::FileWriter::Instance()->WriteFileAsync(root + "/last", Bytes("x"), [heard](const auto&) { *heard = true; });
      // Gives the writer at least two seconds, running frames meanwhile so that its callback can
      // be delivered.
      for (int frame = 0; frame < 2000 && !*heard; ++frame) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ASSERT_TRUE(*heard);
    };
    // Only the subfolder goes. The root stays, so the marker file used for waiting can still be
    // written.
    std::filesystem::remove_all(root + "/PlayerSave");  // The save file cannot be written.
    {
      FD::PlayerDataProxy proxy;
      proxy.Load();
      proxy.WriteToFile(asyncWrite);
      // Waits while the proxy is still alive, so the failed write has been dealt with before the
      // flag is read.
      writesTried();
    }
    EXPECT_FALSE(GlobalData::hasWrittenPlayerSave.Get());
    Game::GamePrefs::SetString("__PlayerSaveData", "");  // Its copy is gone too.
    LogRecorder log;
    FD::PlayerDataProxy proxy;
    proxy.Load();
    EXPECT_FALSE(log.Has("存档数据丢失")) << "no save ever reached the disk";
    std::filesystem::create_directories(root + "/PlayerSave");
    // The same proxy that loaded without a save writes it now, with the folder back in place.
    proxy.WriteToFile(asyncWrite);
    writesTried();
    EXPECT_TRUE(FileUtil::Exists(SavePath()));
    EXPECT_TRUE(GlobalData::hasWrittenPlayerSave.Get()) << "the next save is written and noted";
  }
}

/// The native side's string store, which keeps the save's copy beside the file.
class StringStoreSdk final : public SDK::SDKManager {
 public:
  void SetSqliteString(const std::string& key, const std::string& value) override {
    // Throws before storing, so the copy from the previous write stays as it was.
    if (stopsAtTheSaveCopy && key == "__PlayerSaveData") throw std::runtime_error("the process stops here");
    // A refused value is dropped without an error, so the caller learns of it only by reading the
    // key back.
    if (keeps) store[key] = value;
  }
  std::string GetSqliteString(const std::string& key, const std::string& fallback) override {
    auto found = store.find(key);
    return found == store.end() ? fallback : found->second;
  }

  bool keeps = true;  ///< A damaged or full store takes nothing new and keeps what it had.
  bool stopsAtTheSaveCopy = false;

 private:
  std::map<std::string, std::string, std::less<>> store;
};

/// The hint count in the save file on the disk, which tells which write the file holds.
int HintsInFile(const std::string& path) {
  // A missing or unreadable file gives -1, which no test here uses as a hint count.
  auto bytes = FileUtil::ReadAllBytes(path);
  auto save = bytes ? FD::SerializeUtil::ToObject<PlayerSaveData>(*bytes) : std::nullopt;
  return save ? save->extraInfo.hintCount : -1;
}

TEST_F(PlayerSaveTest, AFileLeftBehindByAFailedWriteYieldsToTheNewerCopyUntilAWriteSucceeds) {
  engine::Node::Create(std::string(SDK::SDKManager::kObjectName))->AddComponent<StringStoreSdk>();
  GlobalData::isNewUser = false;
  // Loads through a new proxy each time, so the count comes from storage.
  auto hintsAfterLoad = [] {
    FD::PlayerDataProxy proxy;
    proxy.Load();
    return proxy.GetPlayerExtraInfo().hintCount;
  };
  std::string olderCopy;
  std::vector<uint8_t> olderFile;
  {
    FD::PlayerDataProxy proxy;
    proxy.Load();
    proxy.GetPlayerData()->extraInfo.hintCount = 1;
    proxy.WriteToFile(false);
    // Keeps the copy and the file as they stand with a hint count of 1, to be put back later as
    // outdated versions.
    olderCopy = Game::GamePrefs::GetString("__PlayerSaveData");
    olderFile = *FileUtil::ReadAllBytes(SavePath());
    std::filesystem::remove_all(root + "/PlayerSave");  // This write fails; the file below stays as it was.
    proxy.GetPlayerData()->extraInfo.hintCount = 2;
    proxy.WriteToFile(false);
    ASSERT_FALSE(FileUtil::Exists(SavePath()));
  }
  std::filesystem::create_directories(root + "/PlayerSave");
  // The file now says 1 and the copy 2, as after a write that reached only the copy.
  ASSERT_TRUE(FileUtil::WriteAllBytes(SavePath(), olderFile));
  LogRecorder log;
  EXPECT_EQ(hintsAfterLoad(), 2) << "the older file does not win over the newer copy";
  EXPECT_TRUE(log.Has("its newer copy is read"));
  {
    FD::PlayerDataProxy proxy;
    proxy.Load();
    proxy.GetPlayerData()->extraInfo.hintCount = 3;
    proxy.WriteToFile(false);
  }
  // Turns the case round: the file holds 3 and the copy is set back to 1. The successful write
  // must have ended the copy's precedence, or 1 would load.
  Game::GamePrefs::SetString("__PlayerSaveData", olderCopy);
  EXPECT_EQ(hintsAfterLoad(), 3) << "once written again, the file is the save";
}

TEST_F(PlayerSaveTest, AFailedWriteNeverMakesAnOlderCopyWinOverTheFile) {
  auto& sdk = *engine::Node::Create(std::string(SDK::SDKManager::kObjectName))->AddComponent<StringStoreSdk>();
  GlobalData::isNewUser = false;
  auto hintsAfterLoad = [] {
    FD::PlayerDataProxy proxy;
    proxy.Load();
    return proxy.GetPlayerExtraInfo().hintCount;
  };
  auto saveWithHints = [](int hints) {
    // Loads before it writes, as a real start does, so each call also goes through the choice
    // between file and copy.
    FD::PlayerDataProxy proxy;
    proxy.Load();
    proxy.GetPlayerData()->extraInfo.hintCount = hints;
    proxy.WriteToFile(false);
  };
  // Leaves the file as it was and offers the new count only to the copy. After saveWithHints(4),
  // failingWrite(5) leaves 4 in the file and 5 in the copy. The file is missing during the inner
  // load, so that load has to rely on the copy.
  auto failingWrite = [&](int hints) {
    const std::vector<uint8_t> older = *FileUtil::ReadAllBytes(SavePath());
    std::filesystem::remove_all(root + "/PlayerSave");
    saveWithHints(hints);
    std::filesystem::create_directories(root + "/PlayerSave");  // The file is found as the failed write left it.
    ASSERT_TRUE(FileUtil::WriteAllBytes(SavePath(), older));
  };
  // Runs `steps` while the string store keeps nothing it is given.
  auto whileTheStoreKeepsNothing = [&](const std::function<void()>& steps) {
    sdk.keeps = false;
    steps();
    sdk.keeps = true;
  };
  {
    SCOPED_TRACE("the string store has stopped keeping anything");
    saveWithHints(1);
    whileTheStoreKeepsNothing([&] {
      // This write reaches the file but not the copy: the file holds 2, the copy still 1.
      saveWithHints(2);
      // Neither side takes the 3, so the file's 2 is the newest state kept. A failed write alone
      // must not make the copy's 1 win.
      failingWrite(3);
      EXPECT_EQ(hintsAfterLoad(), 2) << "the copy holds the first save; the file is newer";
    });
    // Both sides take the 4, which gives the next case an even start.
    saveWithHints(4);
  }
  {
    SCOPED_TRACE("a failed write, then one whose copy the store did not take");
    // The file stays at 4 while the copy moves on to 5.
    failingWrite(5);
    whileTheStoreKeepsNothing([&] {
      // The 6 is kept nowhere. The copy's 5 is still ahead of the file's 4, and this second
      // failure must not cancel its precedence.
      failingWrite(6);
      EXPECT_EQ(hintsAfterLoad(), 5) << "the copy is still newer than the file";
    });
    saveWithHints(7);
  }
  {
    SCOPED_TRACE("the process stops as the copy is stored, while the file is behind");
    // The file holds 7 and the copy 8 before the interrupted write.
    failingWrite(8);
    sdk.stopsAtTheSaveCopy = true;
    // The copy still holds 8 after the throw. The file holds 7 or 9, depending on whether it is
    // written before the copy.
    EXPECT_THROW(saveWithHints(9), std::runtime_error);
    sdk.stopsAtTheSaveCopy = false;
    GlobalData::playerSaveFileBehind.Set(true);  // The preferences on the disk never heard of that write.
    // Compares with the file's own count, so the check holds for either order of writing file and
    // copy. If the file already has 9, loading the copy's 8 would lose progress.
    EXPECT_GE(hintsAfterLoad(), HintsInFile(SavePath())) << "what loads is never older than the file";
  }
}

TEST_F(PlayerSaveTest, LostPreferencesDoNotGiveTheNewPlayerAwardAgain) {
  GlobalData::isNewUser = true;
  {
    FD::PlayerDataProxy proxy;
    proxy.Load();
    ASSERT_EQ(proxy.GetPlayerExtraInfo().hintCount, 3);
    // Two of the three granted hints are spent, so a repeated award would show as a count other
    // than 1.
    proxy.GetPlayerData()->extraInfo.hintCount = 1;
    GlobalData::isNewUser = false;  // A later start writes the save again, when the preferences are on the disk.
    proxy.WriteToFile(false);
  }
  // Clears the mark that the award was given, while the save file stays on the disk.
  engine::Preferences::DeleteAll();
  GlobalData::isNewUser = true;
  LogRecorder log;
  FD::PlayerDataProxy proxy;
  proxy.Load();
  EXPECT_EQ(proxy.GetPlayerExtraInfo().hintCount, 1);
  EXPECT_TRUE(GlobalData::hasAlreadyGetHintAward_NewUser.Get()) << "the preference is mended from the save";
  EXPECT_TRUE(log.Has("the preferences were lost"));
}

TEST_F(PlayerSaveTest, AnUnreadableFileFallsBackToThePreferenceCopy) {
  // JSON cut off in the middle of a value, so the file exists but cannot be parsed.
  ASSERT_TRUE(FileUtil::WriteAllText(SavePath(), "{\"myPictures\": [tru"));
  // The copy holds "a" twice, with timestamps 9 and 7, and an unfinished "b" between them. This
  // tests sorting, lookup and deletion with a duplicated name.
  engine::Preferences::SetString(
      "__PlayerSaveData", R"({"appVersion":"1.0.0","myPictures":[{"picNameID":"a","isFinished":true,"timestamp":"9"},)"
                          R"({"picNameID":"b","timestamp":"5"},{"picNameID":"a","isFinished":true,"timestamp":"7"}]})");
  LogRecorder log;
  FD::PlayerDataProxy proxy;
  proxy.Load();
  EXPECT_TRUE(log.Has("存档数据解析失败, msg = "));
  EXPECT_FALSE(log.Has("msg = null")) << "the warning names the parse error";
  EXPECT_TRUE(log.Has("通过prefs备份加载存档"));
  EXPECT_FALSE(Game::GamePrefs::GetBool("IsShowFacebookTipWindow"));
  const auto pictures = proxy.GetAllMyPic(true);
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0].picNameID, "b") << "unfinished first";
  EXPECT_EQ(proxy.GetMyPic("a")->timestamp, "9") << "the lookup keeps the first record of a name";
  proxy.DeletePicSaveData("a");
  // Three records become one: both of "a" are removed and "b" remains.
  EXPECT_EQ(proxy.GetAllMyPic(true).size(), 1u) << "every record of the name goes";
}

TEST_F(PlayerSaveTest, WhatIsWrittenIsWhatTheNextStartReads) {
  AddPicture("cat").picClassName = "Animal";
  AddPicture("story", PicDataType::Storybook);
  AddPicture("owl");
  {
    FD::PlayerDataProxy proxy;
    // SavePainted calls no proxy method, it only raises painting events, so the proxy has to be
    // listening before the first one.
    proxy.Init();
    proxy.Load();
    SavePainted("cat", true);
    SavePainted("story", true);
    SavePainted("owl", false);
    proxy.AddLikePic("cat");
    // The repeated name and the empty one are both dropped, which leaves a single "x" in the list
    // read back.
    const std::vector<std::string> disliked = {"x", "x", ""};
    proxy.AddDislikePicture(&disliked);
    // Returns true only when the set is newly marked; the second call finds it marked already.
    EXPECT_TRUE(proxy.RemoveJigsawWaterMark("set1"));
    EXPECT_FALSE(proxy.RemoveJigsawWaterMark("set1"));
    // The last argument also counts one watched ad, which is read back below as a separate number.
    proxy.SetPicTrialCount("owl", 2, true);
    // Called for its side effect: the time passed in is remembered and saved, and the second start
    // averages it with its own.
    proxy.GetPushDate(*YTime::DateTime::FromParts(2024, 3, 5, 8, 30));
    proxy.WriteToFile(false);
  }
  ASSERT_TRUE(FileUtil::Exists(root + "/PlayerSave/.playerOther"));
  FD::PlayerDataProxy proxy;
  proxy.Load();
  EXPECT_EQ(proxy.GetAllFinishPicCount(), 1) << "story-book pictures are not counted";
  // Of the three records, false leaves out the story-book one and gives "cat" and "owl". With true
  // it is kept, so the finished list has "cat" and "story".
  EXPECT_EQ(proxy.GetAllMyPic(false).size(), 2u);
  EXPECT_EQ(proxy.GetAllFinishPic(true).size(), 2u);
  EXPECT_EQ(proxy.GetMyPic("cat")->picClassName, "Animal");
  EXPECT_EQ(proxy.GetMyPic("story")->specialEventType, SpecialEventTypeDefine::Storybook);
  // SavePainted sends no runtime data, so the full progress comes from the finish itself.
  EXPECT_FLOAT_EQ(proxy.GetMyPic("cat")->paintProgress, 1);
  EXPECT_FLOAT_EQ(proxy.GetMyPic("cat")->totalPaintTime, 12.5f);
  EXPECT_TRUE(proxy.IsPicMyLike("cat"));
  EXPECT_EQ(*proxy.GetDislikePicList(), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(proxy.IsJigsawHasRemoveWaterMark("set1"));
  EXPECT_EQ(proxy.GetPicTrialCount("owl"), 2);
  EXPECT_EQ(proxy.GetPicWatchTrialADCount("owl"), 1);
  // Latest finish first: "story" was finished after "cat".
  EXPECT_EQ(proxy.GetRecentFinishPics(), (std::vector<std::string>{"story", "cat"}));
  // The hours 8 and 9 average 8.5, cut down to 8, and the push falls on the day after this call: 7
  // March at 8:00.
  auto push = proxy.GetPushDate(*YTime::DateTime::FromParts(2024, 3, 6, 9, 0));
  ASSERT_TRUE(push);
  EXPECT_EQ(push->PushTime, *YTime::DateTime::FromParts(2024, 3, 7, 8, 0)) << "the morning average of 8 and 9";
}

/// A painted state of a set share.
struct PaintedShare final : IPaintRuntimeData {
  explicit PaintedShare(float share) : share(share) {}
  Rooms GetRemainRooms(bool) const override { return {}; }
  Groups GetRemainGroups(bool) const override { return {}; }
  Rooms GetFinishedRooms(bool) const override { return {}; }
  Groups GetFinishedGroups(bool) const override { return {}; }
  std::shared_ptr<RuntimeRoom> GetRoom(int32_t) const override { return nullptr; }
  std::shared_ptr<RuntimeRoomGroup> GetRoomGroup(int32_t) const override { return nullptr; }
  // The only painted state the test varies; rooms and groups stay empty.
  float CalculateTotalPaintProgress() const override { return share; }
  bool IsWallpaper() const override { return false; }
  float share;
};

TEST_F(PlayerSaveTest, APictureWhoseStepsWereLostToDamageKeepsItsSavedProgressUntilPassed) {
  AddPicture("cat");
  FD::PlayerDataProxy proxy;
  proxy.Init();
  proxy.Load();
  auto save = [](float share, bool lost) {
    auto args = std::make_shared<SavePaintedDataArgs>();
    args->picNameID = "cat";
    args->runtimeData = std::make_shared<PaintedShare>(share);
    // Says that the painted share was worked out from an incomplete step record and may be too
    // low.
    args->isStepRecordLost = lost;
    GameResponse::Paint::onSavePaintedData(args);
  };
  save(0.18f, false);
  // With steps lost, the share is taken only if it is higher: 0.03 leaves 0.18 in place, while
  // 0.25 below replaces it.
  save(0.03f, true);
  EXPECT_FLOAT_EQ(proxy.GetMyPic("cat")->paintProgress, 0.18f);
  save(0.25f, true);
  EXPECT_FLOAT_EQ(proxy.GetMyPic("cat")->paintProgress, 0.25f);
  // With a complete record the share is taken as it is, even when that lowers the progress from
  // 0.25 to 0.1.
  save(0.1f, false);
  EXPECT_FLOAT_EQ(proxy.GetMyPic("cat")->paintProgress, 0.1f) << "a whole record says what is painted";
}

TEST_F(PlayerSaveTest, DeletedPicturesStayOutUntilFinishedAgain) {
  AddPicture("cat");
  FD::PlayerDataProxy proxy;
  proxy.Init();
  proxy.Load();
  auto listener = engine::New<DirtyListener>();
  GameResponse::Data::onPlayerFinishedPicDataDirty.Add(listener.Get(), &DirtyListener::OnDirty);
  using Type = PlayerFinishedPicDataDirtyArgs::DirtyType;

  // No record is made, yet the dirty event is still raised and comes first in the expected list.
  SavePainted("unknown", true);
  EXPECT_EQ(proxy.GetMyPic("unknown"), nullptr) << "a picture the catalogue does not know gets no record";
  SavePainted("cat", true);
  proxy.DeletePicSaveData("cat");
  // The second deletion adds no second entry to the deleted list. Its event carries false, since
  // no finished record is left.
  proxy.DeletePicSaveData("cat");
  EXPECT_EQ(proxy.GetPlayerData()->myDeletedPics.size(), 1u);
  EXPECT_TRUE(proxy.IsPicDeleted("cat"));
  EXPECT_FALSE(proxy.IsPictureHasPainted("cat"));
  SavePainted("cat", false);
  EXPECT_TRUE(proxy.IsPicDeleted("cat")) << "only a finish takes it off the deleted list";
  SavePainted("cat", true);
  EXPECT_FALSE(proxy.IsPicDeleted("cat"));

  proxy.DeletePicSaveData("cat");
  // A finish that arrives by sync also takes the picture off the deleted list, and keeps the
  // timestamp it was given instead of the current time.
  proxy.SaveFinishedPicBySync("cat", "1700000000");
  EXPECT_FALSE(proxy.IsPicDeleted("cat"));
  EXPECT_TRUE(proxy.IsPictureHasFinished("cat"));
  EXPECT_EQ(proxy.GetMyPic("cat")->timestamp, "1700000000");
  proxy.SaveFinishedPicBySync("unknown", "");
  EXPECT_EQ(proxy.GetMyPic("unknown"), nullptr);

  // The fifth entry, false with FinishPic, comes from the unfinished save: that type is used for
  // every painted save, and the flag tells whether it was a finish. The two sync calls add no
  // entry.
  const decltype(listener->events) expected = {{"unknown", true, Type::FinishPic}, {"cat", true, Type::FinishPic},
                                               {"cat", true, Type::DeletePic},     {"cat", false, Type::DeletePic},
                                               {"cat", false, Type::FinishPic},    {"cat", true, Type::FinishPic},
                                               {"cat", true, Type::DeletePic}};
  EXPECT_EQ(listener->events, expected);
}

TEST_F(PlayerSaveTest, ADeletionReachesTheDiskAtOnce) {
  // The picture's steps and paintings leave the disk as it is deleted: a record that waited for the next save would,
  // in a game killed before it, bring the picture back as painted with nothing of its painting left.
  AddPicture("cat");
  {
    FD::PlayerDataProxy proxy;
    proxy.Init();
    proxy.Load();
    SavePainted("cat", true);
    proxy.WriteToFile(false);
    // No WriteToFile follows, so the next proxy sees the deletion only if the deletion itself
    // wrote the save.
    proxy.DeletePicSaveData("cat");
  }
  FD::PlayerDataProxy proxy;
  proxy.Load();
  EXPECT_FALSE(proxy.IsPictureHasPainted("cat"));
  EXPECT_TRUE(proxy.IsPicDeleted("cat"));
}

TEST_F(PlayerSaveTest, CollectedEventPicturesComeNewestEventFirst) {
  FD::PlayerDataProxy proxy;
  proxy.Load();
  EXPECT_FALSE(proxy.GetAllCollectedEventPicIDs()) << "none at all, not an empty list";
  PlayerSaveData& save = *proxy.GetPlayerData();
  // The empty picture id is skipped when the ids are collected.
  save.defaultEventInfo = MyEventInfo{"default", {"d1", ""}, "100"};
  EXPECT_EQ(*proxy.GetAllCollectedEventPicIDs(), (std::vector<std::string>{"d1"}));
  // The default event adds its pictures but is not itself listed among the collected events.
  EXPECT_FALSE(proxy.GetAllCollectedEventIds());
  save.collectedEvents = {{"old", {"a", "d1"}, "50"}, {"new", {"b", "a"}, "300"}};
  // By timestamp the order is "new" (300), default (100), "old" (50). That gives b and a, then d1;
  // the a and d1 of "old" are repeats and are dropped.
  EXPECT_EQ(*proxy.GetAllCollectedEventPicIDs(), (std::vector<std::string>{"b", "a", "d1"}));
  // Event ids keep their stored order and are not sorted by time.
  EXPECT_EQ(*proxy.GetAllCollectedEventIds(), (std::vector<std::string>{"old", "new"}));
}

TEST_F(PlayerSaveTest, AnUpdateIsOfferedOnlyForANewerThreePartVersion) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"2.9.5", "2.10.0", true},  {"2.9.5", "2.9", false}, {"2.9.5", "2.9.5", false},
      {"3.0.0", "2.10.0", false}, {"1.0", "2.0.0", false}, {"2.9.5.7", "2.9.6", true},
  };
  for (const auto& [current, target, newer] : cases) {
    EXPECT_EQ(FD::PlayerDataProxy::IsNewerVersion(current, target), newer) << current << " -> " << target;
  }
}

/// Keeps the like events.
struct LikeListener : engine::Object {
  std::vector<bool> adds;
  void OnLike(const std::shared_ptr<PicLikeCountChangedArgs>& args) { adds.push_back(args->isAdd); }
};

TEST_F(PlayerSaveTest, ALikeIsListedOnceButHeardEachTime) {
  FD::PlayerDataProxy proxy;
  proxy.Load();
  auto listener = engine::New<LikeListener>();
  GameResponse::Data::onPicLikeCountChanged.Add(listener.Get(), &LikeListener::OnLike);
  proxy.AddLikePic("cat");
  // Raises the event again without a second entry, so the single removal below is enough to empty
  // the list.
  proxy.AddLikePic("cat");
  proxy.UnAddLikePic("cat");
  EXPECT_EQ(listener->adds, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(proxy.GetAllMyLikePic().empty());
}

}  // namespace
}  // namespace Tessary::testing
