/*
 * Keeps the hint button's stock, VIP look and two reminder animations up to date. The pulse lives
 * in m_seq_tip and the pointing hand in seq_hand; each has its own play, stop and kill methods,
 * and the two do not touch each other's sequence. VIP and unlimited-hint states are read from
 * DataHelper at each refresh, so no copy of them is kept here.
 */
#include "ui/paint/hint_tool.h"

#include "common/events/game_response_iap.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "facades/player/data_helper.h"
#include "ui/paint/tool_tips.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary::UI {
namespace {

constexpr glm::vec2 kHandStart{-80, -50};
constexpr float kHandFadeInAt = 0.33f;
constexpr float kHandFadeSeconds = 0.5f;
constexpr float kHandMoveAt = 0.5f;
constexpr float kHandMoveSeconds = 0.5f;
// Four yoyo moves of 0.5 s from 0.5 s on run in, back, in, back, so the hand reaches its target at
// 1.0 s and 2.0 s, inside the icon's growths at 0.75 to 1.08 s and 1.75 to 2.08 s. The fade-out at
// 2.33 s starts during the last way back. Change these times together with kIconTaps.
constexpr int kHandMoves = 4;
constexpr float kHandFadeOutAt = 2.33f;
constexpr float kIconTapScale = 1.35f;
constexpr float kIconGrowSeconds = 0.33f;
constexpr float kIconShrinkSeconds = 0.42f;
// The icon's two taps under the hand: when it grows, and when it shrinks back.
constexpr float kIconTaps[][2] = {{0.75f, 1.08f}, {1.75f, 2.08f}};

}  // namespace

ENGINE_COMPONENT(HintTool);

void HintTool::Bind(engine::Fields& fields) {
  BasePaintTool::Bind(fields);
  fields("img_icon", img_icon)("unlimitTip", unlimitTip)("handPanel", handPanel)("handObj", handObj);
  fields("m_vipDisplayList", m_vipDisplayList)("m_vipHideList", m_vipHideList);
}

void HintTool::OnInit() {
  BasePaintTool::OnInit();
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &HintTool::OnAfterVipLevelChanged);
  GameResponse::Iap::onAfterFinishQuerySubscribe.Add(this, &HintTool::OnAfterFinishQuerySubscribe);
  if (handPanel) handPanel->SetActive(false);
}

void HintTool::OnDestroy() {
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &HintTool::OnAfterVipLevelChanged);
  GameResponse::Iap::onAfterFinishQuerySubscribe.Remove(this, &HintTool::OnAfterFinishQuerySubscribe);
}

void HintTool::OnBeforeShow() {
  BasePaintTool::OnBeforeShow();
  JudgeVipDisplay();
}

void HintTool::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) { JudgeVipDisplay(); }
void HintTool::OnAfterFinishQuerySubscribe(const std::shared_ptr<FinishQuerySubscribeArgs>&) { JudgeVipDisplay(); }

// Both event handlers end here and ignore their arguments. The two lists get opposite states, and
// empty entries are skipped.
void HintTool::JudgeVipDisplay() {
  const bool vip = DataHelper::IsVipOrSuperVip();
  for (const engine::Ref<engine::Node>& node : m_vipDisplayList) {
    if (node) node->SetActive(vip);
  }
  for (const engine::Ref<engine::Node>& node : m_vipHideList) {
    if (node) node->SetActive(!vip);
  }
}

// With unlimited hints the mark replaces the count, so the base class's count refresh is left out.
void HintTool::OnRefreshCount() {
  const bool unlimited = DataHelper::HasUnlimitedhints();
  if (unlimitTip) unlimitTip->SetActive(unlimited);
  if (m_lbCountRect) m_lbCountRect->SetActive(!unlimited);
  if (!unlimited) BasePaintTool::OnRefreshCount();
}

void HintTool::PlayTipAnimation() {
  if (!m_seq_tip.IsActive()) {
    m_seq_tip = engine::Sequence::Create(NodeRef());
    InsertToolPulse(m_seq_tip, 0, img_icon);
    // Without auto-kill the finished sequence stays active, so later calls restart it instead of
    // building another.
    m_seq_tip.SetEase(engine::Ease::InOutSine).SetAutoKill(false);
    return;
  }
  if (!m_seq_tip.IsPlaying()) m_seq_tip.Restart();
}

// Pauses instead of killing, so that the next PlayTipAnimation can restart the same sequence.
// KillTipAnimation drops it, and the next play builds a new one.
void HintTool::StopTipAnimation() {
  m_seq_tip.Pause();
  GetNode().SetLocalEulerAngles({0, 0, 0});
}

void HintTool::KillTipAnimation() {
  m_seq_tip.Kill();
  m_seq_tip = {};
}

void HintTool::PlaySpecialTipAnimation() {
  // A run still going is dropped first; the alpha, position and scale set below then give each run
  // the same starting point.
  seq_hand.Kill();
  Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText(kSpecialTipKey), kSpecialTipSeconds);
  if (handPanel) handPanel->SetActive(true);
  engine::Ref<engine::Node> hand = handObj ? handObj->NodeRef() : engine::Ref<engine::Node>();
  if (handObj) handObj->SetAlpha(0);
  if (hand) hand->SetAnchoredPosition(kHandStart);
  if (img_icon) img_icon->SetLocalScale({1, 1, 1});
  const engine::Ref<HintTool> self(this);
  seq_hand = engine::Sequence::Create(NodeRef())
                 .Insert(kHandFadeInAt, engine::Tween::Fade(handObj, 1, kHandFadeSeconds))
                 .Insert(kHandMoveAt, engine::Tween::AnchorMove(hand, {0, 0}, kHandMoveSeconds)
                                          .SetLoops(kHandMoves, engine::LoopType::Yoyo)
                                          .SetEase(engine::Ease::InOutQuad));
  for (const auto& tap : kIconTaps) {
    seq_hand
        .Insert(tap[0],
                engine::Tween::Scale(img_icon, kIconTapScale, kIconGrowSeconds).SetEase(engine::Ease::InOutQuad))
        .Insert(tap[1], engine::Tween::Scale(img_icon, 1.f, kIconShrinkSeconds).SetEase(engine::Ease::InOutQuad));
  }
  seq_hand.Insert(kHandFadeOutAt, engine::Tween::Fade(handObj, 0, kHandFadeSeconds).SetEase(engine::Ease::InOutQuad))
      .OnComplete([self] {
        // The tool may be gone when the sequence ends, so both references are tested.
        if (self && self->handPanel) self->handPanel->SetActive(false);
      });
}

void HintTool::StopSpecialTipAnimation() {
  // Once the hand's sequence is no longer active this does nothing, so a tip view put up elsewhere
  // is not closed from here.
  if (!seq_hand.IsActive()) return;
  // Completing before killing brings the sequence to its end state, with the hand faded out and
  // the icon at scale 1, instead of stopping it halfway.
  seq_hand.Complete();
  seq_hand.Kill();
  seq_hand = {};
  Panel_CommonTipView::HideView();
}

void HintTool::KillSpecialTipAnimation() {
  seq_hand.Kill();
  seq_hand = {};
}

void HintTool::KillAllTipAnimation() {
  KillTipAnimation();
  KillSpecialTipAnimation();
}

}  // namespace Tessary::UI
