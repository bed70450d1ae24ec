/*
 * Shows one discount offer and keeps its remaining time up to date. SetData fills the block and
 * starts the countdown; after that the owner has to call Tick every frame, and Tick rewrites the
 * time text only once per kTickInterval.
 */
#include "ui/store/shop/store_discount_item.h"

#include <cmath>

#include <fmt/format.h>

#include "data/records/content_records.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/player/data_helper.h"
#include "ui/navigation/qv_tools.h"
#include "ui/store/offers/discount_panels.h"

namespace Tessary::UI {

ENGINE_COMPONENT(StoreDiscountItem);

void StoreDiscountItem::Bind(engine::Fields& fields) {
  fields("lb_title", lb_title)("lb_desc", lb_desc)("lb_price", lb_price)("lb_time", lb_time)("btn_buy", btn_buy)(
      "img_picture", img_picture)("obj_loading", obj_loading)("objects", objects);
}

// Keeps Tick idle until SetData has supplied an end time.
void StoreDiscountItem::Init() { m_isCountdown = false; }

std::string StoreDiscountItem::FormatCountdown(double secondsLeft) {
  // Rounds down to whole seconds, so 90061.7 becomes 90061 and reads 25:01:01, while -0.5 becomes
  // -1 and takes the branch for an expired offer.
  const auto total = static_cast<long long>(std::floor(secondsLeft));
  if (total < 0) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

void StoreDiscountItem::SetData(const DiscountConfig* config, engine::Ref<StoreWindow> window) {
  // A null config leaves the block as it was, including a countdown already running.
  if (!config) return;
  m_window = window;
  m_productId = config->productId;
  lb_title->SetText(DataHelper::GetLocalizationText(config->titleKey));
  const std::string desc = DataHelper::GetLocalizationText(config->descKey);
  lb_desc->SetText(desc);
  // Text measured wider than kLeftAlignWidth is aligned left; shorter text is centred.
  const bool wide = QVTools::GetStringHorizontal(desc, lb_desc->FontName(), 32) > kLeftAlignWidth;
  const engine::HorizontalAlign align = wide ? engine::HorizontalAlign::Left : engine::HorizontalAlign::Center;
  lb_desc->SetAlignment(align, engine::VerticalAlign::Top);
  // The title stands over the description as one block, so it takes the same alignment.
  lb_title->SetAlignment(align, lb_title->GetVerticalAlign());
  lb_price->SetText(DataHelper::GetProductShowPrice(m_productId).value_or(""));
  LoadOfferPicture(img_picture, obj_loading, config->shopPicId);
  m_endTime = config->endDate;
  m_isCountdown = true;
  // Starting at a full interval lets the Tick below write the time at once instead of after 0.2 s.
  m_sinceTick = kTickInterval;
  Tick();
}

// The argument is inverted: true hides the objects, false shows them.
void StoreDiscountItem::Display(bool hide) {
  for (const auto& object : objects) {
    if (object) object->SetActive(!hide);
  }
}

void StoreDiscountItem::Tick() {
  // An inactive block returns before adding time, so m_sinceTick keeps its value until the block
  // is active again.
  if (!m_isCountdown || !GetNode().ActiveInHierarchy()) return;
  m_sinceTick += engine::Time::DeltaTime();
  if (m_sinceTick < kTickInterval) return;
  m_sinceTick = 0;
  lb_time->SetText(FormatCountdown((m_endTime - DataHelper::GetTime()).TotalSeconds()));
}

}  // namespace Tessary::UI
