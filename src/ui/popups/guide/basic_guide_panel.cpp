/*
 * Runs a guide as a list of stages, moved on by mask taps and next-step messages from the event
 * bus. OnBeforeShow registers the handlers, prepares the mask, takes a list from the pool, lets
 * SetStages fill it and enters the first stage. NextStep points the mask at each stage's target,
 * and OnClickGuideMask judges the taps. After the last stage, Complete records the guide and hides
 * the window, and OnBeforeHide gives the list back and unregisters.
 */
#include "ui/popups/guide/basic_guide_panel.h"

#include "common/events/keyed/c_event_manager.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "framework/pools/collection_pools.h"

namespace Tessary::UI {

namespace {

constexpr int kClickMask = static_cast<int>(Game::CEventType::GUIDE_CLICK_MASK);
constexpr int kNextStep = static_cast<int>(Game::CEventType::GUIDE_NEXT_STEP);

}  // namespace

void BasicGuidePanel::Bind(engine::Fields& fields) {
  BaseWindow::Bind(fields);
  fields("guideMask", guideMask);
}

void BasicGuidePanel::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.allowBecomeTopWindow = true;
}

void BasicGuidePanel::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  Game::CEventManager& bus = *Game::CEventManager::Instance();
  bus.RegistEvent(kClickMask, this, &BasicGuidePanel::OnClickGuideMask);
  bus.RegistEvent(kNextStep, this, &BasicGuidePanel::NextStep);
  guideMask->Init();
  guideMask->SetPointDownAct([window = engine::Ref<BasicGuidePanel>(this)](bool onTarget) {
    if (!window) return;
    // Remembers the step in which the press began, so that the release can be matched to it in
    // OnClickGuideMask.
    window->_recordPointDownIndex = window->_step;
    if (window->guidePointDown) window->guidePointDown(onTarget, window->_step);
  });
  _recordPointDownIndex = -1;
  completeWhenShown_ = false;
  ClearSteps();
  // The list must exist before SetStages runs, because AddStep does nothing without one.
  // ClearSteps comes first so that a list left from an earlier show goes back to the pool.
  _stageList = Game::ListPool<GuideStage>::Pop();
  SetStages();
  // ClearSteps left _step at -1, so this call enters stage 0. If SetStages added nothing, the
  // guide completes right here, before the window is shown, and hiding waits for OnAfterShow.
  NextStep(Game::TEventData());
}

void BasicGuidePanel::NextStep(const Game::IEventData&) {
  if (!_stageList) return;
  ++_step;
  // With three stages, steps 0 to 2 each enter one, and the next call reaches 3 and completes the
  // guide.
  if (_step >= static_cast<int>(_stageList->size())) {
    Complete();
    return;
  }
  // This points into the vector, and a later push_back may move its elements. Stages therefore
  // need to be added before the first step is entered.
  _currentStage = &(*_stageList)[static_cast<size_t>(_step)];
  PointMask(*_currentStage);
  if (guideBeginAct) guideBeginAct(_currentStage->stageIndex);
}

void BasicGuidePanel::Complete() {
  _currentStage = nullptr;
  DataHelper::AddGuideStep(GetNode().Name());
  // A guide that ends while it is still being shown hides once the show is over.
  if (IsShown() && !IsLock()) {
    Hide();
  } else {
    completeWhenShown_ = true;
  }
}

void BasicGuidePanel::OnAfterShow(const Game::UI::UIWindowContextData&) {
  if (completeWhenShown_) StartRoutine(HideAfterShow());
}

engine::Routine BasicGuidePanel::HideAfterShow() {
  // Waiting one frame lets OnAfterShow return before the window starts to hide.
  co_await engine::NextFrame();
  completeWhenShown_ = false;
  Hide();
}

void BasicGuidePanel::PointMask(const GuideStage& stage) {
  // Such a stage leaves the mask as the previous stage set it, including its hole.
  if (!stage.needOperateMask) return;
  if (stage.guideType == GuideType::EnForce && !stage.targetName.empty()) {
    if (engine::Ref<engine::Node> target = engine::Scenes::Find(stage.targetName)) {
      targetPos_World = target->WorldPosition();
      guideMask->SetTarget(target);
      return;
    }
  }
  // A stage that is not EnForce, has no target name or whose target is not found gets a mask
  // without a hole.
  guideMask->SetTarget({});
}

void BasicGuidePanel::OnClickGuideMask(const Game::IEventData& data) {
  // A message that does not carry a bool counts as a tap off the target.
  const bool onTarget = Game::Translate<bool>(data).value_or(false);
  if (!_currentStage) return;
  if (!onTarget) {
    // A miss is reported only if the press began in this same step. If the guide moved from step 1
    // to 2 while the finger was down, the release reports nothing.
    if (guideFailedAct && _recordPointDownIndex == _step) guideFailedAct(_step);
    return;
  }
  // A stage accepts one successful tap. After stage 0 succeeds, _haveDoneStep is 1, so further
  // taps are ignored while a stage without autoNextStep waits for its next-step message.
  if (_haveDoneStep != _currentStage->stageIndex) return;
  if (_currentStage->successAct) _currentStage->successAct();
  // The stage's own action may have moved the guide on already.
  if (!_currentStage || _haveDoneStep != _currentStage->stageIndex) return;
  if (guideSuccessAct) guideSuccessAct(_step);
  const bool autoNext = _currentStage->autoNextStep;
  ++_haveDoneStep;
  if (autoNext) NextStep(Game::TEventData());
}

void BasicGuidePanel::OnAndroidBackDown() {
  BaseWindow::OnAndroidBackDown();
  if (_currentStage && _currentStage->guideType == GuideType::AlwaysPass) NextStep(Game::TEventData());
}

void BasicGuidePanel::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  // Clears the stage pointer together with the list it points into. The two handlers are removed
  // because the next OnBeforeShow registers them again.
  ClearSteps();
  Game::CEventManager& bus = *Game::CEventManager::Instance();
  bus.RemoveEvent(kClickMask, this, &BasicGuidePanel::OnClickGuideMask);
  bus.RemoveEvent(kNextStep, this, &BasicGuidePanel::NextStep);
}

void BasicGuidePanel::AddStep(engine::Ref<engine::Texture> maskTexture, std::string targetName, GuideType type,
                              std::function<void()> successAct, bool autoNextStep) {
  if (!_stageList) return;
  // The index is the list's size before the push, so stages are numbered 0, 1, 2 in the order they
  // are added.
  _stageList->push_back(GuideStage{true, static_cast<int>(_stageList->size()), std::move(targetName), type, maskTexture,
                                   std::move(successAct), autoNextStep});
}

void BasicGuidePanel::AddStep(GuideType type, std::function<void()> successAct, bool autoNextStep) {
  if (!_stageList) return;
  // The leading false means that PointMask will not touch the mask for this stage.
  _stageList->push_back(
      GuideStage{false, static_cast<int>(_stageList->size()), {}, type, {}, std::move(successAct), autoNextStep});
}

void BasicGuidePanel::ClearSteps() {
  if (_stageList) Game::ListPool<GuideStage>::Push(std::move(_stageList));
  _step = -1;
  _haveDoneStep = 0;
  _currentStage = nullptr;
}

GuideMask::Bounds BasicGuidePanel::GetBounds() const {
  if (!guideMask) {
    engine::LogError("Loss guide Mask");
    return {};
  }
  return guideMask->GetBounds();
}

}  // namespace Tessary::UI
