/*
 * Draws an achievement's badge with a row of gems or a plain count. OnInit pairs each gem image
 * with its grey effect, Refresh sets the sprites and greys the gems, and DisableGemGray then
 * colours the reached ones, so it has to follow Refresh. Missing widgets are skipped.
 */
#include "ui/popups/achievements/achievement_badge_component.h"

#include <algorithm>
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "framework/resources/sprite_tools.h"
#include "progress/achievements/achievement_types.h"
#include "ui/popups/achievements/achievement_ui_util.h"
#include "ui/widgets/effects/ui_gray.h"

namespace Tessary::UI {

ENGINE_COMPONENT(AchievementBadgeComponent);

void AchievementBadgeComponent::OnInit() {
  // An image without a node to ask still gets an empty entry, so grayList[i] belongs to
  // starList[i].
  grayList.clear();
  for (const engine::Ref<engine::UIImage>& gem : starList) {
    grayList.push_back(gem ? gem->GetNode().GetComponent<UIGray>() : engine::Ref<UIGray>());
  }
}

void AchievementBadgeComponent::Refresh(const std::shared_ptr<AchievementConfig>& config, int num) {
  if (!config) return;
  if (img_badge) {
    img_badge->SetSprite(Game::SpriteTools::GetSprite(AchievementUIUtil::GetAchievementIconName(config->type),
                                                      AchievementUIUtil::kBadgeAtlasName));
  }
  const auto gem = Game::SpriteTools::GetSprite(AchievementUIUtil::GetAchievementGemIconName(config->type),
                                                AchievementUIUtil::kGemAtlas);
  // Stops at the shorter of tiers and slots; slots past the last tier are left as they were.
  for (size_t i = 0; i < config->rewardConfigList.size() && i < starList.size(); ++i) {
    if (starList[i]) starList[i]->SetSprite(gem);
    if (i < grayList.size() && grayList[i]) grayList[i]->set_useGray(true);
  }
  if (lb_num) lb_num->SetText(std::to_string(num));
  // With five slots, a num of 5 still shows gems and 6 switches to the number.
  const bool asGems = num <= static_cast<int>(starList.size());
  if (gemRoot) gemRoot->SetActive(asGems);
  if (numRoot) numRoot->SetActive(!asGems);
}

void AchievementBadgeComponent::SetBadgeGray(bool enable) {
  if (gray_badge) gray_badge->set_useGray(enable);
}

void AchievementBadgeComponent::EnableGemGray() {
  for (const engine::Ref<UIGray>& gray : grayList) {
    if (gray) gray->set_useGray(true);
  }
}

// Colours the first finishCount gems and greys none, so going down to a lower count needs
// EnableGemGray or Refresh first.
void AchievementBadgeComponent::DisableGemGray(int finishCount) {
  // The clamp to 0 comes before the cast, since -1 as size_t would be huge and colour the whole
  // row.
  const size_t count = std::min(grayList.size(), static_cast<size_t>(std::max(finishCount, 0)));
  for (size_t i = 0; i < count; ++i) {
    if (grayList[i]) grayList[i]->set_useGray(false);
  }
}

void AchievementBadgeComponent::Bind(engine::Fields& fields) {
  fields("img_badge", img_badge)("gray_badge", gray_badge)("gemRoot", gemRoot)("starList", starList)(
      "numRoot", numRoot)("lb_num", lb_num);
}

}  // namespace Tessary::UI
