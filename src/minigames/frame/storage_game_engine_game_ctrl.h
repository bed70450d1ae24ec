#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "framework/singleton/engine_singleton.h"
#include "minigames/frame/storage_game_types.h"
#include "minigames/frame/storage_sub_game_ctrl.h"

namespace Tessary {

/// The camera of the puzzles, with the orthographic size the scene gave it.
class StorageCamera final : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;
  float originalSize() const { return originalSize_; }

  /// Clears with the current puzzle's background colour.
  void OnEnterGame();
  void OnExitGame() {}
  void SetMainCameraSize_Orth(float size);

  void Bind(engine::Fields& fields) override;
  void Awake() override;

 private:
  float originalSize_ = 5;
};

/// The puzzles' frame in the main scene: owns the game area, the slot of the puzzle being played, its status and
/// the camera fit. Shown while a puzzle is entered.
class StorageGame_EngineGameCtrl final : public Game::EngineSingleton<StorageGame_EngineGameCtrl> {
 public:
  /// Canvas units of the play window's bars, kept free of the game area.
  static constexpr float kWindowChromeHeight = 300;
  /// The physics layers of the items' touch areas and of the slots.
  static constexpr int kStorageObjLayer = 10;
  static constexpr int kStorageMatchLayer = 11;

  StorageGameStatus status = StorageGameStatus::None;

  engine::Ref<engine::Camera> GetStorageCamera() const;
  engine::Ref<StorageCamera> Camera() const { return storageCamera; }
  engine::Ref<engine::Node> ContentRoot() const { return trans_storageGameContent; }
  void Show();
  void Hide();
  /// Starts the puzzle in the slot of the current kind, once.
  void TryToStart();
  /// Ends and destroys the current puzzle.
  void Dispose();
  /// Fits the camera so that a game area of `gameSize` world units fills the screen left by the window's bars.
  void Adapt(glm::vec2 gameSize);
  static glm::vec2 GetUICanShowSize();

  /// The controller in a puzzle's slot, or empty.
  engine::Ref<StorageSubGameCtrl> Slot(StorageGameType type) const;
  /// Attaches a loaded puzzle under the content root; an empty controller empties the slot.
  void SetSlot(StorageGameType type, engine::Ref<StorageSubGameCtrl> ctrl);

  void Bind(engine::Fields& fields) override;
  /// Names the puzzles' physics layers.
  static void DefineLayers();

 private:
  void OnInit() override;
  bool ShouldAutoMarkDontDestroyOnLoad() const override { return false; }

  engine::Ref<engine::Node> obj_root;
  engine::Ref<StorageCamera> storageCamera;
  engine::Ref<engine::Node> trans_storageGameContent;
  std::array<engine::Ref<StorageSubGameCtrl>, 6> slots;
};

}  // namespace Tessary
