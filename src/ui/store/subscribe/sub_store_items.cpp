/*
 * Fills and sizes the blocks under the subscription plans and tints link texts while they are
 * pressed. The blocks share ListenToPress, which ties a button's press events to the labels
 * beneath it. Texts and starting heights are set up in OnInit, and the Layout methods run later
 * because they depend on measured text. Clicks are not handled here; the buttons are handed out
 * for the owning window to compare.
 */
#include "ui/store/subscribe/sub_store_items.h"

#include "engine/core/color.h"
#include "engine/core/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/layout_element.h"
#include "facades/player/data_helper.h"

namespace Tessary::UI {

namespace {

/// Gives a block its height through its layout element when it has an enabled one, else by resizing it.
void SetBlockHeight(engine::Node& node, float height) {
  // With an enabled layout element the height is stated as a preference and the node's own size is
  // left alone.
  engine::Ref<engine::LayoutElement> element = node.GetComponent<engine::LayoutElement>();
  if (element && element->Enabled()) {
    element->SetPreferredHeight(height);
  } else {
    node.SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
  }
}

}  // namespace

ENGINE_COMPONENT(SubStorePressListener);
ENGINE_COMPONENT(SubStoreItem_FAQ);
ENGINE_COMPONENT(SubStoreItem_Protocol);
ENGINE_COMPONENT(SubStoreItem_SuperLink);

// Every platform other than iPhone gets the Google text, not just Android.
std::string_view SubscriptionTermsKey() {
  return engine::Device::Platform() == engine::RuntimePlatform::IPhonePlayer ? "Subscription des Apple"
                                                                             : "Subscription des Google";
}

void SubStorePressListener::OnPointerDown(engine::PointerEventData&) {
  if (onPress) onPress(true);
}

void SubStorePressListener::OnPointerUp(engine::PointerEventData&) {
  if (onPress) onPress(false);
}

engine::Ref<SubStorePressListener> SubStoreItem::ListenToPress(const engine::Ref<engine::Node>& button,
                                                               std::vector<engine::Ref<engine::Graphic>>& graphics) {
  // Clearing first keeps a repeated call from listing the same labels twice.
  graphics.clear();
  for (const auto& label : button->GetComponentsInChildren<engine::Label>(true)) graphics.emplace_back(label.Get());
  engine::Ref<SubStorePressListener> listener = button->GetComponent<SubStorePressListener>();
  // An existing listener is reused, so a button does not collect several of them.
  if (!listener) listener = button->AddComponent<SubStorePressListener>();
  // The callback holds the vector by reference, so it must live as long as the callback can run.
  // The callers pass their own members for this reason; a local vector would be left dangling.
  listener->onPress.Set(this, [&graphics](bool pressed) {
    // The parse result is dereferenced unchecked, so both colour constants must stay valid HTML
    // colours.
    const engine::Color tint = *engine::ParseHtmlColor(pressed ? kPressedColor : kReleasedColor);
    for (const auto& graphic : graphics) {
      if (graphic) graphic->SetColor(tint);
    }
  });
  return listener;
}

void SubStoreItem_FAQ::Bind(engine::Fields& fields) { fields("btn_purchased", btn_purchased)("btn_FAQ", btn_FAQ); }

void SubStoreItem_FAQ::OnInit() {
  btn_purchased->SetActive(engine::Device::Platform() == engine::RuntimePlatform::Android);
  btn_FAQ->SetActive(false);
  m_purchasedEventListener = ListenToPress(btn_purchased, m_purchasedGraphics);
  m_FAQEventListener = ListenToPress(btn_FAQ, m_FAQGraphics);
}

void SubStoreItem_Protocol::Bind(engine::Fields& fields) { fields("lb_protocol", lb_protocol); }

void SubStoreItem_Protocol::OnInit() { lb_protocol->SetText(DataHelper::GetLocalizationText(SubscriptionTermsKey())); }

void SubStoreItem_Protocol::Layout() { SetBlockHeight(GetNode(), lb_protocol->PreferredHeight()); }

void SubStoreItem_SuperLink::Bind(engine::Fields& fields) {
  fields("btn1", btn1)("btn2", btn2)("lb_superLink1", lb_superLink1)("lb_superLink2", lb_superLink2);
}

void SubStoreItem_SuperLink::OnInit() {
  m_link1EventListener = ListenToPress(btn1, m_link1Graphics);
  m_link2EventListener = ListenToPress(btn2, m_link2Graphics);
  // Taken before any Layout call changes the height, so both arrangements are computed from the
  // same base.
  m_originHeight = GetNode().Size().y;
}

void SubStoreItem_SuperLink::Layout(float canvasWidth) {
  const float width1 = lb_superLink1->PreferredWidth();
  const float width2 = lb_superLink2->PreferredWidth();
  btn1->SetSizeDelta({width1, btn1->SizeDelta().y});
  btn2->SetSizeDelta({width2, btn2->SizeDelta().y});
  // For a canvas 1080 wide the limit is 880: texts of 400 and 500 are stacked, while 400 and 480
  // reach it exactly and stay side by side.
  if (width1 + width2 > canvasWidth - kSideMargin) {
    btn1->SetAnchoredPosition({0, btn1->AnchoredPosition().y});
    btn2->SetAnchoredPosition({0, btn1->AnchoredPosition().y - btn1->Size().y});
    SetBlockHeight(GetNode(), m_originHeight + btn2->Size().y + kSpacing);
    return;
  }
  // Centres the pair as one strip. Widths 300 and 400 make 720, which puts the buttons at -210 and
  // 160; with centred pivots their facing edges lie at -60 and -40, the 20 of spacing apart.
  const float total = width1 + kSpacing + width2;
  btn1->SetAnchoredPosition({-total / 2 + width1 / 2, btn1->AnchoredPosition().y});
  // Taking the first button's y brings the second back level if an earlier layout had stacked
  // them.
  btn2->SetAnchoredPosition({total / 2 - width2 / 2, btn1->AnchoredPosition().y});
  SetBlockHeight(GetNode(), m_originHeight);
}

}  // namespace Tessary::UI
