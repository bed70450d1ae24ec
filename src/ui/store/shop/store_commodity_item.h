#pragma once

#include <string>
#include <vector>

#include "commerce/purchases/product_types.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

class StoreWindow;

enum class StoreCommodityItemType { SellOnce = 0, Normal = 1 };

/// One pack row of the store: what the pack holds, its price and, where the layout asks for it, the struck-through
/// price and count it had before its discount.
class StoreCommodityItem final : public engine::Component {
 public:
  void Init(StoreCommodityItemType type, ProductName productName, engine::Ref<StoreWindow> window);
  void SetData(int hintCount, int bucketCount, int tokenCount, const std::string& priceSymbol, float priceValue,
               const std::string& showPrice);
  void OnButtonClick_buy();

  ProductName productName() const { return m_productName; }
  engine::Ref<engine::Node> buyButton() const { return btn_buy; }
  void Bind(engine::Fields& fields) override;

 private:
  StoreCommodityItemType m_type = StoreCommodityItemType::Normal;
  ProductName m_productName = ProductName::Unknown;
  engine::Ref<StoreWindow> m_window;
  engine::Ref<engine::Label> lb_tokenCount;
  engine::Ref<engine::Label> lb_hintCount;
  engine::Ref<engine::Label> lb_bucketCount;
  engine::Ref<engine::Label> lb_price;
  engine::Ref<engine::Node> btn_buy;
  bool haveDiscount = false;
  bool haveDiscountCount = false;
  float discountValue = 0;
  std::vector<engine::Ref<engine::Label>> lb_originPrices;
  engine::Ref<engine::Label> lb_discountCount;
};

}  // namespace Tessary::UI
