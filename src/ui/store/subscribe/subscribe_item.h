#pragma once

#include <functional>

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/purchases/product_types.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

enum class SubscribeType { Week = 1, Month = 2, Year = 3, Forever = 4 };

/// One plan of the subscription store: its price, a struck-through reference price where the layout has one, and a
/// frame while it is chosen.
class SubscribeItem final : public Game::UI::BaseUIComponent {
 public:
  /// The product a plan buys and prices; a type outside the table buys the weekly plan.
  static ProductName ProductOf(SubscribeType type);
  /// How many times the plan's own price its reference price is; 0 shows none.
  static int ReferenceFactorOf(SubscribeType type);
  /// The analytics object of a plan; monthly for none or a type outside the table.
  static StatisticsHelper_New::Object_SubscribeStore ObjectOf(const SubscribeItem* item);

  SubscribeType type() const { return m_type; }
  bool isSelected() const { return m_isSelected; }
  void Refresh() { OnRefresh(); }
  void SetSelectStatus(bool isSelected);
  engine::Ref<engine::Node> button() const { return btn; }

  std::function<void(engine::Ref<SubscribeItem>)> btnHandler;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  virtual void OnRefresh();
  virtual void OnBtnClick();

 private:
  SubscribeType m_type = SubscribeType::Week;
  engine::Ref<engine::Node> btn;
  engine::Ref<engine::Node> img_border;
  engine::Ref<engine::Label> lb_price;
  engine::Ref<engine::Label> lb_originPrice;
  bool m_isSelected = false;

  friend class Panel_SubscribeStore;
};

}  // namespace Tessary::UI
