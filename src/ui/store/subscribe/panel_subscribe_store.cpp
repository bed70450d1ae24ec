/*
 * Runs the membership store from opening to purchase. ShowView packs the analytics sources into
 * the context data, and OnAfterShow reads them back into members that later events and the
 * purchase request use. OnInitEnd picks three of the four bound plans and selects the second, and
 * a plan's button comes back through its handler to OnSubscribeItemClick. Continue sends the
 * selected plan's product over UIBridge and hides the window once payment succeeds. Hiding runs
 * the caller's close action and reports the close.
 */
#include "ui/store/subscribe/panel_subscribe_store.h"

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "facades/player/data_helper.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"
#include "ui/store/subscribe/sub_store_items.h"
#include "ui/store/subscribe/subscribe_item.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_SubscribeStore);

// Returns false when there is no manager or no window came back; the close action is then dropped
// without running. On success it is stored after ShowWindow returns, so it is not yet in place
// while that call runs.
bool Panel_SubscribeStore::ShowView(Action closeHandle, const std::string& source,
                                    Source_Act_Purchase source_Act_Purchase) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return false;
  Game::UI::UIWindowContextData data;
  // An empty source is left out, so OnAfterShow finds none, stores nullopt and reports it as an
  // empty string.
  if (!source.empty()) data.Add("source", source);
  data.Add("source_Act_Purchase", source_Act_Purchase);
  engine::Ref<Panel_SubscribeStore> window = manager->ShowWindow<Panel_SubscribeStore>(std::move(data));
  if (!window) return false;
  window->closeHandler = std::move(closeHandle);
  return true;
}

void Panel_SubscribeStore::Bind(engine::Fields& fields) {
  fields("m_scaleRect", m_scaleRect)("rect_iphoneXTopSpace", rect_iphoneXTopSpace)(
      "allSubscribeItemList", allSubscribeItemList)("btn_sub", btn_sub)("btn_close", btn_close)("item_FAQ", item_FAQ)(
      "item_protocol", item_protocol)("item_superLink", item_superLink)("m_sr", m_sr);
}

void Panel_SubscribeStore::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

// InitItem has to come before the selection, which reads the list it fills. If it gave up early
// the list is empty, and the size check leaves the window with no plan selected.
void Panel_SubscribeStore::OnInitEnd() {
  Adpat();
  InitItem();
  item_FAQ->Init();
  item_protocol->Init();
  item_superLink->Init();
  if (curSubscribeItemList.size() >= 2) OnSubscribeItemClick(curSubscribeItemList[1]);
}

// The offset is applied to the button's current position, so a second call would move it again: a
// y of -40 becomes -128, then -216. It therefore belongs in one-time setup.
void Panel_SubscribeStore::Adpat() {
  const bool notched = GameUtil::IsIPhoneX();
  rect_iphoneXTopSpace->SetActive(notched);
  if (notched) {
    const glm::vec2 at = btn_close->AnchoredPosition();
    btn_close->SetAnchoredPosition({at.x, at.y - kIphoneXCloseOffset});
  }
}

void Panel_SubscribeStore::InitItem() {
  curSubscribeItemList.clear();
  // The code below indexes up to 3. With fewer bound plans nothing is shown as current, and no
  // item gets its handler.
  if (allSubscribeItemList.size() < 4) return;
  // Slots 2 and 3 are alternatives for the third place. With the test on and a player who is not
  // VIP, slots 0, 1 and 3 are used; otherwise 0, 1 and 2. The choice is made during initialisation
  // and is not repeated in OnBeforeShow.
  const bool forever = ServerConfigHelper::GetForeverVipABTest() && !DataHelper::IsVip();
  allSubscribeItemList[2]->GetNode().SetActive(!forever);
  allSubscribeItemList[3]->GetNode().SetActive(forever);
  curSubscribeItemList = {allSubscribeItemList[0], allSubscribeItemList[1],
                          forever ? allSubscribeItemList[3] : allSubscribeItemList[2]};
  engine::Ref<Panel_SubscribeStore> self(this);
  // The plan that lost the third place is initialised and wired too, though it stays inactive and
  // out of the current list.
  for (const auto& item : allSubscribeItemList) {
    item->Init();
    item->btnHandler = [self](engine::Ref<SubscribeItem> clicked) {
      if (self) self->OnSubscribeItemClick(clicked);
    };
  }
}

void Panel_SubscribeStore::OnSubscribeItemClick(engine::Ref<SubscribeItem> item) {
  // Clicking the selected plan again does nothing, so a click can change the selection but not
  // clear it. The old plan is deselected before the new one is marked, which keeps a single border
  // lit.
  if (!item || item == m_curSelSubItem) return;
  if (m_curSelSubItem) m_curSelSubItem->SetSelectStatus(false);
  m_curSelSubItem = item;
  item->SetSelectStatus(true);
}

void Panel_SubscribeStore::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Prices are written again on each show, for the current plans and not for the inactive
  // alternative.
  for (const auto& item : curSubscribeItemList) item->Refresh();
  engine::Ref<Panel_SubscribeStore> self(this);
  // Both layouts depend on measured text, and the links also on the window's width, so these are
  // read in the next frame rather than now. The window is checked first because it may be gone by
  // then.
  DelayDoActionNextFrame([self] {
    if (!self) return;
    self->item_protocol->Layout();
    self->item_superLink->Layout(self->GetNode().Size().x);
  });
  // Movement is stopped before the position is set, so a leftover scroll does not carry the list
  // away from where it is put.
  m_sr->StopMovement();
  m_sr->SetVerticalNormalizedPosition(1);
}

void Panel_SubscribeStore::OnAfterShow(const Game::UI::UIWindowContextData& showData) {
  // The keys must match those used in ShowView. A window shown without them gets no source and
  // reports purchases as coming from other.
  const auto* text = showData.Find<std::string>("source");
  source = text ? std::optional<std::string>(*text) : std::nullopt;
  const auto* purchase = showData.Find<Source_Act_Purchase>("source_Act_Purchase");
  source_Act_Purchase = purchase ? *purchase : Source_Act_Purchase::other;
  using Action_SubscribeStore = StatisticsHelper_New::Action_SubscribeStore;
  // Passing null makes ObjectOf answer monthly, so the show and close events carry that object
  // whichever plan is selected.
  StatisticsHelper_New::Send_SubscribeStore(Action_SubscribeStore::show, SubscribeItem::ObjectOf(nullptr),
                                            source.value_or(""));
}

void Panel_SubscribeStore::OnSubBtnClick() {
  if (!m_curSelSubItem) return;
  using Action_SubscribeStore = StatisticsHelper_New::Action_SubscribeStore;
  // Sent before the check for a purchase handler, so the click is counted even when nobody is
  // there to take the request.
  StatisticsHelper_New::Send_SubscribeStore(Action_SubscribeStore::click_continue,
                                            SubscribeItem::ObjectOf(m_curSelSubItem.Get()), source.value_or(""));
  if (!UIBridge::onRequestPurchaseProduct.HasHandlers()) return;
  auto args = std::make_shared<RequestPurchaseProductArgs>();
  args->productName = SubscribeItem::ProductOf(m_curSelSubItem->type());
  args->purchaseSource = source_Act_Purchase;
  engine::Ref<Panel_SubscribeStore> self(this);
  // Success is the one outcome handled here; without it the window stays open and the player can
  // try again.
  args->onPaySuccessHandler = [self] {
    if (self) self->Hide();
  };
  UIBridge::onRequestPurchaseProduct(args);
}

void Panel_SubscribeStore::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  // The member is emptied before the action runs. A later hide therefore cannot run it twice, and
  // if the action opens this store again, the new close action is not wiped out afterwards.
  if (Action close = std::exchange(closeHandler, nullptr)) close();
  using Action_SubscribeStore = StatisticsHelper_New::Action_SubscribeStore;
  StatisticsHelper_New::Send_SubscribeStore(Action_SubscribeStore::close, SubscribeItem::ObjectOf(nullptr),
                                            source.value_or(""));
}

void Panel_SubscribeStore::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_sub) {
    OnSubBtnClick();
  } else if (button == btn_close) {
    Hide();
  } else if (button == item_FAQ->purchasedButton()) {
    if (auto sdk = SDK::SDKManager::Instance()) sdk->OpenStoreSub();
  } else if (button == item_superLink->link1()) {
    Panel_PrivacyPolicyTipView::OpenUrl_PrivacyPolicy();
  } else if (button == item_superLink->link2()) {
    Panel_PrivacyPolicyTipView::OpenUrl_TermsService();
  } else {
    // A plan's click goes through the item's OnBtnClick to the handler set in InitItem, and from
    // there to OnSubscribeItemClick.
    for (const auto& item : allSubscribeItemList) {
      if (item && button == item->button()) item->OnBtnClick();
    }
  }
}

void Panel_SubscribeStore::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupOpen(m_scaleRect, std::move(onComplete));
}

void Panel_SubscribeStore::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose(m_scaleRect, std::move(onComplete));
}

}  // namespace Tessary::UI
