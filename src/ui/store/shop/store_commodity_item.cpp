/*
 * Fills one store row with counts and prices and passes its buy click on to the store window. Init
 * has to supply the type, product and window first, since the click handler reads them; SetData
 * can then be called again whenever prices change.
 */
#include "ui/store/shop/store_commodity_item.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "ui/store/shop/store_window.h"

namespace Tessary::UI {

ENGINE_COMPONENT(StoreCommodityItem);

void StoreCommodityItem::Bind(engine::Fields& fields) {
  fields.Optional("lb_tokenCount", lb_tokenCount)
      .Optional("lb_hintCount", lb_hintCount)
      .Optional("lb_bucketCount", lb_bucketCount)
      .Optional("lb_price", lb_price)
      .Optional("lb_discountCount", lb_discountCount);
  fields("btn_buy", btn_buy)("haveDiscount", haveDiscount)("haveDiscountCount", haveDiscountCount)(
      "discountValue", discountValue)("lb_originPrices", lb_originPrices);
}

void StoreCommodityItem::Init(StoreCommodityItemType type, ProductName productName, engine::Ref<StoreWindow> window) {
  m_type = type;
  m_productName = productName;
  m_window = window;
}

void StoreCommodityItem::SetData(int hintCount, int bucketCount, int tokenCount, const std::string& priceSymbol,
                                 float priceValue, const std::string& showPrice) {
  // Holds the count of the last label that exists, in the order token, hint, bucket; the discount
  // count below is worked out from it.
  int keptCount = 0;
  auto show = [&keptCount](const engine::Ref<engine::Label>& label, int count) {
    if (!label) return;
    label->SetText("x" + std::to_string(count));
    keptCount = count;
  };
  show(lb_tokenCount, tokenCount);
  show(lb_hintCount, hintCount);
  show(lb_bucketCount, bucketCount);
  // The ready-made price text wins; only when it is empty is one built from symbol and value with
  // two decimals.
  if (lb_price) lb_price->SetText(showPrice.empty() ? fmt::format("{}{:.2f}", priceSymbol, priceValue) : showPrice);
  if (haveDiscount && discountValue > 0) {
    // Here discountValue is the share taken off the price, so it must stay below 1: 6.99 at 0.3
    // gives 6.99 / 0.7, shown as 9.99.
    const std::string before = fmt::format("{}{:.2f}", priceSymbol, priceValue / (1 - discountValue));
    for (const auto& label : lb_originPrices) {
      if (label) label->SetText(before);
    }
  }
  // For counts the same value is the share added on top: 120 at 0.2 gives 120 / 1.2 = 100.
  if (haveDiscountCount && discountValue > 0 && lb_discountCount) {
    // Halves go to the even neighbour, as the store's own rounding does.
    const double before = std::nearbyint(keptCount / (1.0 + discountValue));
    lb_discountCount->SetText("x" + std::to_string(static_cast<int>(before)));
  }
}

void StoreCommodityItem::OnButtonClick_buy() {
  if (m_window) m_window->OnBuyCommodityBtnClicked(m_type, m_productName);
}

}  // namespace Tessary::UI
