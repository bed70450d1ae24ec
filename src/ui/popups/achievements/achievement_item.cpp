/*
 * Runs an achievement card and its parts: progress bar, gem row and claim button. Init hands the
 * configuration to the parts, and RefreshUI then reads each tier's status from the player data and
 * picks the progress, claim or completed state. A claim plays as a chain: the hint icons fly, the
 * badge flashes if it was grey, the gems light up one by one, and a last refresh shows the new
 * state. The animation flag and the top mask are held from the start of that chain to
 * OnRewardAnimationEnd.
 */
#include "ui/popups/achievements/achievement_item.h"

#include <fmt/format.h>

#include "common/util/game_util.h"
#include "engine/anim/ease.h"
#include "engine/anim/particle_system.h"
#include "engine/io/sprite_atlas.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/player/data_helper.h"
#include "framework/resources/sprite_tools.h"
#include "framework/ui/scale_button.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/achievements/achievement_types.h"
#include "ui/popups/achievements/achievement_ui_util.h"
#include "ui/widgets/effects/ui_gray.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::UI {
namespace {

using FD::AchievementRewardStatus;

constexpr float kClaimSpacing = -5;
constexpr float kFlashAlpha = 0.7f;
constexpr float kFlashTime = 0.2f;
constexpr float kStarStartAfterFlash = 0.9f;
constexpr float kStarSpacingTime = 0.25f;

// A tier is looked up by its achievement type and target count, not by its index, and the status
// is asked for afresh on every call.
AchievementRewardStatus StatusOf(const AchievementConfig& config, const AchievementRewardConfig& tier) {
  return DataHelper::GetAchievementRewardStatus(config.type, tier.targetFinishCount);
}

}  // namespace

ENGINE_COMPONENT(AchievementProgressBar);
ENGINE_COMPONENT(AchievementOneStarComp);
ENGINE_COMPONENT(AchievementStarsPanelComp);
ENGINE_COMPONENT(AchievementClainBtnComp);
ENGINE_COMPONENT(AchievementItem);

void AchievementProgressBar::SetProgressText(int current, int total) {
  if (lb_percent) {
    lb_percent->SetText(fmt::format("<color=#565656>{}</color>/<color=#acacac>{}</color>", current, total));
  }
}

// --- one star ---

void AchievementOneStarComp::Init(const AchievementConfig& owner, const AchievementRewardConfig* config) {
  // A null config marks a slot without a tier: it is hidden and its index is -1.
  m_hasConfig = config != nullptr;
  m_index = config ? config->index : -1;
  GetNode().SetActive(m_hasConfig);
  if (!m_hasConfig) return;
  if (icon) {
    icon->SetSprite(Game::SpriteTools::GetSprite(AchievementUIUtil::GetAchievementGemIconName(owner.type),
                                                 AchievementUIUtil::kGemAtlas));
  }
  // The sparkle stays hidden until PlayParticle turns its panel on.
  if (particePanel) particePanel->SetActive(false);
}

void AchievementOneStarComp::SetGray(bool gray) {
  if (starGray) starGray->set_useGray(gray);
}

void AchievementOneStarComp::PlayParticle(engine::Color color) {
  if (particePanel) particePanel->SetActive(true);
  if (particle) particle->SetStartColor(color);
  for (const engine::Ref<engine::ParticleSystem>& effect : {particle, particle1, particle2}) {
    if (effect) effect->Play();
  }
}

void AchievementOneStarComp::Bind(engine::Fields& fields) {
  fields("icon", icon)("particePanel", particePanel)("particle", particle)("particle1", particle1)(
      "particle2", particle2)("starGray", starGray);
}

// --- star row ---

void AchievementStarsPanelComp::Init(std::shared_ptr<AchievementConfig> value) {
  config = std::move(value);
  GetNode().SetActive(config != nullptr);
  if (!config) return;
  // Slots and tiers are matched by position. With three tiers and five slots, the last two slots
  // get null and hide themselves.
  for (size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->Init(*config, GetRewardConfig(i));
  }
}

// The pointer leads into the configuration's own list, so it is good only while that list lives
// and isn't changed.
const AchievementRewardConfig* AchievementStarsPanelComp::GetRewardConfig(size_t index) const {
  return config && index < config->rewardConfigList.size() ? &config->rewardConfigList[index] : nullptr;
}

void AchievementStarsPanelComp::RefreshData(const std::shared_ptr<AchievementConfig>& value) {
  if (!value) return;
  int claimed = 0;
  // Runs over all tiers, including those past the last slot, so the count is right even when the
  // gems can't show it. With five slots, seven claimed tiers show "7" instead of the row.
  for (size_t i = 0; i < value->rewardConfigList.size(); ++i) {
    const bool got = StatusOf(*value, value->rewardConfigList[i]) == AchievementRewardStatus::Get;
    if (i < stars.size() && stars[i]) stars[i]->SetGray(!got);
    claimed += got ? 1 : 0;
  }
  if (lb_num) lb_num->SetText(std::to_string(claimed));
  const bool asStars = claimed <= static_cast<int>(stars.size());
  if (starRoot) starRoot->SetActive(asStars);
  if (numRoot) numRoot->SetActive(!asStars);
}

// Searches by the tier's own index, which need not equal the slot's position. A tier without a
// slot gives an empty reference, which the animation skips.
engine::Ref<AchievementOneStarComp> AchievementStarsPanelComp::GetAchievementOneStarComp(int id) const {
  for (const engine::Ref<AchievementOneStarComp>& star : stars) {
    if (star && star->TierIndex() == id) return star;
  }
  return {};
}

void AchievementStarsPanelComp::Bind(engine::Fields& fields) {
  fields("numRoot", numRoot)("lb_num", lb_num)("starRoot", starRoot)("stars", stars);
}

// --- claim button ---

void AchievementClainBtnComp::Init(std::shared_ptr<AchievementConfig> value) {
  config = std::move(value);
  // Both buttons lead to the same handler, so either one claims.
  if (claimBtn) claimBtn->on_click.Add(this, &AchievementClainBtnComp::OnBtnClick);
  if (btn_main) btn_main->on_click.Add(this, &AchievementClainBtnComp::OnBtnClick);
}

void AchievementClainBtnComp::OnBtnClick() {
  // Passes on just the achievement type; the claim itself is up to the handler given to
  // SetBtnHandle.
  if (clickHandler && config) clickHandler(config->type);
}

void AchievementClainBtnComp::RefreshData(int hintCount) {
  if (claimPanel) claimPanel->SetActive(true);
  if (claimedPanel) claimedPanel->SetActive(false);
  if (claimNumTxt) claimNumTxt->SetText("x" + std::to_string(hintCount));
  // Laid out after the text is set, so that the layout works on the new number.
  if (claimBtn) GameUtil::LayoutAllChildPos(engine::Ref<engine::Node>(&claimBtn->GetNode()), kClaimSpacing, true);
}

// Lasts until RefreshData switches the two panels back.
void AchievementClainBtnComp::ShowClaimedBtnStatus() {
  if (claimPanel) claimPanel->SetActive(false);
  if (claimedPanel) claimedPanel->SetActive(true);
}

void AchievementClainBtnComp::Bind(engine::Fields& fields) {
  fields("claimPanel", claimPanel)("claimBtn", claimBtn)("btn_main", btn_main)("claimNumTxt", claimNumTxt)(
      "claimedPanel", claimedPanel);
}

// --- the card ---

void AchievementItem::Init(std::shared_ptr<AchievementConfig> config, float itemScaleVal) {
  m_config = std::move(config);
  if (starPanelComp) starPanelComp->Init(m_config);
  if (clainBtnComp) clainBtnComp->Init(m_config);
  if (content) content->SetLocalScale(glm::vec3(itemScaleVal));
  LoadConfigUI();
  if (progressBar) progressBar->Init();
}

void AchievementItem::LoadConfigUI() {
  if (titleTxt && m_config) titleTxt->SetText(DataHelper::GetLocalizationText(m_config->name));
}

std::string AchievementItem::GetDesTxt(const AchievementRewardConfig* shown) const {
  if (!m_config || m_config->describe.empty() || !shown) return {};
  return DataHelper::GetLocalizationCountText(m_config->describe, shown->targetFinishCount);
}

void AchievementItem::SetBtnHandle(std::function<void(AchievementType)> action) {
  if (clainBtnComp) clainBtnComp->clickHandler = std::move(action);
}

bool AchievementItem::IsSameTypeWith(AchievementType type) const { return m_config && m_config->type == type; }

void AchievementItem::LoadIconSprite(const engine::Ref<engine::SpriteAtlas>& atlas) {
  if (!icon || !m_config || !atlas) return;
  icon->SetSprite(atlas->GetSprite(AchievementUIUtil::GetAchievementIconName(m_config->type)));
}

// Drops the badge sprite from the image; LoadIconSprite has to run again before the card shows it.
void AchievementItem::Release() {
  if (icon) icon->SetSprite({});
}

void AchievementItem::RefreshData() { RefreshUI(); }

// The first tier that isn't claimed decides, so the tiers must be listed from the lowest target
// up. Claimed, claimable, unfinished gives canClaim; claimed, claimed, unfinished gives normal. An
// empty list counts as normal, not complete.
AchievementItem::StutusType AchievementItem::GetStutusType(const AchievementConfig& config) {
  if (config.rewardConfigList.empty()) return StutusType::normal;
  for (const AchievementRewardConfig& tier : config.rewardConfigList) {
    const AchievementRewardStatus status = StatusOf(config, tier);
    if (status == AchievementRewardStatus::UnFinish) return StutusType::normal;
    if (status == AchievementRewardStatus::NoGet) return StutusType::canClaim;
  }
  return StutusType::complete;
}

// For normal it returns the first unfinished tier, the next goal; for the other two the last
// match, the highest tier reached. With claimed, claimable, claimable, unfinished, canClaim gives
// the third tier. Null when no tier matches, and the pointer belongs to the given configuration.
const AchievementRewardConfig* AchievementItem::GetRewardInfoWithStatus(const AchievementConfig& config,
                                                                        StutusType status) {
  const AchievementRewardConfig* found = nullptr;
  for (const AchievementRewardConfig& tier : config.rewardConfigList) {
    const AchievementRewardStatus state = StatusOf(config, tier);
    switch (status) {
      case StutusType::normal:
        if (state == AchievementRewardStatus::UnFinish) return &tier;
        break;
      case StutusType::canClaim:
        if (state == AchievementRewardStatus::NoGet) found = &tier;
        break;
      case StutusType::complete:
        if (state == AchievementRewardStatus::Get) found = &tier;
        break;
    }
  }
  return found;
}

// Adds up the rewards of all the tiers waiting, as one claim button stands for them together.
// Rewards of 1, 1 and 2 with the first already claimed give 3.
int AchievementItem::GetRewardHintCount(const AchievementConfig& config) {
  int sum = 0;
  for (const AchievementRewardConfig& tier : config.rewardConfigList) {
    if (StatusOf(config, tier) == AchievementRewardStatus::NoGet) sum += tier.rewardCount;
  }
  return sum;
}

void AchievementItem::RefreshUI() {
  if (content) content->SetActive(m_config != nullptr);
  if (!m_config) return;
  if (starPanelComp) starPanelComp->RefreshData(m_config);
  const StutusType status = GetStutusType(*m_config);
  const AchievementRewardConfig* shown = GetRewardInfoWithStatus(*m_config, status);
  bool anyGot = false;
  for (const AchievementRewardConfig& tier : m_config->rewardConfigList) {
    anyGot = anyGot || StatusOf(*m_config, tier) == AchievementRewardStatus::Get;
  }
  // The badge gains its colour with the first claimed tier; tiers that are merely claimable leave
  // it grey.
  if (iconGray) iconGray->set_useGray(!anyGot);
  if (desTxt) desTxt->SetText(GetDesTxt(shown));
  // Everything that depends on the state is switched off first, so each case below turns on just
  // its own part and nothing stays from the previous state.
  if (progressBar) progressBar->GetNode().SetActive(false);
  if (clainBtnComp) clainBtnComp->GetNode().SetActive(false);
  if (completePanel) completePanel->SetActive(false);
  if (btn_main) btn_main->SetInteractable(false);
  switch (status) {
    case StutusType::complete:
      if (completePanel) completePanel->SetActive(true);
      break;
    case StutusType::canClaim: {
      const int hints = GetRewardHintCount(*m_config);
      // With no hints to give, the button stays hidden and btn_main inactive.
      if (hints > 0 && clainBtnComp) {
        clainBtnComp->GetNode().SetActive(true);
        if (btn_main) btn_main->SetInteractable(true);
        clainBtnComp->RefreshData(hints);
      }
      break;
    }
    case StutusType::normal:
      // An achievement without tiers also lands here, with shown null, and so gets no bar.
      if (shown && progressBar) {
        progressBar->GetNode().SetActive(true);
        progressBar->SetProgress(DataHelper::GetAchievementProgress(m_config->type), shown->targetFinishCount);
      }
      break;
  }
}

bool AchievementItem::PlayRewardAnimation(int oldCount, int newCount, const std::vector<int>& rewardIdList) {
  // A false return leaves the card untouched, with no mask opened. Counts of 5 and 5, or no tier
  // ids, end here.
  if (newCount - oldCount <= 0 || rewardIdList.empty() || m_playAnimationIng) return false;
  // From here on the chain must reach OnRewardAnimationEnd, which clears the flag and closes the
  // mask opened below.
  m_playAnimationIng = true;
  sequence.Kill();
  UI::Panel_TopMaskWindow::OpenTopMask(false);
  if (clainBtnComp) clainBtnComp->ShowClaimedBtnStatus();
  PlayHintIconMoveAni(oldCount, newCount, rewardIdList);
  return true;
}

void AchievementItem::PlayHintIconMoveAni(int oldCount, int newCount, std::vector<int> rewardIdList) {
  engine::Ref<AchievementItem> self(this);
  // The ids are copied into the callback because it may run long after this call has returned.
  auto next = [self, rewardIdList] {
    if (self) self->PlayIconAndStarAni(rewardIdList);
  };
  engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView();
  if (overlay) {
    auto data = std::make_shared<PropChangeAniData>(PropAniViewType::hint, oldCount, newCount);
    // Set before the overlay starts, since it is what carries the chain on once the icons have
    // landed.
    data->onFinishIconMove = next;
    if (overlay->PlayContentShowAndOnePropMultIconAddMoveAni(data, true, {})) return;
  }
  // Without an overlay, or when it declines to play, the chain goes straight to the gems so that
  // it still ends.
  next();
}

void AchievementItem::PlayIconAndStarAni(const std::vector<int>& rewardIdList) {
  if (!m_config) {
    // Ends the chain at once, or the flag and the mask would stay on.
    OnRewardAnimationEnd();
    return;
  }
  if (whiteMaskImg) whiteMaskImg->SetColor({1, 1, 1, 0});
  sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  float start = 0;
  // The flash belongs to the first claim alone; a badge already in colour skips it and the gems
  // start at 0.
  if (iconGray && iconGray->useGray()) {
    sequence.Insert(0, engine::Tween::Fade(whiteMaskImg, kFlashAlpha, kFlashTime).SetEase(engine::Ease::InOutBack));
    sequence.Insert(kFlashTime, engine::Tween::Fade(whiteMaskImg, 0, kFlashTime).SetEase(engine::Ease::InOutBack));
    engine::Ref<UIGray> gray = iconGray;
    // The grey goes at 0.2 seconds, when the white is at its strongest and covers the change.
    sequence.InsertCallback(kFlashTime, [gray] {
      if (gray) gray->set_useGray(false);
    });
    start = kStarStartAfterFlash;
  }
  const engine::Color color = AchievementUIUtil::GetAchievementGemColor(m_config->type);
  for (const int id : rewardIdList) {
    engine::Ref<AchievementOneStarComp> star =
        starPanelComp ? starPanelComp->GetAchievementOneStarComp(id) : engine::Ref<AchievementOneStarComp>();
    // A skipped tier takes no time. Three gems start at 0.9, 1.15 and 1.4 seconds after a flash,
    // or at 0, 0.25 and 0.5 without one.
    if (!star) continue;
    sequence.InsertCallback(start, [star, color] {
      if (!star) return;
      star->PlayParticle(color);
      star->SetGray(false);
    });
    start += kStarSpacingTime;
  }
  sequence.OnComplete([self = engine::Ref<AchievementItem>(this)] {
    if (self) self->OnRewardAnimationEnd();
  });
}

// The refresh comes last and reads the statuses again, so the claimed panel gives way to the state
// the card is in now.
void AchievementItem::OnRewardAnimationEnd() {
  sequence = {};
  m_playAnimationIng = false;
  UI::Panel_TopMaskWindow::CloseTopMask();
  RefreshUI();
}

void AchievementItem::Bind(engine::Fields& fields) {
  fields("content", content)("icon", icon)("iconGray", iconGray)("whiteMaskImg", whiteMaskImg)(
      "starPanelComp", starPanelComp)("titleTxt", titleTxt)("desTxt", desTxt)("progressBar", progressBar)(
      "clainBtnComp", clainBtnComp)("completePanel", completePanel)("btn_main", btn_main);
}

}  // namespace Tessary::UI
