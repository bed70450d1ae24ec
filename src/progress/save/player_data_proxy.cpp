/*
 * Holds the player's save in memory, answers questions about it, and carries it to and from the
 * disk. `Load` takes the first source that can be read: the preference copy if the last file write
 * failed, the save file, the preference copy, the backups, and at last a new save. `Init`
 * subscribes to the paint events, whose handlers record progress into the same save. The watermark
 * and dislike sets mirror lists inside the save for quick lookup, so each set and its list must
 * change together. Changes stay in memory until `WriteToFile` runs; `DeleteData`,
 * `AddCoinUnlockVideoPic` and `DeletePicSaveData` call it themselves.
 */
#include "progress/save/player_data_proxy.h"

#include <algorithm>
#include <functional>

#include "common/events/event_helper.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/files/file_util.h"
#include "data/files/file_writer.h"
#include "data/files/serialize_util.h"
#include "data/paths/path_define.h"
#include "data/records/pic_data.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "framework/records/backups_manager.h"
#include "net/config/server_config_helper.h"
#include "picture/paint/paint_runtime_data.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/save/local_timestamp.h"

namespace Tessary::FD {
namespace {

constexpr std::string_view kUpdateVersionKey = "update_version";

std::string SavePath() { return PathDefine::GetPlayerSavePath(PlayerDataProxy::kSaveFileName); }

std::string AppVersion() {
  auto sdk = SDK::SDKManager::Instance();
  return sdk ? sdk->GetAppVersion() : std::string();
}

std::string ServerUpdateVersion() { return ServerConfigHelper::GetConfig(kUpdateVersionKey).value_or(std::string()); }

// A finished picture is 1 whatever was counted, and without runtime data the current value stays.
// When the step record is lost the progress may not fall: with 0.6 saved and 0.1 counted the
// result is 0.6, but with the record intact it is 0.1.
float PaintProgressOf(const SavePaintedDataArgs& args, float current) {
  if (args.isFinishPaint) return 1;
  const float painted = args.runtimeData ? args.runtimeData->CalculateTotalPaintProgress() : current;
  return args.isStepRecordLost ? std::max(painted, current) : painted;
}

/// Writes bytes to a file of the save, through the background writer when asked; `onDone` hears, once the write
/// has been tried, whether the bytes are on the disk. A write that failed is tried again by the next save.
void WriteSaveBytes(const std::string& path, std::vector<uint8_t> bytes, bool asyncWrite,
                    std::function<void(bool written)> onDone = {}) {
  // On this path `onDone` runs after the function has returned, so it must own what it uses and
  // not refer to the caller's locals. On the direct path below it runs before the return.
  if (asyncWrite) {
    FileWriter::Instance()->WriteFileAsync(path, std::move(bytes),
                                           [onDone](const std::shared_ptr<FileWriteRequest>& request) {
                                             if (onDone) onDone(request->succeeded());
                                           });
    return;
  }
  const bool written = FileUtil::WriteAllBytes(path, bytes);
  if (onDone) onDone(written);
}

// A failed write leaves the file as it was, so the copy in the preferences is newer only when it took this very
// text: a string store that keeps nothing any more holds an older copy than the file. When neither took the text,
// neither changed, and the flag still tells which of them is newer.
void NoteSaveWritten(bool written, const std::string& copy) {
  if (written) {
    if (!GlobalData::hasWrittenPlayerSave.Get()) GlobalData::hasWrittenPlayerSave.Set(true);
  } else if (copy.empty() || Game::GamePrefs::GetString(PlayerDataProxy::PlayerSaveDataBackupKey) != copy) {
    return;
  }
  // The flag should be the opposite of `written`, so equality means it is out of date. A good
  // write with the flag set clears it, a failed one with the flag clear sets it, and a flag that
  // is already right is not written again.
  if (GlobalData::playerSaveFileBehind.Get() == written) GlobalData::playerSaveFileBehind.Set(!written);
}

bool IsStoryPic(const MyPictureInfo& pic) { return pic.specialEventType == SpecialEventTypeDefine::Storybook; }

}  // namespace

// Removes the six subscriptions that `Init` makes. An event added there needs its line here, or it
// would go on calling a destroyed proxy.
PlayerDataProxy::~PlayerDataProxy() {
  GameResponse::Paint::onPaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
  GameResponse::Paint::onPaintCollectionNewItem.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
  GameResponse::Paint::onFinishAllPaint.RemoveAll(this);
  GameResponse::Paint::onSavePaintedData.RemoveAll(this);
}

void PlayerDataProxy::Init() {
  GameResponse::Paint::onPaintInitFinish.Add(this, &PlayerDataProxy::OnPaintInitFinish);
  GameResponse::Paint::onPaintRoom.Add(this, &PlayerDataProxy::OnPaintRoom);
  GameResponse::Paint::onPaintCollectionNewItem.Add(this, &PlayerDataProxy::OnPaintCollectionNewItem);
  GameResponse::Paint::onExitPaint.Add(this, &PlayerDataProxy::OnExitPaint);
  GameResponse::Paint::onFinishAllPaint.Add(this, &PlayerDataProxy::OnFinishAllPaint);
  GameResponse::Paint::onSavePaintedData.Add(this, &PlayerDataProxy::OnSavePaintedData);
}

void PlayerDataProxy::Load() {
  DoLoad();
  m_IsDone = true;
}

PlayerSaveData PlayerDataProxy::NewSaveData() {
  PlayerSaveData save;
  save.dataVersion = 0;
  save.appVersion = AppVersion();
  return save;
}

// Before loading, callers get one shared empty save, so they can read through the reference
// without a check.
const PlayerSaveData& PlayerDataProxy::Save() const {
  static const PlayerSaveData kEmpty;
  return m_SaveData ? *m_SaveData : kEmpty;
}

std::optional<PlayerSaveData> PlayerDataProxy::LoadSaveFile() {
  const std::string path = SavePath();
  // A missing file is normal on a first start and gives none silently; only a file that is there
  // but cannot be read or parsed is logged.
  if (!FileUtil::Exists(path)) return std::nullopt;
  auto bytes = FileUtil::ReadAllBytes(path);
  std::string error;
  auto save = bytes ? SerializeUtil::ToObject<PlayerSaveData>(*bytes, error) : std::nullopt;
  if (save) {
    engine::LogInfo("正常加载存档");
  } else {
    engine::LogWarning("存档数据解析失败, msg = {}", error.empty() ? "null" : error);
  }
  return save;
}

std::optional<PlayerSaveData> PlayerDataProxy::LoadPreferenceCopy() {
  const std::string pref = Game::GamePrefs::GetString(PlayerSaveDataBackupKey);
  if (pref.empty()) return std::nullopt;
  auto parsed = Game::JsonHelper::ToObject<PlayerSaveData>(pref);
  // The parse can succeed and still yield no object, so both layers are checked.
  if (!parsed || !*parsed) return std::nullopt;
  return std::move(*parsed);
}

void PlayerDataProxy::DoLoad() {
  // Set by `NoteSaveWritten` when the file write failed but the preferences took the text. The
  // file would then bring back older progress, so the copy is read first, and the file only if the
  // copy fails.
  if (GlobalData::playerSaveFileBehind.Get()) {
    m_SaveData = LoadPreferenceCopy();
    if (m_SaveData) engine::LogError("PlayerDataProxy: the player save's last write failed; its newer copy is read");
  }
  // From here each source is tried only while no save is held. A repeated load therefore keeps the
  // save in memory, unless the flag above replaces it.
  if (!m_SaveData) m_SaveData = LoadSaveFile();
  // The push record has a file of its own and no copy elsewhere; when it is missing or unreadable
  // a new one is made further down.
  const std::string otherPath = PathDefine::GetPlayerOtherSavePath();
  if (FileUtil::Exists(otherPath)) {
    if (auto bytes = FileUtil::ReadAllBytes(otherPath))
      m_PushRecordData = SerializeUtil::ToObject<PushRecordData>(*bytes);
  }
  if (!m_SaveData) {
    // Usually the first look at the copy, taken when the file is missing or broken although no
    // failed write was noted.
    m_SaveData = LoadPreferenceCopy();
    if (m_SaveData) engine::LogInfo("通过prefs备份加载存档");
  }
  if (!m_SaveData) {
    if (auto backups = Game::BackupsManager::Instance()) m_SaveData = backups->getBackupsObject<PlayerSaveData>();
    if (m_SaveData) engine::LogInfo("通过BackupsManager加载存档");
  }
  bool isFresh = false;
  if (!m_SaveData) {
    m_SaveData = NewSaveData();
    engine::LogInfo("没有存档，新数据");
    // Only a save that once reached the disk can be lost: a first start cut short before its first save is none.
    if (!GlobalData::isNewUser && GlobalData::hasWrittenPlayerSave.Get()) engine::LogError("存档数据丢失");
    isFresh = true;
  } else if (GlobalData::isNewUser && m_SaveData->hasSavedPreferences) {
    engine::LogError(
        "PlayerDataProxy: the preferences were lost (they know no earlier start); the player save is kept");
  }
  // A loaded save may carry the version that wrote it. `IsNeedUpdateApp` reads this field as the
  // running version, so it is renewed at each load.
  m_SaveData->appVersion = AppVersion();
  // This and the sort come before the sets and the own-picture record are built, so those are
  // derived from the lists in the form that is kept.
  m_SaveData->Preprocess();
  m_SaveData->SortPictures();

  // The set is rebuilt from nothing so that a repeated load leaves no old ids. Empty ids are
  // skipped, as the lookup refuses them too.
  m_jigsawWatermarkSet.clear();
  for (const std::string& id : m_SaveData->JigsawRemoveWaterMark) {
    if (!id.empty()) m_jigsawWatermarkSet.insert(id);
  }
  m_dislikePicSet.clear();
  for (const std::string& name : m_SaveData->myDislikePictures) {
    if (!name.empty()) m_dislikePicSet.insert(name);
  }
  // Reads the save without a check, so it must come after a save has been found or made.
  CheckOwnPicRecord();
  if (!m_PushRecordData) {
    m_PushRecordData.emplace();
    m_PushRecordData->Check();
  }
  // The save's own flag survives lost preferences; the preference alone marks saves made before it was kept.
  if (!GlobalData::hasAlreadyGetHintAward_NewUser.Get() && !m_SaveData->extraInfo.hasNewUserAward) {
    // The award sets the counts instead of adding to them, so it must happen once. Either flag
    // alone blocks it: with the preference lost but the save's flag true, the player keeps the
    // present counts.
    m_SaveData->extraInfo.hintCount = kNewUserHints;
    m_SaveData->extraInfo.bucketCount = kNewUserBuckets;
  }
  // Both flags are raised whether or not the award was given now, which also brings a save from
  // before the flag up to date.
  m_SaveData->extraInfo.hasNewUserAward = true;
  if (!GlobalData::hasAlreadyGetHintAward_NewUser.Get()) GlobalData::hasAlreadyGetHintAward_NewUser.Set(true);
  if (isFresh) Game::GamePrefs::SetBool(kShowFacebookTipKey, true);
}

// Prefers the stored record to a rebuilt one because it knows more: deleting a picture leaves its
// name in the record, while a rebuild can name only the pictures still in the save. Text that does
// not parse is logged and then rebuilt in the same way.
void PlayerDataProxy::CheckOwnPicRecord() {
  const std::string text = Game::GamePrefs::GetString(kOwnerPicKey);
  if (!text.empty()) {
    auto parsed = Game::JsonHelper::ToObject<MyOwnPicRecord>(text);
    if (parsed && *parsed) {
      m_OwnPicRecord = std::move(**parsed);
      return;
    }
    engine::LogError("PlayerDataProxy: CheckOwnPicRecord(): error! json = {}", text);
  }
  m_OwnPicRecord.myOwnPics.clear();
  for (const MyPictureInfo& pic : m_SaveData->myPictures) m_OwnPicRecord.myOwnPics.push_back({pic.picNameID});
}

void PlayerDataProxy::WriteToFile(bool asyncWrite) {
  if (m_SaveData) {
    // Preferences that a later start finds empty were lost only if they had reached the disk by now.
    if (!GlobalData::isNewUser || engine::Preferences::SaveCount() > 0) m_SaveData->hasSavedPreferences = true;
    std::string json;
    // One call gives both the file's bytes and the JSON for the preference copy. When it fails,
    // the file and the copy both keep their last contents.
    if (auto bytes = SerializeUtil::ToBytes(*m_SaveData, json)) {
      // The copy goes first: a start that finds the file behind reads the copy, which must then never lag it.
      if (!json.empty()) Game::GamePrefs::SetString(PlayerSaveDataBackupKey, json);
      WriteSaveBytes(SavePath(), std::move(*bytes), asyncWrite,
                     [copy = std::move(json)](bool written) { NoteSaveWritten(written, copy); });
    }
    // Handed over even when the serialization above failed, since the backups take the record
    // itself.
    if (auto backups = Game::BackupsManager::Instance()) backups->AddBackupsObject(*m_SaveData);
  }
  if (const std::string own = Game::JsonHelper::ToJson(m_OwnPicRecord); !own.empty()) {
    Game::GamePrefs::SetString(kOwnerPicKey, own);
    // Comes after both strings are set, so this one call covers the copy of the save as well as
    // the own-picture record.
    Game::GamePrefs::Save();
  }
  if (m_PushRecordData) {
    if (auto bytes = SerializeUtil::ToBytes(*m_PushRecordData)) {
      // No callback is passed: the file-behind flag speaks for the player save only, and a failure
      // here must not touch it.
      WriteSaveBytes(PathDefine::GetPlayerOtherSavePath(), std::move(*bytes), asyncWrite);
    }
  }
}

// Resets the save, its two sets and the own-picture record, and writes at once so that a restart
// does not bring the old data back. The push record and the new-user award preference stay, so
// after a reset the next start gives no second award.
void PlayerDataProxy::DeleteData() {
  m_SaveData = NewSaveData();
  m_SaveData->Preprocess();
  m_jigsawWatermarkSet.clear();
  m_dislikePicSet.clear();
  m_OwnPicRecord.myOwnPics.clear();
  WriteToFile(false);
}

// Returns copies, so changing an entry does not change the save; `GetMyPic` is the way to do that.
std::vector<MyPictureInfo> PlayerDataProxy::GetAllMyPic(bool includeStoryPic) const {
  if (!m_SaveData) return {};
  if (includeStoryPic) return m_SaveData->myPictures;
  std::vector<MyPictureInfo> pictures;
  for (const MyPictureInfo& pic : m_SaveData->myPictures) {
    if (!IsStoryPic(pic)) pictures.push_back(pic);
  }
  return pictures;
}

std::vector<MyPictureInfo> PlayerDataProxy::GetAllFinishPic(bool includeStoryPic) const {
  std::vector<MyPictureInfo> pictures;
  if (!m_SaveData) return pictures;
  for (const MyPictureInfo& pic : m_SaveData->myPictures) {
    if (pic.isFinished && (includeStoryPic || !IsStoryPic(pic))) pictures.push_back(pic);
  }
  return pictures;
}

// Gives the size of `GetAllFinishPic(false)` without copying the pictures.
int PlayerDataProxy::GetAllFinishPicCount() const {
  if (!m_SaveData) return 0;
  return static_cast<int>(std::count_if(m_SaveData->myPictures.begin(), m_SaveData->myPictures.end(),
                                        [](const MyPictureInfo& pic) { return pic.isFinished && !IsStoryPic(pic); }));
}

// Callers change the saved record through this pointer. Do not hold it across `AddPic`,
// `RemovePic` or a sort, which can move the entries; ask again by name instead.
MyPictureInfo* PlayerDataProxy::GetMyPic(std::string_view picNameID) {
  return m_SaveData ? m_SaveData->GetPic(picNameID) : nullptr;
}

// Having a record is enough, whatever its progress.
bool PlayerDataProxy::IsPictureHasPainted(std::string_view picNameID) { return GetMyPic(picNameID) != nullptr; }

bool PlayerDataProxy::IsPictureHasFinished(std::string_view picNameID) {
  const MyPictureInfo* pic = GetMyPic(picNameID);
  return pic && pic->isFinished;
}

bool PlayerDataProxy::IsPictureHasRemoveWatermark(std::string_view picNameID) {
  const MyPictureInfo* pic = GetMyPic(picNameID);
  return pic && pic->isRemoveWatermark;
}

bool PlayerDataProxy::IsPicDeleted(std::string_view picNameID) const {
  if (picNameID.empty() || !m_SaveData) return false;
  const auto& deleted = m_SaveData->myDeletedPics;
  return std::any_of(deleted.begin(), deleted.end(), [&](const auto& pic) { return pic.picNameID == picNameID; });
}

bool PlayerDataProxy::IsJigsawHasRemoveWaterMark(std::string_view jigsawId) const {
  return !jigsawId.empty() && m_jigsawWatermarkSet.contains(jigsawId);
}

bool PlayerDataProxy::HasCollectedEvent() const { return m_SaveData && !m_SaveData->collectedEvents.empty(); }

bool PlayerDataProxy::IsEventIdHasCollected(std::string_view eventId) const {
  if (!m_SaveData) return false;
  const auto& events = m_SaveData->collectedEvents;
  return std::any_of(events.begin(), events.end(), [&](const MyEventInfo& event) { return event.eventId == eventId; });
}

std::optional<std::vector<std::string>> PlayerDataProxy::GetAllCollectedEventIds() const {
  if (!HasCollectedEvent()) return std::nullopt;
  std::vector<std::string> ids;
  for (const MyEventInfo& event : m_SaveData->collectedEvents) ids.push_back(event.eventId);
  return ids;
}

std::optional<std::vector<std::string>> PlayerDataProxy::GetAllCollectedEventPicIDs() const {
  // None means there is no event at all. The default event alone is enough for a list here, while
  // `GetAllCollectedEventIds` looks at collected events only.
  if (!m_SaveData || (m_SaveData->collectedEvents.empty() && !m_SaveData->defaultEventInfo)) return std::nullopt;
  std::vector<const MyEventInfo*> events;
  for (const MyEventInfo& event : m_SaveData->collectedEvents) events.push_back(&event);
  if (m_SaveData->defaultEventInfo) events.push_back(&*m_SaveData->defaultEventInfo);
  // Newest first. A timestamp that is empty or not a number counts as 0 and so sorts behind every
  // later date. The sort is stable, so on equal times the collected order stays and the default
  // event, added last, comes last.
  std::stable_sort(events.begin(), events.end(), [](const MyEventInfo* a, const MyEventInfo* b) {
    return LocalTimestamp::TryParseSeconds(a->timestamp).value_or(0) >
           LocalTimestamp::TryParseSeconds(b->timestamp).value_or(0);
  });
  std::vector<std::string> names;
  std::set<std::string, std::less<>> listed;
  for (const MyEventInfo* event : events) {
    for (const std::string& name : event->picNameIDs) {
      // A picture in several events is listed once, at its place in the newest. Events at 200 with
      // a, b and at 100 with b, c give a, b, c.
      if (!name.empty() && listed.insert(name).second) names.push_back(name);
    }
  }
  return names;
}

bool PlayerDataProxy::IsPicMyLike(std::string_view picNameID) const {
  return m_SaveData && m_SaveData->IsMyLikePicContains(picNameID);
}
bool PlayerDataProxy::IsPicHasWatchedUnlockVideo(std::string_view picNameID) const {
  return m_SaveData && m_SaveData->IsMyWatchUnlockVideoPicContains(picNameID);
}
bool PlayerDataProxy::IsPicHasCoinUnlock(std::string_view picNameID) const {
  return m_SaveData && m_SaveData->IsMyCoinUnlockVideoPicContains(picNameID);
}
int PlayerDataProxy::GetPicTrialCount(std::string_view picNameID) const {
  // Before loading the answer is -1, which keeps "no save yet" apart from a count of 0. The
  // watched-ad count below gives 0 in that case.
  return m_SaveData ? m_SaveData->picTrialData.GetPicTrialCount(picNameID) : -1;
}
int PlayerDataProxy::GetPicWatchTrialADCount(std::string_view picNameID) const {
  return m_SaveData ? m_SaveData->picTrialData.GetPicWatchTrialADCount(picNameID) : 0;
}
const std::vector<std::string>* PlayerDataProxy::GetDislikePicList() const {
  return m_SaveData ? &m_SaveData->myDislikePictures : nullptr;
}
bool PlayerDataProxy::IsDisLikePicture(std::string_view picName) const {
  return !picName.empty() && m_dislikePicSet.contains(picName);
}
int PlayerDataProxy::GetPictureEnterCount(std::string_view picName) const {
  return m_SaveData ? m_SaveData->GetPictureEnterCount(picName) : 0;
}
int PlayerDataProxy::GetAllEnterPicCount() const { return m_SaveData ? m_SaveData->GetAllEnterPicCount() : 0; }

std::optional<PicThemeInfo> PlayerDataProxy::GetPicThemeInfo(std::string_view picName) {
  return m_SaveData ? m_SaveData->GetPicThemeInfo(picName) : std::nullopt;
}

// Joins the collections of all items of all stories in saved order; a name held by two items
// appears twice.
std::vector<std::string> PlayerDataProxy::GetAllStoryCollections() const {
  std::vector<std::string> collections;
  if (!m_SaveData) return collections;
  for (const MyStoryInfo& story : m_SaveData->storySaveData.myStorys) {
    for (const MyStoryItemInfo& item : story.storyItems) {
      collections.insert(collections.end(), item.collections.begin(), item.collections.end());
    }
  }
  return collections;
}

bool PlayerDataProxy::IsStoryCollectionsHasGet(std::string_view collectionName) const {
  if (collectionName.empty()) return false;
  // Builds the full list on each call, so a caller with many names to check does better to fetch
  // the list once.
  const std::vector<std::string> all = GetAllStoryCollections();
  return std::find(all.begin(), all.end(), collectionName) != all.end();
}

const std::vector<std::string>* PlayerDataProxy::GetAllHaveShowStoryBookName() const {
  return m_SaveData ? &m_SaveData->haveShowStoryBooks : nullptr;
}

// True when at least one given feature has not been shown yet. A missing or empty list, or no
// save, gives false, so nothing is announced as new.
bool PlayerDataProxy::IsDifferentWithHaveShowFeatures(const std::vector<std::string>* featureIds) const {
  if (!featureIds || featureIds->empty() || !m_SaveData) return false;
  return std::any_of(featureIds->begin(), featureIds->end(),
                     [&](const std::string& id) { return !m_SaveData->IsHaveShowFeatureContains(id); });
}

std::optional<PushResultInfo> PlayerDataProxy::GetPushDate(YTime::DateTime dateTime) {
  if (!m_PushRecordData) return std::nullopt;
  return m_PushRecordData->GetPushTime(dateTime);
}

bool PlayerDataProxy::IsNewerVersion(std::string_view current, std::string_view target) {
  return GameVersion::CompareVersion(current, target) == VersionCompareResult::Bigger;
}

bool PlayerDataProxy::IsNeedUpdateApp() const {
  const std::string current = m_SaveData ? m_SaveData->appVersion : std::string();
  engine::LogInfo("IsNeedUpdateApp 当前版本号:{}", current);
  // An unknown version on either side means no update is asked for, for instance when there is no
  // SDK or the server config has no entry.
  if (current.empty()) return false;
  const std::string target = ServerUpdateVersion();
  engine::LogInfo("IsNeedUpdateApp 目标版本号:{}", target);
  if (target.empty()) return false;
  return IsNewerVersion(current, target);
}

void PlayerDataProxy::AddLikePic(std::string_view picNameID) {
  if (!m_SaveData) return;
  // The result of the change is not looked at, so the event below is raised for each call, also
  // for a picture that is already liked.
  m_SaveData->AddLikePic(picNameID);
  if (GameResponse::Data::onPicLikeCountChanged.HasHandlers()) {
    auto args = std::make_shared<PicLikeCountChangedArgs>();
    args->picNameID = std::string(picNameID);
    args->isAdd = true;
    GameResponse::Data::onPicLikeCountChanged(args);
  }
}

void PlayerDataProxy::UnAddLikePic(std::string_view picNameID) {
  if (!m_SaveData) return;
  m_SaveData->UnAddLikePic(picNameID);
  if (GameResponse::Data::onPicLikeCountChanged.HasHandlers()) {
    auto args = std::make_shared<PicLikeCountChangedArgs>();
    args->picNameID = std::string(picNameID);
    args->isAdd = false;
    GameResponse::Data::onPicLikeCountChanged(args);
  }
}

void PlayerDataProxy::AddWatchUnlockVideoPic(std::string_view picNameID, bool callEvent) {
  // A picture that the save does not newly add raises no event, and `callEvent` lets a caller
  // record the unlock silently.
  if (!m_SaveData || !m_SaveData->AddWatchUnlockVideoPic(picNameID) || !callEvent) return;
  if (GameResponse::Data::onPicUnlockByWatchVideo.HasHandlers()) {
    auto args = std::make_shared<PicUnlockByWatchVideoArgs>();
    args->picNameID = std::string(picNameID);
    GameResponse::Data::onPicUnlockByWatchVideo(args);
  }
}

bool PlayerDataProxy::AddCoinUnlockVideoPic(std::string_view picNameID) {
  if (!m_SaveData || !m_SaveData->AddCoinUnlockVideoPic(picNameID)) return false;
  // A new coin unlock goes to the disk at once and not with the next save, and directly, so the
  // write has been tried before the caller hears true.
  WriteToFile(false);
  return true;
}

void PlayerDataProxy::SetPicTrialCount(std::string_view picNameID, int count, bool isWatchAD) {
  if (!m_SaveData) return;
  int oldCount = 0;
  // The call fills `oldCount` with the former count, which the event needs; asking after the
  // change would give the new one.
  m_SaveData->picTrialData.SetPicTrialCount(picNameID, isWatchAD, count, oldCount);
  if (GameResponse::Data::onPicTrialCountChanged.HasHandlers()) {
    auto args = std::make_shared<PicTrialCountChangedArgs>();
    args->picNameID = std::string(picNameID);
    args->trialCount_old = oldCount;
    args->trialCount_new = count;
    GameResponse::Data::onPicTrialCountChanged(args);
  }
}

bool PlayerDataProxy::RemovePicWatermark(std::string_view picNameID) {
  MyPictureInfo* pic = GetMyPic(picNameID);
  // A picture without a record or already without its watermark gives false, so the event comes
  // once per removal.
  if (!pic || pic->isRemoveWatermark) return false;
  pic->isRemoveWatermark = true;
  if (GameResponse::Data::onPicWatermarkRemoved.HasHandlers()) {
    auto args = std::make_shared<PicWatermarkRemovedArgs>();
    args->picNameID = std::string(picNameID);
    GameResponse::Data::onPicWatermarkRemoved(args);
  }
  return true;
}

bool PlayerDataProxy::RemoveJigsawWaterMark(std::string_view jigsawId) {
  // The insertion is the test as well: it fails for an id already present, so the saved list gets
  // each id once. The checks before it keep the set untouched when there is no save to match it.
  if (!m_SaveData || jigsawId.empty() || !m_jigsawWatermarkSet.emplace(jigsawId).second) return false;
  m_SaveData->JigsawRemoveWaterMark.emplace_back(jigsawId);
  if (GameResponse::Data::onJigsawWatermarkRemoved.HasHandlers()) {
    auto args = std::make_shared<JigsawWatermarkRemovedArgs>();
    args->jigsawId = std::string(jigsawId);
    GameResponse::Data::onJigsawWatermarkRemoved(args);
  }
  return true;
}

void PlayerDataProxy::AddDislikePicture(const std::vector<std::string>* picList) {
  if (!picList || !m_SaveData) return;
  for (const std::string& name : *picList) {
    // Set and list grow together, and only by names that are new and not empty.
    if (!name.empty() && m_dislikePicSet.insert(name).second) m_SaveData->myDislikePictures.push_back(name);
  }
  if (GameResponse::Data::onAddOrRemoveDislikePic.HasHandlers()) {
    auto args = std::make_shared<AddOrRemoveDislikePicArgs>();
    args->isAdd = true;
    // The event carries the list as it was passed in, including names that were already disliked,
    // and is raised even when nothing was added. Handlers must not count its names as changes.
    args->picList = *picList;
    GameResponse::Data::onAddOrRemoveDislikePic(args);
  }
}

void PlayerDataProxy::RemoveDislikePicture(const std::vector<std::string>* picList) {
  if (!picList || !m_SaveData) return;
  auto& disliked = m_SaveData->myDislikePictures;
  for (const std::string& name : *picList) {
    // The set decides first, so the list is searched only for names that are in it.
    if (m_dislikePicSet.erase(name) > 0) std::erase(disliked, name);
  }
  if (GameResponse::Data::onAddOrRemoveDislikePic.HasHandlers()) {
    auto args = std::make_shared<AddOrRemoveDislikePicArgs>();
    args->isAdd = false;
    args->picList = *picList;
    GameResponse::Data::onAddOrRemoveDislikePic(args);
  }
}

// Callers must have checked that a save is loaded. Removing one entry is enough, as
// `DeletePicSaveData` lists a name once.
void PlayerDataProxy::RemoveDeletedEntry(std::string_view picNameID) {
  auto& deleted = m_SaveData->myDeletedPics;
  auto it = std::find_if(deleted.begin(), deleted.end(), [&](const auto& pic) { return pic.picNameID == picNameID; });
  if (it != deleted.end()) deleted.erase(it);
}

void PlayerDataProxy::DeletePicSaveData(std::string_view picNameID) {
  if (picNameID.empty() || !m_SaveData) return;
  // A second deletion keeps the entry and the time of the first.
  if (!IsPicDeleted(picNameID)) {
    m_SaveData->myDeletedPics.push_back({std::string(picNameID), LocalTimestamp::Now()});
  }
  // Asked before the record is removed; afterwards the answer would be false for any picture, and
  // the event below needs the former state.
  const bool wasFinished = IsPictureHasFinished(picNameID);
  m_SaveData->RemovePic(picNameID);
  // The picture's steps and paintings have left the disk already: its record goes with them, or a game killed before
  // the next save would bring it back as painted, with nothing of its painting left.
  WriteToFile(false);
  EventHelper::SendPlayerFinishedPicDataDirty(picNameID, wasFinished,
                                              PlayerFinishedPicDataDirtyArgs::DirtyType::DeletePic);
}

// Takes over a finished picture from the sync. A known picture becomes finished with progress 1,
// and an unknown one is created if the catalogue has it. The list is neither sorted nor written
// here, so after a batch the caller can do each once with `SortPictures` and `WriteToFile`.
void PlayerDataProxy::SaveFinishedPicBySync(std::string_view picNameID, std::string_view timestamp) {
  if (picNameID.empty() || !m_SaveData) return;
  const std::string time = timestamp.empty() ? LocalTimestamp::Now() : std::string(timestamp);
  if (MyPictureInfo* pic = GetMyPic(picNameID)) {
    pic->isFinished = true;
    pic->paintProgress = 1;
    pic->timestamp = time;
  } else if (auto data = PictureCatalogue::Current().GetGenericPicData(picNameID)) {
    MyPictureInfo created;
    created.picNameID = std::string(picNameID);
    created.picClassName = data->GetClassName();
    created.isFinished = true;
    created.paintProgress = 1;
    created.specialEventType = SpecialEventTypeDefine::None;
    created.timestamp = time;
    m_SaveData->AddPic(created);
  }
  // A finished picture must not stay listed as deleted as well, or `IsPicDeleted` would contradict
  // its record.
  RemoveDeletedEntry(picNameID);
}

void PlayerDataProxy::SortPictures() {
  if (m_SaveData) m_SaveData->SortPictures();
}

void PlayerDataProxy::RecordPictureEnterCount(std::string_view picName) {
  if (m_SaveData) m_SaveData->RecordPictureEnterCount(picName);
}

bool PlayerDataProxy::SavePicThemeInfo(std::string_view picName, std::string_view themeId, std::string_view themeText) {
  return m_SaveData && m_SaveData->SavePicThemeInfo(picName, themeId, themeText);
}

void PlayerDataProxy::RecordHaveShowStoryBook(const std::vector<std::string>& list) {
  // Replaces the whole list, unlike the feature ids below, which are added to those already kept.
  if (m_SaveData) m_SaveData->haveShowStoryBooks = list;
}

void PlayerDataProxy::RecordHaveShoFeature(const std::vector<std::string>& featureIds) {
  if (!m_SaveData) return;
  for (const std::string& id : featureIds) m_SaveData->AddHaveShowFeature(id);
}

void PlayerDataProxy::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>&) {
  // The name is set by the first successful painted room and cleared on opening, leaving or
  // finishing a picture. One still there at the next start therefore means the game ended in the
  // middle of painting it.
  GlobalData::lastPaintingPicNameID_OnQuit.Set(std::nullopt);
}

void PlayerDataProxy::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) {
  GlobalData::lastPaintingPicNameID_OnQuit.Set(std::nullopt);
}

void PlayerDataProxy::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (!args || args->result != PaintResultType::Success) return;
  // This runs for every painted room, so the value is written only when the picture changes.
  if (GlobalData::lastPaintingPicNameID_OnQuit.Get() != args->picNameID) {
    GlobalData::lastPaintingPicNameID_OnQuit.Set(args->picNameID);
  }
}

void PlayerDataProxy::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args) {
  // Cleared even without arguments or a save, since the painting is over in any case.
  GlobalData::lastPaintingPicNameID_OnQuit.Set(std::nullopt);
  if (args && m_SaveData) m_SaveData->RecordRecentFinishedPic(args->picNameID);
}

void PlayerDataProxy::OnPaintCollectionNewItem(const std::shared_ptr<PaintCollectionNewItemArgs>& args) {
  // Only storybook pictures have collections to record; other types pass by without a change.
  if (!args || !m_SaveData || args->picType != PicDataType::Storybook) return;
  m_SaveData->storySaveData.AddCollections(args->storyName, args->storyID, args->picNameID, {args->collectedItemName});
}

// Records the state of a painting in memory; writing it to the disk is left to `WriteToFile`. A
// picture with a record is updated, and one without is created from the catalogue. A name that
// neither knows stores nothing, but the event at the end is still raised.
void PlayerDataProxy::OnSavePaintedData(const std::shared_ptr<SavePaintedDataArgs>& args) {
  if (!args || !m_SaveData) return;
  const std::string& name = args->picNameID;
  if (MyPictureInfo* pic = GetMyPic(name)) {
    // Takes the event's value both ways, so a finished picture that is painted anew becomes
    // unfinished again.
    pic->isFinished = args->isFinishPaint;
    // The saved progress is passed in as the floor for a lost step record; a new picture below
    // starts from 0.
    pic->paintProgress = PaintProgressOf(*args, pic->paintProgress);
    pic->timestamp = LocalTimestamp::Now();
    pic->totalPaintTime = args->totalPaintTime;
    pic->totalUsedHintCount = args->totalUseHintCount;
    // The new timestamp can change the picture's place. `pic` must not be used after this, as it
    // may then point at another entry.
    m_SaveData->SortPictures();
  } else if (auto data = PictureCatalogue::Current().GetGenericPicData(name)) {
    MyPictureInfo created;
    created.picNameID = name;
    created.picClassName = data->GetClassName();
    created.isFinished = args->isFinishPaint;
    created.paintProgress = PaintProgressOf(*args, 0);
    created.specialEventType = SpecialEventTypeDefine::FromPicDataType(data->GetPicDataType());
    created.timestamp = LocalTimestamp::Now();
    created.totalPaintTime = args->totalPaintTime;
    created.totalUsedHintCount = args->totalUseHintCount;
    m_SaveData->AddPic(created);
    auto& own = m_OwnPicRecord.myOwnPics;
    // The name may be there already although the save had no record, because deleting a picture
    // leaves it in this list.
    if (std::none_of(own.begin(), own.end(), [&](const MyOwnPicInfo& pic) { return pic.picNameID == name; })) {
      own.push_back({name});
    }
    m_SaveData->SortPictures();
  }
  // Painting a deleted picture again does not lift its deletion mark; finishing it does.
  if (args->isFinishPaint) RemoveDeletedEntry(name);
  // Raised for unfinished saves too, with the flag false, so handlers must read the flag and not
  // take the event itself as a finish.
  EventHelper::SendPlayerFinishedPicDataDirty(name, args->isFinishPaint,
                                              PlayerFinishedPicDataDirtyArgs::DirtyType::FinishPic);
}

}  // namespace Tessary::FD
