/*
 * Drives the bucket button of the paint screen: it switches two sets of nodes by VIP state and
 * plays a wiggle on the icon as a tip. The VIP look is recomputed from DataHelper before a show
 * and on two purchase events, so no copy of the state is kept here. The tip is one sequence in
 * m_seq_tip, built on the first play, then paused, restarted or killed through that handle.
 */
#include "ui/paint/bucket_tool.h"

#include "common/events/game_response_iap.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "ui/paint/tool_tips.h"

namespace Tessary::UI {
namespace {

// The wiggle: the angle reached, from when, in how long.
struct Turn {
  // The times count from the start of one wiggle, not of the whole sequence.
  float degrees, at, seconds;
};
// Each turn starts where the one before ends, and the last ends at 0.8 + 0.1 = 0.9 s, which
// kWiggleSeconds must match. The final angle is 0, so the next wiggle starts upright.
constexpr Turn kWiggle[] = {{-30, 0, 0.2f}, {15, 0.2f, 0.3f}, {20, 0.5f, 0.2f}, {-12, 0.7f, 0.1f}, {0, 0.8f, 0.1f}};
constexpr float kWiggleSeconds = 0.9f;
constexpr int kWiggles = 2;
constexpr float kPauseSeconds = 0.1f;

}  // namespace

ENGINE_COMPONENT(BucketTool);

void BucketTool::Bind(engine::Fields& fields) {
  BasePaintTool::Bind(fields);
  fields("img_icon", img_icon);
  fields("m_vipDisplayList", m_vipDisplayList)("m_vipHideList", m_vipHideList);
}

void BucketTool::OnInit() {
  BasePaintTool::OnInit();
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &BucketTool::OnAfterVipLevelChanged);
  GameResponse::Iap::onAfterFinishQuerySubscribe.Add(this, &BucketTool::OnAfterFinishQuerySubscribe);
}

// Mirrors OnInit: the events hold this object's address, so every Add there needs its Remove here.
void BucketTool::OnDestroy() {
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &BucketTool::OnAfterVipLevelChanged);
  GameResponse::Iap::onAfterFinishQuerySubscribe.Remove(this, &BucketTool::OnAfterFinishQuerySubscribe);
}

void BucketTool::OnBeforeShow() {
  BasePaintTool::OnBeforeShow();
  JudgeVipDisplay();
}

void BucketTool::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) { JudgeVipDisplay(); }
void BucketTool::OnAfterFinishQuerySubscribe(const std::shared_ptr<FinishQuerySubscribeArgs>&) { JudgeVipDisplay(); }

void BucketTool::JudgeVipDisplay() {
  const bool vip = DataHelper::IsVipOrSuperVip();
  // Empty slots in either list are skipped.
  for (const engine::Ref<engine::Node>& node : m_vipDisplayList) {
    if (node) node->SetActive(vip);
  }
  for (const engine::Ref<engine::Node>& node : m_vipHideList) {
    if (node) node->SetActive(!vip);
  }
}

void BucketTool::PlayTipAnimation() {
  if (!m_seq_tip.IsActive()) {
    m_seq_tip = engine::Sequence::Create(NodeRef());
    for (int i = 0; i < kWiggles; ++i) {
      const float start = static_cast<float>(i) * kWiggleSeconds;
      for (const Turn& turn : kWiggle) {
        m_seq_tip.Insert(start + turn.at, engine::Tween::Rotate(img_icon, {0, 0, turn.degrees}, turn.seconds));
      }
    }
    // Two wiggles of 0.9 s and the pause put the pulse at 1.9 s.
    InsertToolPulse(m_seq_tip, kWiggles * kWiggleSeconds + kPauseSeconds, img_icon);
    // Without auto-kill the finished sequence stays active, which lets a later call restart it
    // instead of building it again.
    m_seq_tip.SetEase(engine::Ease::InOutSine).SetAutoKill(false);
    return;
  }
  // A tip that is still running is left alone, so repeated calls don't make it jump back to the
  // start.
  if (!m_seq_tip.IsPlaying()) m_seq_tip.Restart();
}

void BucketTool::StopTipAnimation() {
  m_seq_tip.Pause();
  GetNode().SetLocalEulerAngles({0, 0, 0});
}

void BucketTool::KillTipAnimation() {
  m_seq_tip.Kill();
  // With the handle emptied, the next PlayTipAnimation builds a new sequence.
  m_seq_tip = {};
}

}  // namespace Tessary::UI
