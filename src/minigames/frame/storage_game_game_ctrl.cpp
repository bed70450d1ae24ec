/*
 * Loads the chosen puzzle's template, plays it in the shared frame and reports through three
 * fields that the caller polls. EnterGame resets those fields and starts a coroutine, which waits
 * for the frame, has the template loaded and instantiated into its slot, starts the puzzle and
 * then marks success. A failed load also sets dataFinished, with loadSuccess still false, so that
 * the polling ends either way. ExitGame disposes of the puzzle first and only then releases the
 * assets it was made from.
 */
#include "minigames/frame/storage_game_game_ctrl.h"

#include <array>
#include <memory>

#include "device/packages/ya_game_loader.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/resources/resource_manager.h"
#include "framework/routines/coroutine_controller.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/slots.h"

namespace Tessary {

namespace {

// Steps between 0 at the start and 1 at the end. They have to rise in the order they are set,
// since TotalGameCtrl passes on a value only when it exceeds the last one.
constexpr float kProgressFrameFound = 0.1f;
constexpr float kProgressTemplateMade = 0.7f;

}  // namespace

const std::string& StorageGame_GameCtrl::TemplatePath(StorageGameType type) {
  static const std::array<std::string, 6> kPaths = {
      "StorageGame/Book/Prefab/Book_SubEngineGameCtrl", "StorageGame/Leaf/Prefab/Leaf_SubEngineGameCtrl",
      "StorageGame/Jar/Prefab/Jar_SubEngineGameCtrl",   "StorageGame/Fruit/Prefab/Fruit_SubEngineGameCtrl",
      "StorageGame/Cat/Prefab/Cat_SubEngineGameCtrl",   "StorageGame/Cupboard/Prefab/Cupboard_SubEngineGameCtrl"};
  static const std::string kNone;
  // The unsigned cast lets one comparison reject both ends: a type of -1 becomes 4294967295 and
  // gets kNone, just as 6 does.
  const auto index = static_cast<uint32_t>(type);
  return index < kPaths.size() ? kPaths[index] : kNone;
}

bool StorageGame_GameCtrl::EnterGame() {
  if (engine::Ref<StorageGame_EngineGameCtrl> frame = StorageGame_EngineGameCtrl::Instance()) frame->Show();
  process = 0;
  dataFinished = false;
  loadSuccess = false;
  const auto type = static_cast<uint32_t>(CGameSettings::storageGameType);
  if (type > 5) {
    engine::LogError("StorageGame_GameCtrl: Error GameType {}", type);
    process = 1;
    dataFinished = true;
    loadSuccess = false;
    // A failed enter leaves no frame up without a game and without an exit that would hide it.
    if (engine::Ref<StorageGame_EngineGameCtrl> frame = StorageGame_EngineGameCtrl::InstanceNotAutoCreate()) {
      frame->Hide();
    }
    // True even for a bad type: the caller then polls, finds dataFinished already set and reads
    // the failure from DataLoadSuccess.
    return true;
  }
  Game::CoroutineController::DoCoroutine(Cor_DoEnterGame(this));
  return true;
}

engine::Routine StorageGame_GameCtrl::Cor_DoEnterGame(StorageGame_GameCtrl* self) {
  co_await engine::NextFrame{};
  engine::Ref<StorageGame_EngineGameCtrl> frame = StorageGame_EngineGameCtrl::Instance();
  // The frame may not exist yet, so the lookup is repeated once a frame until it does.
  while (!frame) {
    co_await engine::NextFrame{};
    frame = StorageGame_EngineGameCtrl::Instance();
  }
  self->process = kProgressFrameFound;
  co_await LoadAssetPrefab(self, TemplatePath(CGameSettings::storageGameType));
  // Looked up again, without creating it, because the frame may have gone during the frames the
  // load took.
  frame = StorageGame_EngineGameCtrl::InstanceNotAutoCreate();
  // On the good path dataFinished is still false here, as only SetSuccess sets it after a load;
  // set without loadSuccess it means that LoadAssetPrefab failed.
  if ((self->dataFinished && !self->loadSuccess) || !frame) {
    if (frame) frame->Hide();
    // Needed when the frame is gone but the load itself went well: nothing else would end the
    // caller's polling.
    self->dataFinished = true;
    co_return;
  }
  if (engine::Ref<StorageCamera> camera = frame->Camera()) camera->OnEnterGame();
  // The puzzle is started before success is reported, so the play window opens over a puzzle that
  // is already set up.
  frame->TryToStart();
  self->SetSuccess();
}

engine::Routine StorageGame_GameCtrl::LoadAssetPrefab(StorageGame_GameCtrl* self, std::string path) {
  // Shared with the callback, which keeps its own hold on the flag and can still write to it if
  // the coroutine is gone by then.
  auto ready = std::make_shared<bool>(false);
  self->LoadAsync(path, [self, ready, path](engine::Ref<engine::Layout> asset) {
    *ready = true;
    engine::Ref<StorageGame_EngineGameCtrl> frame = StorageGame_EngineGameCtrl::InstanceNotAutoCreate();
    engine::Ref<StorageSubGameCtrl> ctrl;
    if (asset && frame) {
      engine::Result<engine::Ref<engine::Node>> instance = asset->Instantiate(frame->ContentRoot());
      if (!instance) engine::LogError("{}", instance.error().message);
      if (instance) ctrl = (*instance)->GetComponent<StorageSubGameCtrl>();
      // An instance without a controller cannot be played, and no slot would own it, so it is
      // removed from the content root at once.
      if (instance && !ctrl) engine::Destroy(*instance);
    }
    if (!ctrl) {
      self->dataFinished = true;
      self->loadSuccess = false;
      return;
    }
    // A controller implies a frame, since it is only looked for when the frame exists. The type is
    // read afresh from the settings, so it must stay unchanged from EnterGame up to here for the
    // slot to match the template.
    frame->SetSlot(CGameSettings::storageGameType, ctrl);
    self->process = kProgressTemplateMade;
    // Keeps the asset referenced until UnloadRes, which also uses the path as the key for clearing
    // it.
    self->haveLoadedResDic.try_emplace(path, asset);
  });
  // The flag may already be true, because LoadAsync can call back before it returns, for instance
  // when the loader is not ready.
  co_await engine::WaitUntil([&flag = *ready] { return flag; });
}

void StorageGame_GameCtrl::LoadAsync(const std::string& path,
                                     std::function<void(engine::Ref<engine::Layout>)> onFinish) {
  switch (CGameSettings::storageGameResLoadType) {
    case StorageGameResourcesLoadType::Ab: {
      YAGameLoader* loader = YAGameLoader::Instance().Get();
      // A load that cannot start (the package system not yet up, or no such package) would never answer; it
      // counts as a missing template, so that the enter ends.
      if (!loader || !loader->ConfigOf(GameYAPackage::YA_STORAGEGAME) || !YACenter::Instance()->IsInit()) {
        onFinish({});
        return;
      }
      loader->LoadYAssetAsync<engine::Layout>(
          GameYAPackage::YA_STORAGEGAME, GetFileName(path),
          [self = this, onFinish = std::move(onFinish)](YAssetResult<engine::Layout> result) {
            // Copied out before the result is moved into yResult, whose Release is kept for
            // UnloadRes.
            engine::Ref<engine::Layout> asset = result.Object;
            self->yResult = std::move(result);
            onFinish(asset);
          },
          false);
      return;
    }
    case StorageGameResourcesLoadType::Resources:
      Game::ResourceManager::Instance()->LoadAsync<engine::Layout>(path, std::move(onFinish));
      return;
  }
  engine::LogInfo("你还没写其他的资源加载方式");
}

void StorageGame_GameCtrl::SetSuccess() {
  process = 1;
  dataFinished = true;
  loadSuccess = true;
  OnEnterSuccess();
}

void StorageGame_GameCtrl::OnEnterSuccess() {
  CBaseGameCtrl::OnEnterSuccess();
  if (MinigameSlots::showPlayWindow) MinigameSlots::showPlayWindow();
}

void StorageGame_GameCtrl::OnExitSuccess() {
  CBaseGameCtrl::OnExitSuccess();
  if (MinigameSlots::hidePlayWindow) MinigameSlots::hidePlayWindow();
}

bool StorageGame_GameCtrl::ExitGame(ExitGameReason reason) {
  CBaseGameCtrl::ExitGame(reason);
  // Leaving must not create a frame merely to hide it, hence the lookup that does not create one.
  if (engine::Ref<StorageGame_EngineGameCtrl> frame = StorageGame_EngineGameCtrl::InstanceNotAutoCreate()) {
    frame->Dispose();
    frame->Hide();
  }
  UnloadRes();
  process = 0;
  dataFinished = false;
  loadSuccess = false;
  return true;
}

void StorageGame_GameCtrl::UnloadRes() {
  switch (CGameSettings::storageGameResLoadType) {
    case StorageGameResourcesLoadType::Ab:
      if (!haveLoadedResDic.empty() && yResult.Release) {
        yResult.Release();
        // Emptied so that a later unload cannot call the same Release twice.
        yResult = {};
      }
      haveLoadedResDic.clear();
      return;
    case StorageGameResourcesLoadType::Resources:
      for (const auto& [path, asset] : haveLoadedResDic) Game::ResourceManager::Instance()->ClearAsset(path);
      haveLoadedResDic.clear();
      return;
  }
  engine::LogInfo("你还没写其他的资源释放方式");
}

std::string StorageGame_GameCtrl::GetFileName(const std::string& path) {
  // "StorageGame/Jar/Prefab/Jar_SubEngineGameCtrl" gives "Jar_SubEngineGameCtrl"; a path without a
  // slash is returned whole.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace Tessary
