#include "ui/popups/tutorial/tutorial_guides.h"

#include <array>

#include "common/events/keyed/c_event_manager.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/prefs/game_prefs.h"
#include "engine/anim/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "ui/popups/settings/panel_game_setting.h"

namespace Tessary::UI {
namespace {

constexpr float kFadeIn = 0.5f;
// The sign-in reward's record, kept by the account block.
constexpr const char* kLoginAwardKey = "HasGetLoginSDKAward";

/// The world position of a rectangle's middle, wherever its pivot lies.
glm::vec3 Middle(const engine::Node& node) {
  const std::array<glm::vec3, 4> corners = node.WorldCorners();
  return (corners[0] + corners[2]) / 2.f;
}

float MiddleY(const engine::Node& node) { return Middle(node).y; }

/// Puts the highlight's middle on the target's middle: a target pinned by its edge, as a tab at the end of its row
/// is, would otherwise leave the pointer beside it.
void CentreOn(engine::Node& highlight, const engine::Node& target) {
  const glm::vec3 shift = Middle(target) - Middle(highlight);
  const glm::vec3 position = highlight.WorldPosition();
  highlight.SetWorldPosition({position.x + shift.x, position.y + shift.y, position.z});
}

}  // namespace

ENGINE_COMPONENT(Guide_AccountBtn);
ENGINE_COMPONENT(Guide_ClickEventMenuItem);
ENGINE_COMPONENT(Guide_ClickSubEventItem);

// --- the shared behaviour ---

void TutorialGuide::OnInit() {
  engine::Ref<TutorialGuide> self(this);
  guideBeginAct = [self](int) {
    if (!self) return;
    engine::Tween::Fade(self->cg, 1, kFadeIn);
    if (engine::Ref<engine::Node> target = engine::Scenes::Find(self->TargetName())) self->PlacePointer(*target);
  };
  // A tap beside the target ends the guide as if its step were done.
  guideFailedAct = [](int) {
    Game::CEventManager::Instance()->DispatchEvent(static_cast<int>(Game::CEventType::GUIDE_NEXT_STEP),
                                                   Game::TEventData());
  };
}

void TutorialGuide::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  BasicGuidePanel::OnBeforeShow(showData);
  if (const char* key = RecordKey()) DataHelper::AddGuideStep(key);
  if (!haveAdapt) {
    haveAdapt = true;
    Adapt();
  }
  if (cg) cg->SetAlpha(0);
}

void TutorialGuide::OnAfterShow(const Game::UI::UIWindowContextData& showData) {
  BasicGuidePanel::OnAfterShow(showData);
  // Placed again once the guide stands where it is shown: placed while it was still hidden, the pointer would keep
  // the offset of the hidden window.
  if (engine::Ref<engine::Node> target = engine::Scenes::Find(TargetName())) PlacePointer(*target);
}

// --- account ---

void Guide_AccountBtn::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  TutorialGuide::OnBeforeShow(showData);
  if (txt_unlogined) {
    const bool rewarded = Game::GamePrefs::GetBool(kLoginAwardKey, false);
    txt_unlogined->SetText(DataHelper::GetLocalizationText(rewarded ? "Sign in" : "Sign in and Get Free Hints!"));
  }
}

void Guide_AccountBtn::SetStages() {
  AddStep(
      {}, kTarget, GuideType::EnForce, [] { Panel_GameSetting::OnAccountInfoLoginClick(); }, true);
}

void Guide_AccountBtn::PlacePointer(engine::Node& target) {
  if (!rect_switchRoot0) return;
  // Middle on middle, whatever the two pivots.
  const float shift = MiddleY(target) - MiddleY(*rect_switchRoot0);
  const glm::vec3 position = rect_switchRoot0->WorldPosition();
  rect_switchRoot0->SetWorldPosition({position.x, position.y + shift, position.z});
}

void Guide_AccountBtn::Adapt() {
  if (!rect_switchRoot0) return;
  rect_switchRoot0->SetSizeWithCurrentAnchors(engine::Axis::Horizontal,
                                              rect_switchRoot0->Size().x * Panel_GameSetting::GetScaleX_Horizontal());
}

void Guide_AccountBtn::Bind(engine::Fields& fields) {
  BasicGuidePanel::Bind(fields);
  fields("txt_unlogined", txt_unlogined)("cg", cg)("rect_switchRoot0", rect_switchRoot0);
}

// --- the events tab ---

void Guide_ClickEventMenuItem::SetStages() {
  AddStep(
      {}, kTarget, GuideType::EnForce,
      [] {
        auto args = std::make_shared<RequestPageChangeArgs>();
        args->type = GameMainPanelType::Feature;
        UIBridge::onRequestPageChange(args);
      },
      true);
}

void Guide_ClickEventMenuItem::PlacePointer(engine::Node& target) {
  if (!rect_target || !rect_tip) return;
  CentreOn(*rect_target, target);
  const glm::vec2 tip = rect_tip->AnchoredPosition();
  rect_tip->SetAnchoredPosition({tip.x, rect_target->AnchoredPosition().y + kTipAbove});
}

void Guide_ClickEventMenuItem::Bind(engine::Fields& fields) {
  BasicGuidePanel::Bind(fields);
  fields("cg", cg)("rect_target", rect_target)("rect_tip", rect_tip);
}

// --- the event list switch ---

void Guide_ClickSubEventItem::SetStages() {
  AddStep(
      tex, kTarget, GuideType::EnForce,
      [] { UIBridge::onRequestScrollToEventView(std::make_shared<RequestScrollToEventViewArgs>()); }, true);
}

void Guide_ClickSubEventItem::PlacePointer(engine::Node& target) {
  if (!rect_target || !rect_tip) return;
  CentreOn(*rect_target, target);
  const glm::vec2 tip = rect_tip->AnchoredPosition();
  rect_tip->SetAnchoredPosition({tip.x, rect_target->AnchoredPosition().y - kTipBelow});
}

void Guide_ClickSubEventItem::Bind(engine::Fields& fields) {
  BasicGuidePanel::Bind(fields);
  fields("cg", cg)("rect_target", rect_target)("rect_tip", rect_tip)("tex", tex);
}

}  // namespace Tessary::UI
