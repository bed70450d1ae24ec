#pragma once

#include <string_view>

#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The key of the store's subscription terms on this platform.
std::string_view SubscriptionTermsKey();

/// The common base of the fixed blocks below the subscription plans.
class SubStoreItem : public Game::UI::BaseUIComponent {};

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
  float m_originHeight = 0;
};

}  // namespace Tessary::UI
