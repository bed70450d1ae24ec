#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "framework/ui/base_ui_component.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class Graphic;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The key of the store's subscription terms on this platform.
std::string_view SubscriptionTermsKey();

/// Tells its owner when a finger goes down on its object (true) and when it lifts again (false).
class SubStorePressListener final : public engine::Component,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;

  Handler<void(bool)> onPress;
};

/// The common base of the fixed blocks below the subscription plans.
class SubStoreItem : public Game::UI::BaseUIComponent {
 public:
  /// The tint of a link's texts while it is held, and once it is let go.
  static constexpr std::string_view kPressedColor = "#e454a5";
  static constexpr std::string_view kReleasedColor = "#4a3a9c";

 protected:
  /// Listens to presses on `button`, keeping its texts in `graphics` and tinting them as it is held and let go.
  engine::Ref<SubStorePressListener> ListenToPress(const engine::Ref<engine::Node>& button,
                                                   std::vector<engine::Ref<engine::Graphic>>& graphics);
};

/// The block that leads to the platform's subscription management (Android only).
class SubStoreItem_FAQ final : public SubStoreItem {
 public:
  engine::Ref<engine::Node> purchasedButton() const { return btn_purchased; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Node> btn_purchased;
  engine::Ref<engine::Node> btn_FAQ;
  engine::Ref<SubStorePressListener> m_purchasedEventListener;
  engine::Ref<SubStorePressListener> m_FAQEventListener;
  std::vector<engine::Ref<engine::Graphic>> m_purchasedGraphics;
  std::vector<engine::Ref<engine::Graphic>> m_FAQGraphics;
};

/// The store's subscription terms, as tall as their text.
class SubStoreItem_Protocol final : public SubStoreItem {
 public:
  void Layout();
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Label> lb_protocol;
};

/// The privacy-policy and terms-of-use links: side by side, or one under the other when they do not fit.
class SubStoreItem_SuperLink final : public SubStoreItem {
 public:
  static constexpr float kSideMargin = 200;
  static constexpr float kSpacing = 20;

  void Layout(float canvasWidth);
  engine::Ref<engine::Node> link1() const { return btn1; }
  engine::Ref<engine::Node> link2() const { return btn2; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Node> btn1;
  engine::Ref<engine::Node> btn2;
  engine::Ref<engine::Label> lb_superLink1;
  engine::Ref<engine::Label> lb_superLink2;
  engine::Ref<SubStorePressListener> m_link1EventListener;
  engine::Ref<SubStorePressListener> m_link2EventListener;
  std::vector<engine::Ref<engine::Graphic>> m_link1Graphics;
  std::vector<engine::Ref<engine::Graphic>> m_link2Graphics;
  float m_originHeight = 0;
};

}  // namespace Tessary::UI
