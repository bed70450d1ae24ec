/*
 * Writes the player's records to disk when the application pauses or quits, and the player record
 * alone after certain painting events. OnInit hooks the quit callback and two paint events, and
 * OnDestroy unhooks them. SaveData does the full save in one call; on Android the quit callback
 * writes the same records in a routine spread over many frames and then asks the SDK to end the
 * application. Both paths share m_IsSaving, so a second full save can't start while one is under
 * way, and both need a data manager that reports isDone().
 */
#include "facades/data_manager/data_saver.h"

#include "commerce/records/liquidity_statistics_proxy.h"
#include "commerce/records/statistics_proxy.h"
#include "commerce/records/statistics_special_data_proxy.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/prefs/game_prefs.h"
#include "common/system/game_system.h"
#include "data/files/file_writer.h"
#include "data/guide/guide_data_proxy.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "engine/core/device.h"
#include "facades/content/net_data_manager.h"
#include "facades/data_manager/data_manager.h"
#include "facades/slots.h"
#include "net/content/facebook_link_data_proxy.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/achievements/achievement_data_proxy.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "progress/level/level_data_proxy.h"
#include "progress/login/player_login_proxy.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary::FD {

void DataSaver::OnInit() {
  if (auto system = Game::GameSystem::Instance()) {
    system->onApplicationWillQuitCallback.Add(this, &DataSaver::OnApplicationWillQuitCallback);
  }
  GameResponse::Paint::onAfterSavePaintedData.Add(this, &DataSaver::OnAfterSavePaintedData);
  GameResponse::Paint::onExitPaint.Add(this, &DataSaver::OnExitPaint);
}

void DataSaver::OnDestroy() {
  EngineSingleton::OnDestroy();
  // Teardown must not bring the game system back, so it asks for the instance without creating
  // one; the paint events below are static and need no instance.
  if (auto system = Game::GameSystem::InstanceNotAutoCreate()) system->onApplicationWillQuitCallback.RemoveAll(this);
  GameResponse::Paint::onAfterSavePaintedData.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
}

void DataSaver::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

bool DataSaver::CanSaveData() const {
  auto manager = DataManager::InstanceNotAutoCreate();
  // All three conditions must hold. The save paths use the manager's proxies without testing each
  // one, so this check has to come first.
  return manager && manager->isDone() && !m_IsSaving;
}

void DataSaver::RaiseCheckPoint() {
  // The argument object is allocated only when someone listens.
  if (GameResponse::Data::onSaveGameDataCheckPoint.HasHandlers()) {
    GameResponse::Data::onSaveGameDataCheckPoint(std::make_shared<SaveGameDataCheckPointArgs>());
  }
}

void DataSaver::SaveData() {
  if (!CanSaveData()) return;
  // Set before the painting save: should that call raise onAfterSavePaintedData, the handler sees
  // the flag and leaves the player record to this save.
  m_IsSaving = true;
  // The picture being painted is saved first.
  if (FacadeSlots::paintingSave) FacadeSlots::paintingSave();
  FileWriter::Instance()->FlushWriteProcess(false);
  auto manager = DataManager::InstanceNotAutoCreate();
  manager->playerDataProxy()->WriteToFile(false);
  manager->playerLoginProxy()->WriteToFile();
  manager->statisticsProxy()->WriteToFile();
  manager->statisticsSpecialDataProxy()->WriteToFile();
  manager->liquidityStatisticsProxy()->WriteToFile();
  manager->gzoDataProxy()->WriteToFile();
  manager->levelDataProxy()->WriteToFile();
  manager->userPropData()->WriteToFile();
  manager->dailyTaskDataProxy()->SaveData();
  manager->guideProxy()->SaveData();
  manager->facebookLinkDataProxy()->WriteToFile();
  manager->achievementDataProxy()->WriteToFile();
  manager->achievementRewardDataProxy()->WriteToFile();
  if (auto content = NetDataManager::InstanceNotAutoCreate()) content->Save();
  // Raised before RealSave, so preferences that a listener changes here are still stored by this
  // save.
  RaiseCheckPoint();
  Game::GamePrefs::RealSave();
  m_IsSaving = false;
}

void DataSaver::OnApplicationWillQuitCallback() {
  // Other platforms save within this call; Android takes the routine, which calls ForceExit when
  // it has finished.
  if (engine::Device::Platform() != engine::RuntimePlatform::Android) {
    SaveData();
    return;
  }
  // The flag covers the routine up to its last steps, so a repeated quit request doesn't start a
  // second one.
  if (m_IsSaving) return;
  StartRoutine(SaveDataWhenForceExit());
}

engine::Routine DataSaver::SaveDataWhenForceExit() {
  if (!CanSaveData()) co_return;
  // The flag stays set across the waits below, so a pause that arrives between two frames finds
  // CanSaveData() false and doesn't write the same files in the middle.
  m_IsSaving = true;
  if (FacadeSlots::paintingSave) FacadeSlots::paintingSave();
  co_await engine::NextFrame{};
  FileWriter::Instance()->FlushWriteProcess(false);
  co_await engine::NextFrame{};
  auto manager = DataManager::InstanceNotAutoCreate();
  // One record a frame.
  if (manager) manager->playerDataProxy()->WriteToFile(false);
  co_await engine::NextFrame{};
  if (manager) manager->statisticsProxy()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->statisticsSpecialDataProxy()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->liquidityStatisticsProxy()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->gzoDataProxy()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->levelDataProxy()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->userPropData()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->guideProxy()->SaveData();
  co_await engine::NextFrame{};
  if (manager) manager->dailyTaskDataProxy()->SaveData();
  co_await engine::NextFrame{};
  // The time of the last cloud sync takes the frame after the daily task, so that quitting keeps it too.
  if (manager) manager->playerLoginProxy()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->facebookLinkDataProxy()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->achievementDataProxy()->WriteToFile();
  co_await engine::NextFrame{};
  if (manager) manager->achievementRewardDataProxy()->WriteToFile();
  co_await engine::NextFrame{};
  // This write is a routine of its own and is awaited, so the checkpoint and the preferences come
  // after it has ended.
  if (auto content = NetDataManager::InstanceNotAutoCreate()) co_await content->WriteToFile();
  co_await engine::NextFrame{};
  RaiseCheckPoint();
  co_await engine::NextFrame{};
  Game::GamePrefs::RealSave();
  co_await engine::NextFrame{};
  m_IsSaving = false;
  // Comes last, since the records and the preferences must be written before the process is asked
  // to end.
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->ForceExit();
}

void DataSaver::OnAfterSavePaintedData(const std::shared_ptr<AfterSavePaintedDataArgs>&) {
  // A full save writes the player record itself, so a single write during one would be a repeat.
  if (m_IsSaving) return;
  if (auto manager = DataManager::InstanceNotAutoCreate()) manager->playerDataProxy()->WriteToFile(false);
}

void DataSaver::OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args) {
  // Missing arguments count as not painted, and leaving an unpainted picture writes nothing.
  if (!args || !args->isPainted) return;
  if (auto manager = DataManager::InstanceNotAutoCreate()) manager->playerDataProxy()->WriteToFile(false);
}

}  // namespace Tessary::FD
