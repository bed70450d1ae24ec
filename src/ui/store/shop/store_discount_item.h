#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/time/date_time.h"

namespace engine {
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Tessary {
struct DiscountConfig;
}

namespace Tessary::UI {

class StoreWindow;

/// The store's block for the running discount offer: its title, text, picture, price and the time left.
class StoreDiscountItem final : public engine::Component {
 public:
  static constexpr float kTickInterval = 0.2f;
  static constexpr float kLeftAlignWidth = 380;

  void Init();
  void SetData(const DiscountConfig* config, engine::Ref<StoreWindow> window);
  void Display(bool hide);
  void Tick();
  engine::Ref<engine::Node> buyButton() const { return btn_buy; }
  const std::string& productId() const { return m_productId; }

  /// "hh:mm:ss" of what is left, hours unbounded; "00:00:00" once it has run out.
  static std::string FormatCountdown(double secondsLeft);

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Label> lb_title;
  engine::Ref<engine::Label> lb_desc;
  engine::Ref<engine::Label> lb_price;
  engine::Ref<engine::Label> lb_time;
  engine::Ref<engine::Node> btn_buy;
  engine::Ref<engine::RawImage> img_picture;
  engine::Ref<engine::Node> obj_loading;
  std::vector<engine::Ref<engine::Node>> objects;
  engine::Ref<StoreWindow> m_window;
  std::string m_productId;
  bool m_isCountdown = false;
  YTime::DateTime m_endTime;
  float m_sinceTick = kTickInterval;
};

}  // namespace Tessary::UI
