/*
 * Runs a session of the egg-decorating game, from choosing a record to showing and hiding the
 * installed window. LoadGame picks the stored record or makes a fresh one, links the list of video
 * unlocks, then shows the screen; ExitGame reverses only the showing. The record and the unlock
 * list are shared pointers into the Easter activity, so edits made through the setting reach the
 * stored data directly. The rest answers lock questions, holds one background texture and sends
 * click statistics, with object clicks filtered for repeats.
 */
#include "activities/easter/egg/easter_egg_memory_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "activities/easter/easter_activity_data.h"
#include "activities/easter/easter_activity_data_proxy.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_easter_egg.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "device/packages/ya_game_loader.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/texture.h"

namespace Tessary {
namespace {

using Action = StatisticsHelper_New::Action_Easetregg;

// A static inside a function is built on first use, so installing a screen does not depend on the
// order in which files initialise their globals.
std::unique_ptr<EasterEggGameScreen>& InstalledScreen() {
  static std::unique_ptr<EasterEggGameScreen> screen;
  return screen;
}

bool Contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

int ScreenWidthPixels() { return static_cast<int>(engine::Screen::Width()); }
int ScreenHeightPixels() { return static_cast<int>(engine::Screen::Height()); }

/// The kind's word in the object statistics, empty for a kind that has none.
std::string KindWord(SelectType type) {
  switch (type) {
    case SelectType::Color:
      return "color";
    case SelectType::Sticker:
      return "sticker";
    case SelectType::Emoji:
      return "emoji";
    case SelectType::Pattern:
      return "pattern";
  }
  return {};
}

// Empty for a kind without a word, which callers take as nothing to send. The index is shown from
// one: "ad_objects" with Color and index 4 gives "ad_objects: color 5".
std::string LockedObjectText(const char* prefix, SelectType type, int index) {
  std::string kind = KindWord(type);
  if (kind.empty()) return {};
  return fmt::format("{}: {} {}", prefix, kind, index + 1);
}

bool IsVip() {
  const FD::GzoDataProxy* vip = FD::RunningProxy<FD::GzoDataProxy>::Get();
  // Without the proxy the player counts as not subscribed, so the locks stay on.
  return vip && vip->IsVip();
}

void SendFunnel(Action action, const std::string& objectText) {
  StatisticsHelper_New::Send_Act_Easteregg_Activity_Funnel(action, objectText, "", "", IsVip(), -1);
}

/// The decorated eggs of the Easter activity, or null while there is no activity record.
FD::TotalEasterGameRecord* StoredGameRecord() {
  FD::EasterActivityDataProxy* easter = FD::RunningProxy<FD::EasterActivityDataProxy>::Get();
  // Uses the record whether or not the week is open, so the eggs stay reachable after it closes.
  FD::EasterActivityData* activity = easter ? easter->GeEasterActivityData() : nullptr;
  return activity ? &activity->gameRecord : nullptr;
}

}  // namespace

// Each number is the kind's value times 100 plus the zero-based index, as CalcNumWithEggType
// builds it: 105 is index 5 of kind 1. No number stands in both lists, so a decoration has at most
// one sort of lock.
const std::vector<int> EasterEggMemoryData::needRemoveAdListConfig = {4,   7,   8,   105, 106, 109,
                                                                      110, 205, 207, 208, 304, 305};
const std::vector<int> EasterEggMemoryData::needVipListConfig = {5, 6, 9, 104, 107, 108, 111, 204, 206, 209, 306, 307};

void EasterEggMemoryData::EasterEggSetting::set_baseColorIndex(int value) {
  if (record) record->baseColorIndex = value;
}

void EasterEggMemoryData::EasterEggSetting::set_patternIndex(int value) {
  if (record) record->patternIndex = value;
}

void EasterEggMemoryData::EasterEggSetting::set_expressionIndex(int value) {
  if (record) record->expressionIndex = value;
}

bool EasterEggMemoryData::EasterEggSetting::haveRemoveWaterMark(int scene) const {
  if (!record) return false;
  // A scene without a flag gives null, which reads as false here and makes the setter do nothing.
  const bool* flag = record->WaterMarkFlag(scene);
  return flag && *flag;
}

void EasterEggMemoryData::EasterEggSetting::set_haveRemoveWaterMark(int scene, bool value) {
  if (!record) return;
  if (bool* flag = record->WaterMarkFlag(scene)) *flag = value;
}

void EasterEggMemoryData::EasterEggSetting::SetAsLastSiblingOrderWithId(int id) {
  if (!record) return;
  auto& stickers = record->stickerRecords;
  auto found = std::ranges::find(stickers, id, &StickerRecord::index);
  if (found == stickers.end()) return;
  // Moves one entry to the end and keeps the order of the others: for A, B, C, D, choosing B gives
  // A, C, D, B.
  std::rotate(found, found + 1, stickers.end());
}

void EasterEggMemoryData::OnInit() {
  // The record stays null until a game is loaded or reset; until then the setting's getters return
  // their defaults.
  setting = std::make_unique<EasterEggSetting>();
  setting->level = 1;
  setting->useRecordData = false;
}

void EasterEggMemoryData::InstallScreen(std::unique_ptr<EasterEggGameScreen> screen) {
  InstalledScreen() = std::move(screen);
}

bool EasterEggMemoryData::LoadGame(int level, bool useRecordData, std::function<void(bool)> onfinishedAct) {
  // Each way out goes through here, so the callback and the return value agree.
  auto finish = [&](bool opened) {
    if (onfinishedAct) onfinishedAct(opened);
    return opened;
  };
  // Loading again would swap the record under a window that is still editing the old one.
  if (isInGame) {
    engine::LogError("EasterEggMemoryData.LoadGame: IsInGame");
    return finish(false);
  }
  if (!setting) {
    engine::LogError("EasterEggMemoryData.LoadGame: Setting == null");
    return finish(false);
  }
  EasterEggGameScreen* screen = InstalledScreen().get();
  // A window still sliding out would refuse the show; the game then stays closed and nothing changes.
  if (screen && screen->IsSliding()) return finish(false);
  // Higher levels wrap around the four eggs: level 5 opens egg 1. The egg must be set before
  // UseNewRecord, which reads it as the scene index.
  const int egg = level % kEggCount;
  setting->level = egg;
  setting->useRecordData = useRecordData;
  // A record that is missing or was made on another screen size leads to a fresh one, which also
  // replaces the stored egg.
  if (auto stored = useRecordData ? GetRecord(egg) : nullptr) {
    setting->record = stored;
  } else {
    UseNewRecord();
  }
  // Linked before the window shows, so that its lock questions see the videos already watched.
  LinkWatchAdList();
  isInGame = true;
  // Without its content the window has no close button, so the game opens only with it.
  if (!screen || !screen->Show()) {
    // Only the open state is taken back; the setting keeps the egg and record chosen above.
    isInGame = false;
    return finish(false);
  }
  return finish(true);
}

bool EasterEggMemoryData::ExitGame() {
  if (!isInGame) {
    engine::LogError("EasterEggMemoryData.ExitGame: !IsInGame");
    return false;
  }
  EasterEggGameScreen* screen = InstalledScreen().get();
  // A window still sliding in would refuse the hide and could then never be closed.
  if (screen && screen->IsSliding()) return false;
  // Cleared before Hide, so code run by the hiding already sees the game as closed.
  isInGame = false;
  if (screen) screen->Hide();
  return true;
}

void EasterEggMemoryData::ResetGame() {
  if (!setting) return;
  // The new record goes in before the event, so listeners that redraw from the setting find the
  // empty egg.
  UseNewRecord();
  GameResponse::EasterEgg::onResetGameByPlayClick.Raise();
  FileUtil::Delete(PathDefine::PlayerEasterEggRenderTex(setting->level));
}

std::shared_ptr<FD::EasterGameRecord> EasterEggMemoryData::GetRecord(int index) const {
  if (index < 0 || index >= kEggCount) return nullptr;
  FD::TotalEasterGameRecord* stored = StoredGameRecord();
  if (!stored) return nullptr;
  // Null entries in the list are skipped.
  auto found = std::ranges::find_if(stored->totalRecord,
                                    [index](const auto& record) { return record && record->sceneIndex == index; });
  if (found == stored->totalRecord.end()) return nullptr;
  // Sticker places are in canvas units of the screen the egg was decorated on.
  if (!(*found)->MadeOnScreen(ScreenWidthPixels(), ScreenHeightPixels())) return nullptr;
  return *found;
}

void EasterEggMemoryData::UseNewRecord() {
  auto record = std::make_shared<FD::EasterGameRecord>();
  record->screenWidth = ScreenWidthPixels();
  record->screenHeight = ScreenHeightPixels();
  record->sceneIndex = setting ? setting->level : 0;
  // The three choices start at -1 because 0 is itself an index, the one the statistics print as 1.
  record->baseColorIndex = -1;
  record->patternIndex = -1;
  record->expressionIndex = -1;
  // The setting and the activity's list get the same object, so later edits need no copying back.
  if (setting) setting->record = record;
  SetRecord(record);
}

void EasterEggMemoryData::SetRecord(const std::shared_ptr<FD::EasterGameRecord>& record) {
  FD::TotalEasterGameRecord* stored = StoredGameRecord();
  if (!stored || !record) return;
  auto found = std::ranges::find_if(stored->totalRecord,
                                    [&](const auto& held) { return held && held->sceneIndex == record->sceneIndex; });
  // Replacing the entry keeps one record per egg; a second one would be hidden behind the first in
  // GetRecord.
  if (found != stored->totalRecord.end()) {
    *found = record;
  } else {
    stored->totalRecord.push_back(record);
  }
}

void EasterEggMemoryData::UseRecordData(const std::shared_ptr<FD::EasterGameRecord>& record) {
  // Changes only what is being edited; the activity's list is left as it is.
  if (record && setting) setting->record = record;
}

void EasterEggMemoryData::LinkWatchAdList() {
  if (!setting) return;
  FD::TotalEasterGameRecord* stored = StoredGameRecord();
  // Shares the pointer rather than copying the list, so an unlock noted by MarkRemoveAd lands in
  // the activity's record. When there is nothing to link, the earlier pointer stays.
  if (stored && stored->haveWatchAd) setting->haveWatchAd = stored->haveWatchAd;
}

int EasterEggMemoryData::GetLevel() {
  // Asking for the level must not create the singleton as a side effect.
  EasterEggMemoryData* self = InstanceNotAutoCreate();
  return self && self->setting ? self->setting->level : 0;
}

bool EasterEggMemoryData::CheckNeedRemoveAd(SelectType type, int index) const {
  const int id = CalcNumWithEggType(type, index);
  if (!Contains(needRemoveAdListConfig, id)) return false;
  // Without a list no video is asked for, as MarkRemoveAd would have nowhere to note it.
  if (!setting || !setting->haveWatchAd) return false;
  if (IsVip()) return false;
  return !Contains(*setting->haveWatchAd, id);
}

bool EasterEggMemoryData::CheckNeedVip(SelectType type, int index) const {
  if (IsVip()) return false;
  return IsVipLock(type, index);
}

bool EasterEggMemoryData::IsVipLock(SelectType type, int index) const {
  return Contains(needVipListConfig, CalcNumWithEggType(type, index));
}

void EasterEggMemoryData::MarkRemoveAd(SelectType type, int index) {
  const int id = CalcNumWithEggType(type, index);
  if (!Contains(needRemoveAdListConfig, id)) return;
  // A decoration already noted is not added again and raises no event, so listeners hear only of
  // real changes.
  if (!setting || !setting->haveWatchAd || Contains(*setting->haveWatchAd, id)) return;
  setting->haveWatchAd->push_back(id);
  GameResponse::EasterEgg::onHaveRemoveAdListChange.Raise();
}

void EasterEggMemoryData::RemoveWaterMark(int scene) {
  if (setting) setting->set_haveRemoveWaterMark(scene, true);
  GameResponse::EasterEgg::onEasterEggWaterMarkRemove.Raise(scene);
}

engine::Ref<engine::Texture> EasterEggMemoryData::PopTexture_bg(int sceneIndex) {
  // The texture held so far is released first, so at most one background is loaded. A negative
  // index therefore only releases.
  PushTexture_bg();
  if (sceneIndex < 0) return {};
  const std::string name = fmt::format("easter_egg_bg_{}", sceneIndex % kEggCount);
  auto loaded = YAGameLoader::Instance()->LoadYAssetSync<engine::Texture>(GameYAPackage::Easter, name, false);
  if (!loaded || !*loaded) return {};
  tex_bg = loaded->Object;
  // The release function belongs to this texture and must be kept with it, since PushTexture_bg
  // uses it to give the asset back.
  ab_tex_bg = loaded->Release;
  return tex_bg;
}

void EasterEggMemoryData::PushTexture_bg() {
  if (ab_tex_bg) ab_tex_bg();
  // Cleared after use, so a second call does not release the same asset twice.
  ab_tex_bg = {};
  tex_bg = {};
}

std::string EasterEggMemoryData::CombinObjectsWithScene(const std::string& text) const {
  // The chosen pattern is part of the key: "color: 3" under pattern 1 becomes "color: 3_1", and
  // the same click counts again under another pattern.
  const int pattern = setting ? setting->patternIndex() : 0;
  return fmt::format("{}_{}", text, pattern);
}

bool EasterEggMemoryData::SendObjectOnce(const std::string& detail, const std::string& objectText) {
  // The repeat check uses the detailed text while the event carries objectText. Two different
  // locked stickers thus send "ad_objects" twice, but clicking one of them again under the same
  // pattern sends nothing.
  const std::string key = CombinObjectsWithScene(detail);
  if (std::ranges::find(haveSendObjectsRecords, key) != haveSendObjectsRecords.end()) return false;
  haveSendObjectsRecords.push_back(key);
  SendFunnel(Action::clk_objects, objectText);
  return true;
}

void EasterEggMemoryData::Statistic_click_object(SelectType type, int index) {
  std::string kind = KindWord(type);
  // A kind without a word still sends here, with empty text, whereas the two locked variants below
  // return early.
  const std::string text = kind.empty() ? std::string() : fmt::format("{}: {}", kind, index + 1);
  SendObjectOnce(text, text);
}

void EasterEggMemoryData::Statistic_click_object_Ad(SelectType type, int index) {
  const std::string detail = LockedObjectText("ad_objects", type, index);
  if (detail.empty()) return;
  SendObjectOnce(detail, "ad_objects");
}

void EasterEggMemoryData::Statistic_click_object_Vip(SelectType type, int index) {
  const std::string detail = LockedObjectText("vip_objects", type, index);
  if (detail.empty()) return;
  SendObjectOnce(detail, "vip_objects");
}

void EasterEggMemoryData::Statistic_click_tag() { SendFunnel(Action::clk_tag, ""); }

void EasterEggMemoryData::Statistic_click_back() {
  // Eggs count from zero but are reported from one, so egg 0 is sent as "pic_id: 1".
  SendFunnel(Action::clk_back, fmt::format("pic_id: {}", GetLevel() + 1));
}

void EasterEggMemoryData::Statistic_click_share() { SendFunnel(Action::clk_share_btn, ""); }
void EasterEggMemoryData::Statistic_click_share_save() { SendFunnel(Action::clk_share_btn_save, ""); }
void EasterEggMemoryData::Statistic_click_share_share() { SendFunnel(Action::clk_share_btn_share, ""); }
void EasterEggMemoryData::Statistic_click_share_restart() { SendFunnel(Action::clk_restart, ""); }

}  // namespace Tessary
