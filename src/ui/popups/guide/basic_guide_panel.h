#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/routine.h"
#include "framework/windows/base_window.h"
#include "ui/popups/guide/guide_mask.h"
#include "ui/popups/guide/guide_stage.h"

namespace Game {
class IEventData;
}

namespace Tessary::UI {

/// The base of the step-by-step guides: a window that darkens the screen but for a target, waits for the player to
/// tap it and walks through its stages, then records the finished guide in the player's guide steps under its
/// window object's name. A concrete guide only adds its stages in `SetStages`.
class BasicGuidePanel : public Game::UI::BaseWindow {
 public:
  void Bind(engine::Fields& fields) override;

  /// Goes to the next stage, or finishes the guide after the last.
  void NextStep(const Game::IEventData& data);
  void OnClickGuideMask(const Game::IEventData& data);
  void AddStep(engine::Ref<engine::Texture> maskTexture, std::string targetName, GuideType type,
               std::function<void()> successAct, bool autoNextStep);
  void AddStep(GuideType type, std::function<void()> successAct, bool autoNextStep);
  void ClearSteps();
  GuideMask::Bounds GetBounds() const;

  int CurrentStep() const { return _step; }
  glm::vec3 TargetPos_Word() const { return targetPos_World; }
  int HaveDoneStep() const { return _haveDoneStep; }

  std::function<void(int)> guideBeginAct;
  std::function<void(int)> guideSuccessAct;
  std::function<void(int)> guideFailedAct;
  std::function<void(bool, int)> guidePointDown;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  /// A concrete guide adds its stages here.
  virtual void SetStages() {}

  engine::Ref<GuideMask> guideMask;

 private:
  void PointMask(const GuideStage& stage);
  void Complete();
  engine::Routine HideAfterShow();

  int _step = -1;
  int _haveDoneStep = 0;
  GuideStage* _currentStage = nullptr;
  std::unique_ptr<std::vector<GuideStage>> _stageList;
  int _recordPointDownIndex = -1;
  glm::vec3 targetPos_World{0, 0, 0};
  bool completeWhenShown_ = false;
};

}  // namespace Tessary::UI
