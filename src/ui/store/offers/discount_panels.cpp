/*
 * Fills the two discount forms from a DiscountConfig and resizes them to fit their localized
 * texts. OnInit stores the heights and positions found before an offer's texts are set, and ShowUI
 * measures against those stored values, so repeated calls do not let the layout drift. ShowUI
 * ignores a null config but uses its labels and nodes unchecked, so Bind and OnInit must come
 * first. SetTime stays apart from ShowUI, so a countdown can change its text without a new layout.
 */
#include "ui/store/offers/discount_panels.h"

#include "commerce/purchases/product_types.h"
#include "data/records/content_records.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "picture/textures/cache_extension.h"
#include "ui/store/subscribe/sub_store_items.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Discount_ProductPanelComp);
ENGINE_COMPONENT(Discount_SubscribePanelComp);

namespace {

/// How much taller a label's text is than its rectangle.
float Growth(engine::Label& label, float height) { return label.PreferredHeight() - height; }

}  // namespace

void LoadOfferPicture(engine::Ref<engine::RawImage> picture, engine::Ref<engine::Node> loading,
                      const std::string& picId) {
  // The old texture goes first, so a previous offer's picture is not seen while the new one loads.
  CacheExtension::SetTexture(picture, {});
  if (loading) loading->SetActive(true);
  if (picId.empty()) return;
  CacheExtension::LoadPicture(picture, picId, PicTextureType::NetImageIcon, PicAspectType::Normal,
                              PicSourceType::Default, LoadPriority::Normal,
                              [picture, loading](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                // The references are tested when the load ends, because either may
                                // have become empty since it began.
                                if (!texture || !picture) return;
                                CacheExtension::SetTexture(picture, texture);
                                if (loading) loading->SetActive(false);
                              });
}

void Discount_ProductPanelComp::Bind(engine::Fields& fields) {
  fields("content", content)("btn_close", btn_close)("btn_buy", btn_buy)("rect_picture", rect_picture)(
      "img_picture", img_picture)("obj_loading", obj_loading)("lb_title", lb_title)("lb_desc", lb_desc)(
      "lb_price", lb_price)("lb_time", lb_time);
}

void Discount_ProductPanelComp::OnInit() {
  // These are the baselines for ShowUI. Taken after a ShowUI, they would already contain that
  // offer's growth.
  m_contentHeight = content->Size().y;
  m_pictureY = rect_picture->AnchoredPosition().y;
  m_titleHeight = lb_title->GetNode().Size().y;
  m_descHeight = lb_desc->GetNode().Size().y;
}

void Discount_ProductPanelComp::ShowUI(const DiscountConfig* config) {
  if (!config) return;
  lb_title->SetText(DataHelper::GetLocalizationText(config->titleKey));
  lb_desc->SetText(DataHelper::GetLocalizationText(config->descKey));
  // A product without a known price gets an empty label.
  lb_price->SetText(DataHelper::GetProductShowPrice(config->productId).value_or(""));
  LoadOfferPicture(img_picture, obj_loading, config->windowPicId);
  // Growth is negative for a text shorter than its rectangle, so the form can shrink too. With a
  // title 60 high that needs 90 and a description 100 high that needs 80, the growths are 30 and
  // -20: the picture's y falls by 30 and the content becomes 10 taller.
  const float titleGrowth = Growth(*lb_title, m_titleHeight);
  const float descGrowth = Growth(*lb_desc, m_descHeight);
  const glm::vec2 at = rect_picture->AnchoredPosition();
  rect_picture->SetAnchoredPosition({at.x, m_pictureY - titleGrowth});
  content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, m_contentHeight + titleGrowth + descGrowth);
}

void Discount_ProductPanelComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  // Takes the texture off the image, so the hidden form does not keep showing the last offer's
  // picture.
  CacheExtension::SetTexture(img_picture, {});
}

void Discount_ProductPanelComp::SetTime(const std::string& text) { lb_time->SetText(text); }

void Discount_SubscribePanelComp::Bind(engine::Fields& fields) {
  fields("content", content)("btn_close", btn_close)("btn_pay", btn_pay)("lb_title", lb_title)(
      "rect_offerList", rect_offerList)("lb_tip", lb_tip)("lb_price", lb_price)("lb_oldPrice", lb_oldPrice)(
      "lb_time", lb_time)("lb_desc", lb_desc)("btn_privacyPolicy", btn_privacyPolicy)("btn_termsOfUse", btn_termsOfUse);
}

void Discount_SubscribePanelComp::OnInit() {
  m_contentHeight = content->Size().y;
  m_offerListY = rect_offerList->AnchoredPosition().y;
  m_titleHeight = lb_title->GetNode().Size().y;
  m_tipHeight = lb_tip->GetNode().Size().y;
}

void Discount_SubscribePanelComp::ShowUI(const DiscountConfig* config) {
  if (!config) return;
  lb_title->SetText(DataHelper::GetLocalizationText(config->titleKey));
  // The price comes from the built-in weekly product, not from config->productId. The same string
  // goes into the tip and the price label, so the two cannot differ.
  const std::string cheap = DataHelper::GetProductShowPrice(ProductName::CheapSubscribe_Weekly).value_or("");
  lb_tip->SetText(Game::FormatText(DataHelper::GetLocalizationText(config->descKey), cheap));
  lb_price->SetText(cheap);
  lb_oldPrice->SetText(DataHelper::GetProductShowPrice(ProductName::weekly_premium).value_or(""));
  lb_desc->SetText(DataHelper::GetLocalizationText(SubscriptionTermsKey()));
  // Only the title's growth moves the offer list; the tip's growth just adds height. With growths
  // of 20 and 15 the list's y falls by 20 and the content gains 35. The terms in lb_desc are not
  // measured.
  const float titleGrowth = Growth(*lb_title, m_titleHeight);
  const float tipGrowth = Growth(*lb_tip, m_tipHeight);
  const glm::vec2 at = rect_offerList->AnchoredPosition();
  rect_offerList->SetAnchoredPosition({at.x, m_offerListY - titleGrowth});
  content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, m_contentHeight + titleGrowth + tipGrowth);
}

const std::string& Discount_SubscribePanelComp::tipText() const { return lb_tip->Text(); }

void Discount_SubscribePanelComp::SetTime(const std::string& text) { lb_time->SetText(text); }

}  // namespace Tessary::UI
