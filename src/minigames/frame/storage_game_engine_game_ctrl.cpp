/*
 * Runs one storage puzzle at a time in a shared scene, with a slot for each puzzle type. SetSlot
 * attaches and initializes a controller, TryToStart starts the one that
 * CGameSettings::storageGameType selects and fits the camera to it, and Dispose releases it. That
 * setting has to stay the same from start to disposal, because both look the slot up by it.
 */
#include "minigames/frame/storage_game_engine_game_ctrl.h"

#include <algorithm>
#include <array>

#include "common/util/game_util.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/extensions/base_extensions.h"
#include "framework/extensions/static_tool.h"
#include "minigames/frame/c_game_settings.h"

namespace Tessary {

ENGINE_COMPONENT(StorageCamera);
ENGINE_COMPONENT(StorageGame_EngineGameCtrl);

namespace {

/// The clear colour of each puzzle, by `StorageGameType`.
constexpr std::array<const char*, 6> kBackgroundColours = {"#ffbeb0", "#f9e4c1", "#c9e8e4",
                                                           "#ffedbb", "#b1bbf9", "#ffc7cb"};

size_t SlotIndex(StorageGameType type) { return static_cast<size_t>(type); }
// The unsigned cast turns a negative value into a huge one, so a single comparison rejects both
// ends; 6 must match the length of kBackgroundColours.
bool IsPuzzle(StorageGameType type) { return static_cast<uint32_t>(type) < 6; }

}  // namespace

void StorageCamera::Bind(engine::Fields& fields) { fields("mainCamera", mainCamera); }

// Keeps the starting size before any fitting changes it.
void StorageCamera::Awake() {
  if (mainCamera) originalSize_ = mainCamera->OrthographicSize();
}

void StorageCamera::OnEnterGame() {
  if (!mainCamera || !IsPuzzle(CGameSettings::storageGameType)) return;
  mainCamera->SetBackgroundColor(
      CFrameWork::StaticTool::StringToColor(kBackgroundColours[SlotIndex(CGameSettings::storageGameType)]));
}

void StorageCamera::SetMainCameraSize_Orth(float size) {
  if (mainCamera) mainCamera->SetOrthographicSize(size);
}

void StorageGame_EngineGameCtrl::Bind(engine::Fields& fields) {
  fields("storageCamera", storageCamera)("trans_storageGameContent", trans_storageGameContent);
}

// Names a layer only while its name is empty, so a repeated call keeps the existing definition.
void StorageGame_EngineGameCtrl::DefineLayers() {
  if (engine::Layers::LayerToName(kStorageObjLayer).empty())
    (void)engine::Layers::Define(kStorageObjLayer, "StorageObj");
  if (engine::Layers::LayerToName(kStorageMatchLayer).empty()) {
    (void)engine::Layers::Define(kStorageMatchLayer, "StorageMatch");
  }
}

void StorageGame_EngineGameCtrl::OnInit() {
  DefineLayers();
  obj_root = NodeRef();
  Hide();
}

engine::Ref<engine::Camera> StorageGame_EngineGameCtrl::GetStorageCamera() const {
  return storageCamera ? storageCamera->mainCamera : engine::Ref<engine::Camera>();
}

void StorageGame_EngineGameCtrl::Show() {
  if (obj_root) obj_root->SetActive(true);
}

void StorageGame_EngineGameCtrl::Hide() {
  if (obj_root) obj_root->SetActive(false);
}

engine::Ref<StorageSubGameCtrl> StorageGame_EngineGameCtrl::Slot(StorageGameType type) const {
  return IsPuzzle(type) ? slots[SlotIndex(type)] : engine::Ref<StorageSubGameCtrl>();
}

// An empty `ctrl` clears the slot. Otherwise the controller is put under the content node before
// its OnInit runs, and whatever OnInit returns is stored; a null result leaves the slot empty, so
// TryToStart does nothing for that type.
void StorageGame_EngineGameCtrl::SetSlot(StorageGameType type, engine::Ref<StorageSubGameCtrl> ctrl) {
  if (!IsPuzzle(type)) return;
  engine::Ref<StorageSubGameCtrl>& slot = slots[SlotIndex(type)];
  if (!ctrl) {
    slot = {};
    return;
  }
  if (slot) engine::LogError("注意 {} 资源是不是没释放", ctrl->ClassName());
  CFrameWork::BaseExtensions::SetParentIdentity(ctrl->NodeRef(), trans_storageGameContent);
  StorageSubGameCtrl* attached = ctrl->OnInit();
  slot = attached ? engine::Ref<StorageSubGameCtrl>(attached) : engine::Ref<StorageSubGameCtrl>();
}

void StorageGame_EngineGameCtrl::TryToStart() {
  // A second call while a puzzle runs is ignored until Dispose resets the status. With an empty
  // slot the status stays None, so a later call can still start.
  if (status != StorageGameStatus::None) return;
  engine::Ref<StorageSubGameCtrl> ctrl = Slot(CGameSettings::storageGameType);
  if (!ctrl) return;
  ctrl->StartGame();
  // GameSize is read only after StartGame has run.
  Adapt(ctrl->GameSize);
  status = StorageGameStatus::Runing;
}

void StorageGame_EngineGameCtrl::Dispose() {
  // Reset before the type check, so even an unknown type leaves the controller ready for another
  // start.
  status = StorageGameStatus::None;
  if (storageCamera) storageCamera->OnExitGame();
  const StorageGameType type = CGameSettings::storageGameType;
  if (!IsPuzzle(type)) {
    engine::LogInfo("Dispose What? {}", static_cast<int>(type));
    return;
  }
  if (engine::Ref<StorageSubGameCtrl> ctrl = Slot(type)) {
    // The controller is disposed while the slot still refers to it; only then is the reference
    // dropped.
    ctrl->Dispose();
    SetSlot(type, {});
  }
}

glm::vec2 StorageGame_EngineGameCtrl::GetUICanShowSize() {
  return GameUtil::GetUICanvasSize() - glm::vec2(0, kWindowChromeHeight);
}

// Scales the orthographic size so that the whole puzzle fits the area left by the window chrome.
// With o = 5, a 1000 by 2000 screen, full usable width and 90% usable height, the visible area is
// 5 by 9; a 6 by 9 puzzle gives max(1.2, 1), so the size becomes 6.
void StorageGame_EngineGameCtrl::Adapt(glm::vec2 gameSize) {
  if (!storageCamera) return;
  const glm::vec2 usable = GetUICanShowSize();
  const glm::vec2 canvas = GameUtil::GetUICanvasSize();
  const float o = storageCamera->originalSize();
  if (canvas.x <= 0 || canvas.y <= 0 || engine::Screen::Height() <= 0) return;
  // The orthographic size is half the view height, so 2 * o / Height is world units per pixel.
  const float visibleWidth = usable.x / canvas.x * (2 * o / engine::Screen::Height() * engine::Screen::Width());
  if (visibleWidth == 0) return;
  const float visibleHeight = usable.y / canvas.y * 2 * o;
  if (visibleHeight == 0) return;
  // The larger ratio wins, so the tighter axis just fits and the other has room to spare.
  storageCamera->SetMainCameraSize_Orth(o * std::max(gameSize.x / visibleWidth, gameSize.y / visibleHeight));
}

}  // namespace Tessary
