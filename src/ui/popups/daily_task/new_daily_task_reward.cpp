/*
 * Plays a reward's entrance and then claims the reward. Show passes type and count as window data,
 * OnBeforeShow reads them, and EnterAnimation starts a chain of three sequences: m_seq0 brings in
 * the window and starts m_seq1 along with the gift, and m_seq1 starts m_seq2 for the reward label.
 * Each one reports to OnSequenceDone, which keeps m_inAnimation on until none is active. A claim
 * made before that is held in m_autoClick and carried out then.
 */
#include "ui/popups/daily_task/new_daily_task_reward.h"

#include <string>

#include "data/records/prop_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/y_tools.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"

namespace Tessary::UI {
namespace {

// Used both as the window's mask setting and as the end of the fade in EnterAnimation, so the two
// agree.
constexpr float kMaskAlpha = 0.9f;
constexpr float kStep = 0.3f;
constexpr float kLabelStep = 0.2f;
constexpr float kGiftStart = 0.1f;
// Counted from the start of m_seq0; m_seq1 starts at kGiftStart, so its callback sits at 1.15 -
// 0.1 = 1.05.
constexpr float kLabelAt = 1.15f;
constexpr int kOpenClip = 0;
constexpr int kLoopClip = 3;
constexpr int kHintSkin = 1;
constexpr int kBucketSkin = 2;

}  // namespace

ENGINE_COMPONENT(NewDailyTaskReward);

void NewDailyTaskReward::Show(PropType type, int count) {
  Game::UI::UIWindowContextData data;
  // OnBeforeShow looks these up by the same key and type; a mismatch would leave its defaults in
  // place.
  data.Add("type", type);
  data.Add("count", count);
  Game::UI::UIManager::Instance()->ShowWindow<NewDailyTaskReward>(std::move(data));
}

void NewDailyTaskReward::OnInitProperty(Game::UI::UIWindowProperty& property) {
  PopupWindow::OnInitProperty(property);
  property.bgMaskAlpha = kMaskAlpha;
}

void NewDailyTaskReward::OnInit() {
  if (m_btn) m_btn->on_click.Add(this, &NewDailyTaskReward::OnButtonClicked_Claim);
  // The resting place is saved once, because PlayRewardLabel leaves the label 310 above it.
  if (m_rewardRect) m_rewardOriginalV2 = m_rewardRect->AnchoredPosition();
}

void NewDailyTaskReward::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  m_autoClick = false;
  // Coin serves as the unset value: OnAfterShow closes the window unless this has become Hint or
  // Bucket.
  m_propType = PropType::Coin;
  m_propCount = 0;
  if (const PropType* type = showData.Find<PropType>("type")) m_propType = *type;
  if (const int* count = showData.Find<int>("count")) m_propCount = *count;
  if (m_propType == PropType::Bucket || m_propType == PropType::Hint) {
    if (m_hintSprite) m_hintSprite->SetActive(m_propType == PropType::Hint);
    if (m_bucketSprite) m_bucketSprite->SetActive(m_propType == PropType::Bucket);
  }
  if (m_rewardCountText) m_rewardCountText->SetText("+" + std::to_string(m_propCount));
  if (m_giftPlayer) m_giftPlayer->SetSkin(m_propType == PropType::Bucket ? kBucketSkin : kHintSkin);
}

void NewDailyTaskReward::OnAfterShow(const Game::UI::UIWindowContextData&) {
  if (m_propType != PropType::Hint && m_propType != PropType::Bucket) Hide(true);
}

void NewDailyTaskReward::KillSequences() {
  for (engine::Sequence* sequence : {&m_seq0, &m_seq1, &m_seq2}) {
    sequence->Kill();
    *sequence = {};
  }
  m_inAnimation = false;
}

void NewDailyTaskReward::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  KillSequences();
  engine::Ref<NewDailyTaskReward> self(this);
  if (m_rootRect) {
    m_rootRect->SetActive(true);
    m_rootRect->SetLocalScale(glm::vec3(0.6f, 0.6f, 1));
  }
  if (engine::Graphic* mask = BgMask().Get()) mask->SetAlpha(0);
  if (m_rootCG) m_rootCG->SetAlpha(0.5f);
  if (m_describeRect) m_describeRect->SetLocalScale({0.3f, 1, 1});
  if (m_btnRect) m_btnRect->SetLocalScale({0.2f, 1, 1});
  if (m_rewardCG) m_rewardCG->SetAlpha(0);

  m_inAnimation = true;
  m_seq0 = engine::Sequence::Create(self);
  m_seq0.Insert(0, engine::Tween::Fade(m_rootCG, 1, kStep));
  m_seq0.Insert(0, engine::Tween::Scale(m_rootRect, glm::vec3(1), kStep));
  m_seq0.Insert(0, engine::Tween::Fade(BgMask(), kMaskAlpha, kStep));
  m_seq0.Insert(0.1f, engine::Tween::Scale(m_describeRect, glm::vec3(1.2f, 1, 1), kStep));
  m_seq0.Insert(0.4f, engine::Tween::Scale(m_describeRect, glm::vec3(0.9f, 1, 1), kStep));
  m_seq0.Insert(0.6f, engine::Tween::Scale(m_describeRect, glm::vec3(1, 1, 1), kStep));
  m_seq0.Insert(0.3f, engine::Tween::Scale(m_btnRect, glm::vec3(1.1f, 1, 1), kStep));
  m_seq0.Insert(0.6f, engine::Tween::Scale(m_btnRect, glm::vec3(0.95f, 1, 1), kStep));
  // The steps overlap; this last one runs from 0.8 to 1.1, which sets the length of m_seq0.
  m_seq0.Insert(0.8f, engine::Tween::Scale(m_btnRect, glm::vec3(1, 1, 1), kStep));
  m_seq0.InsertCallback(kGiftStart, [self] {
    if (!self) return;
    if (UISkeletonPlayer* gift = self->m_giftPlayer.Get()) {
      gift->Show();
      // Set before Play so that the end of the opening clip cannot be missed. It removes itself,
      // then starts the loop; as Clear drops the running handler, only the local player is used
      // after it.
      gift->completeHandler.Set(self.Get(), [self](const std::string&) {
        UISkeletonPlayer* player = self ? self->m_giftPlayer.Get() : nullptr;
        if (!player) return;
        player->completeHandler.Clear();
        player->Play(kLoopClip, true, false);
      });
      gift->Play(kOpenClip, false, true);
    }
    self->m_seq1 = engine::Sequence::Create(self);
    // PlayRewardLabel starts m_seq2 inside this callback, before m_seq1 completes, so there is no
    // moment at which all three are idle and a waiting claim could run early.
    self->m_seq1.InsertCallback(kLabelAt - kGiftStart, [self] {
      if (self) self->PlayRewardLabel();
    });
    self->m_seq1.OnComplete([self] {
      if (self) self->OnSequenceDone(&self->m_seq1);
    });
  });
  m_seq0.OnComplete([self, onComplete] {
    if (!self) return;
    self->OnSequenceDone(&self->m_seq0);
    if (onComplete) onComplete();
  });
}

void NewDailyTaskReward::PlayRewardLabel() {
  engine::Ref<NewDailyTaskReward> self(this);
  if (m_rewardRect) {
    m_rewardRect->SetActive(true);
    m_rewardRect->SetAnchoredPosition(m_rewardOriginalV2);
    m_rewardRect->SetLocalScale(glm::vec3(0, 0, 1));
  }
  // With y at 100 the label shoots up to 500, drops to 400 and settles at 410, the last move
  // ending 0.7 after the start.
  const float y = m_rewardOriginalV2.y;
  m_seq2 = engine::Sequence::Create(self);
  m_seq2.Insert(0, engine::Tween::Fade(m_rewardCG, 1, kLabelStep));
  m_seq2.Insert(0, engine::Tween::Scale(m_rewardRect, glm::vec3(1.3f, 1.3f, 1), kLabelStep));
  m_seq2.Insert(kLabelStep, engine::Tween::Scale(m_rewardRect, glm::vec3(1, 1, 1), kLabelStep));
  m_seq2.Insert(0, engine::Tween::AnchorMoveY(m_rewardRect, y + 400, kLabelStep));
  m_seq2.Insert(0.2f, engine::Tween::AnchorMoveY(m_rewardRect, y + 300, kLabelStep));
  m_seq2.Insert(0.5f, engine::Tween::AnchorMoveY(m_rewardRect, y + 310, kLabelStep));
  m_seq2.OnComplete([self] {
    if (self) self->OnSequenceDone(&self->m_seq2);
  });
}

// Clearing the finished sequence first keeps it out of the activity test below. m_autoClick is
// reset before the claim, so taps made during the animation lead to one claim.
void NewDailyTaskReward::OnSequenceDone(engine::Sequence* which) {
  *which = {};
  m_inAnimation = m_seq0.IsActive() || m_seq1.IsActive() || m_seq2.IsActive();
  if (m_inAnimation || !m_autoClick) return;
  m_autoClick = false;
  OnButtonClicked_Claim();
}

void NewDailyTaskReward::OnButtonClicked_Claim() {
  if (m_inAnimation) {
    m_autoClick = true;
    return;
  }
  if (!IsShown()) return;
  // Must come before the gather, because it reads the current count and adds the reward itself: 4
  // hints and a reward of 2 animate from 4 to 6.
  PlayGetRewardPropAni();
  DataHelper::GatherDailyTaskReward();
  DataHelper::SetDailyTaskSliderAniamtionOff();
  Hide(true);
}

void NewDailyTaskReward::PlayGetRewardPropAni() {
  const FD::DailyTaskReward* reward = DataHelper::GetDailyTaskReward();
  if (!reward) return;
  int current = 0;
  PropAniViewType kind = PropAniViewType::hint;
  switch (reward->rewardType) {
    case FD::DailyTaskRewardType::Hints:
      current = DataHelper::GetHintCount();
      break;
    case FD::DailyTaskRewardType::Buckets:
      current = DataHelper::GetBucketCount();
      kind = PropAniViewType::bucket;
      break;
    // Other reward types get no animation but are still gathered, since OnButtonClicked_Claim
    // carries on after this return.
    default:
      return;
  }
  engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView();
  if (!overlay) return;
  overlay->PlayContentShowAndOnePropMultIconAddMoveAni(
      std::make_shared<PropChangeAniData>(kind, current, current + reward->count), true, {});
}

// Keeps pending steps, such as the label's start, from running on a window that is being hidden.
void NewDailyTaskReward::OnBeforeHide(const Game::UI::UIWindowContextData&) { KillSequences(); }

void NewDailyTaskReward::Bind(engine::Fields& fields) {
  fields("m_rootRect", m_rootRect)("m_describeRect", m_describeRect)("m_btnRect", m_btnRect)(
      "m_rewardRect", m_rewardRect)("m_rootCG", m_rootCG)("m_describeCG", m_describeCG)("m_btnCG", m_btnCG)(
      "m_rewardCG", m_rewardCG)("m_rewardCountText", m_rewardCountText)("m_giftPlayer", m_giftPlayer)("m_btn", m_btn)(
      "m_hintSprite", m_hintSprite)("m_bucketSprite", m_bucketSprite);
}

}  // namespace Tessary::UI
