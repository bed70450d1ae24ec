#pragma once

#include <functional>
#include <string>

#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Tessary {
struct DiscountConfig;
}

namespace Tessary::UI {

/// Shows an offer's picture on `picture` once it has loaded, with `loading` shown until then; an empty id leaves the
/// picture blank and the marker up, as does a failed load.
void LoadOfferPicture(engine::Ref<engine::RawImage> picture, engine::Ref<engine::Node> loading,
                      const std::string& picId);

/// The discount pop-up's form for a pack of props: its title, text, picture and price, and the time left.
class Discount_ProductPanelComp final : public Game::UI::BaseUIComponent {
 public:
  void ShowUI(const DiscountConfig* config);
  void SetTime(const std::string& text);
  engine::Ref<engine::Node> closeButton() const { return btn_close; }
  engine::Ref<engine::Node> buyButton() const { return btn_buy; }
  engine::Ref<engine::RawImage> picture() const { return img_picture; }
  engine::Ref<engine::Node> loadingMarker() const { return obj_loading; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnAfterHide() override;

 private:
  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Node> btn_buy;
  engine::Ref<engine::Node> rect_picture;
  engine::Ref<engine::RawImage> img_picture;
  engine::Ref<engine::Node> obj_loading;
  engine::Ref<engine::Label> lb_title;
  engine::Ref<engine::Label> lb_desc;
  engine::Ref<engine::Label> lb_price;
  engine::Ref<engine::Label> lb_time;
  float m_contentHeight = 0;
  float m_pictureY = 0;
  float m_titleHeight = 0;
  float m_descHeight = 0;
};

/// The discount pop-up's form for the cheap weekly Premium: its price beside the normal one, the offer's text with
/// the price in it, the terms and the time left.
class Discount_SubscribePanelComp final : public Game::UI::BaseUIComponent {
 public:
  void ShowUI(const DiscountConfig* config);
  void SetTime(const std::string& text);
  engine::Ref<engine::Node> closeButton() const { return btn_close; }
  engine::Ref<engine::Node> payButton() const { return btn_pay; }
  engine::Ref<engine::Node> privacyButton() const { return btn_privacyPolicy; }
  engine::Ref<engine::Node> termsButton() const { return btn_termsOfUse; }
  const std::string& tipText() const;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Node> btn_pay;
  engine::Ref<engine::Label> lb_title;
  engine::Ref<engine::Node> rect_offerList;
  engine::Ref<engine::Label> lb_tip;
  engine::Ref<engine::Label> lb_price;
  engine::Ref<engine::Label> lb_oldPrice;
  engine::Ref<engine::Label> lb_time;
  engine::Ref<engine::Label> lb_desc;
  engine::Ref<engine::Node> btn_privacyPolicy;
  engine::Ref<engine::Node> btn_termsOfUse;
  float m_contentHeight = 0;
  float m_offerListY = 0;
  float m_titleHeight = 0;
  float m_tipHeight = 0;
};

}  // namespace Tessary::UI
