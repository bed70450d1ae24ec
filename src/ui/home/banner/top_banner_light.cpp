/*
 * Keeps a row of indicator lights, one per banner of the ring, cloned on demand from a single
 * hidden template. SetLightCount switches every light off, reuses the first ones and clones only
 * what is lacking, so the list grows and never shrinks. Which light looks chosen is a separate
 * step, done by SetLightsByChoosingIndex.
 */
#include "ui/home/banner/top_banner_light.h"

#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/horizontal_layout_group.h"

namespace Tessary::UI {
namespace {

constexpr float kDesignWidth = 1080;

}  // namespace

ENGINE_COMPONENT(TopBannerLightItem);
ENGINE_COMPONENT(TopBannerLight);

void TopBannerLightItem::Bind(engine::Fields& fields) { fields("selectObj", selectObj)("unSelectObj", unSelectObj); }

void TopBannerLightItem::SetSelect(bool select) {
  if (selectObj) selectObj->SetActive(select);
  if (unSelectObj) unSelectObj->SetActive(!select);
}

void TopBannerLight::Bind(engine::Fields& fields) { fields("lightTemplate", lightTemplate)("lightRoot", lightRoot); }

void TopBannerLight::Init() {
  if (lightTemplate) lightTemplate->SetActive(false);
  // Scales the spacing in place, so a second call would scale it again: 20 on a canvas 1620 wide
  // becomes 30, then 45.
  if (lightRoot) lightRoot->SetSpacing(lightRoot->Spacing() * GameUtil::GetUICanvasSize().x / kDesignWidth);
}

void TopBannerLight::SetLightCount(int count) {
  // With a count of 1 the light itself is still switched on below, but the row stays inactive.
  GetNode().SetActive(count > 1);
  for (const auto& light : lightList) {
    if (light) light->GetNode().SetActive(false);
  }
  for (int i = 0; i < count; ++i) {
    if (i >= static_cast<int>(lightList.size())) {
      if (!lightTemplate || !lightRoot) return;
      engine::Ref<engine::Node> made = lightTemplate->Clone(lightRoot->NodeRef());
      // A failed clone is stored as null, which keeps list index and banner index equal; the loops
      // check for it.
      lightList.push_back(made ? made->GetComponent<TopBannerLightItem>() : engine::Ref<TopBannerLightItem>());
    }
    if (const auto& light = lightList[static_cast<size_t>(i)]) light->GetNode().SetActive(true);
  }
}

void TopBannerLight::SetLightsByChoosingIndex(int index) {
  for (size_t i = 0; i < lightList.size(); ++i) {
    if (lightList[i]) lightList[i]->SetSelect(static_cast<int>(i) == index);
  }
}

int TopBannerLight::ShownCount() const {
  int shown = 0;
  for (const auto& light : lightList) shown += light && light->GetNode().ActiveSelf() ? 1 : 0;
  return shown;
}

}  // namespace Tessary::UI
