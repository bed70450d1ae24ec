/*
 * Presents one subscription plan and maps its type to a product, a price factor and an analytics
 * object. Refreshing writes the product's price and, where the label exists, a higher reference
 * price. A click is passed to the handler the owner installed, and the owner then calls
 * SetSelectStatus.
 */
#include "ui/store/subscribe/subscribe_item.h"

#include <fmt/format.h>

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"

namespace Tessary::UI {

ENGINE_COMPONENT(SubscribeItem);
ENGINE_ENUM(SubscribeType, {{"Week", SubscribeType::Week},
                            {"Month", SubscribeType::Month},
                            {"Year", SubscribeType::Year},
                            {"Forever", SubscribeType::Forever}});

ProductName SubscribeItem::ProductOf(SubscribeType type) {
  switch (type) {
    case SubscribeType::Month:
      return ProductName::monthly_premium;
    case SubscribeType::Year:
      return ProductName::yearly_premium;
    case SubscribeType::Forever:
      return ProductName::forever_premium;
    // Week lands here together with any value outside the enum.
    default:
      return ProductName::weekly_premium;
  }
}

// Multiplies the real price into the reference price: a monthly price of 9.99 is shown beside
// 19.98. Week gives 0, so a weekly item with a reference label would show 0.00.
int SubscribeItem::ReferenceFactorOf(SubscribeType type) {
  switch (type) {
    case SubscribeType::Month:
      return 2;
    case SubscribeType::Year:
      return 5;
    case SubscribeType::Forever:
      return 10;
    default:
      return 0;
  }
}

StatisticsHelper_New::Object_SubscribeStore SubscribeItem::ObjectOf(const SubscribeItem* item) {
  using Object = StatisticsHelper_New::Object_SubscribeStore;
  if (!item) return Object::monthly;
  switch (item->type()) {
    case SubscribeType::Week:
      return Object::weekly;
    case SubscribeType::Month:
      return Object::monthly;
    case SubscribeType::Year:
      return Object::yearly;
    case SubscribeType::Forever:
      return Object::forever;
  }
  // Reached only by a value that matches no enumerator, which is then reported as monthly, like a
  // null item.
  return Object::monthly;
}

void SubscribeItem::Bind(engine::Fields& fields) {
  fields("m_type", m_type)("btn", btn)("img_border", img_border)("lb_price", lb_price);
  // An item may come without this label, which is why OnRefresh tests it before use.
  fields.Optional("lb_originPrice", lb_originPrice);
}

void SubscribeItem::OnInit() { img_border->SetActive(m_isSelected); }

void SubscribeItem::OnRefresh() {
  const ProductName product = ProductOf(m_type);
  // A product without a price to show leaves the label blank.
  lb_price->SetText(DataHelper::GetProductShowPrice(product).value_or(""));
  if (lb_originPrice) {
    lb_originPrice->SetText(fmt::format("{}{:.2f}", DataHelper::GetProductPriceSymbol(product),
                                        DataHelper::GetProductPriceValue(product) * ReferenceFactorOf(m_type)));
  }
}

void SubscribeItem::SetSelectStatus(bool isSelected) {
  m_isSelected = isSelected;
  img_border->SetActive(isSelected);
}

// Does not select by itself; without a handler the click has no effect.
void SubscribeItem::OnBtnClick() {
  if (btnHandler) btnHandler(engine::Ref<SubscribeItem>(this));
}

}  // namespace Tessary::UI
