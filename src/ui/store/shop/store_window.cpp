/*
 * Runs the store popup, which has one panel for ordinary players and one for VIPs. Refresh is the
 * central step: it picks the panel from the current VIP status, then fills the discount block, the
 * prop counts and the pack rows, and it runs on show and again on VIP or offer changes. Buy clicks
 * are reported to statistics and sent out as a purchase request through UIBridge; the window
 * learns the outcome from prop-count and VIP events, not from the request. OnInit connects those
 * events and OnDestroyWindow disconnects them.
 */
#include "ui/store/shop/store_window.h"

#include <algorithm>

#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "data/records/content_records.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/navigation/qv_tools.h"
#include "ui/store/shop/store_commodity_item.h"
#include "ui/store/shop/store_discount_item.h"
#include "ui/store/subscribe/panel_subscribe_store.h"

namespace Tessary::UI {

ENGINE_COMPONENT(StoreWindow);

namespace {

// Looked up among the recorded purchases in Refresh to decide whether the one-time pack is still
// on sale.
constexpr std::string_view kNewUserPack2Id = "veyrin_new_user_pack_2";

/// The click action of a pack, none for a product the store view does not report.
std::optional<StoreWindow::Action_CoinStoreView> ClickActionOf(ProductName name) {
  using A = StoreWindow::Action_CoinStoreView;
  using P = ProductName;
  switch (name) {
    case P::paint_package1:
      return A::click_package1;
    case P::paint_package2:
      return A::click_package2;
    case P::paint_package3:
      return A::click_package3;
    case P::token_package1:
      return A::click_video_token_1;
    case P::token_package2:
      return A::click_video_token_2;
    case P::token_package3:
      return A::click_video_token_3;
    case P::token_package4:
      return A::click_video_token_4;
    case P::hint_package1:
      return A::click_hint_1;
    case P::hint_package2:
      return A::click_hint_2;
    case P::hint_package3:
      return A::click_hint_3;
    case P::hint_package4:
      return A::click_hint_4;
    case P::bucket_package1:
      return A::click_bucket_1;
    case P::bucket_package2:
      return A::click_bucket_2;
    case P::bucket_package3:
      return A::click_bucket_3;
    case P::bucket_package4:
      return A::click_bucket_4;
    case P::newUser_paint_package1:
      return A::click_new_user_pack;
    case P::newUser_paint_package2:
      return A::click_new_user_pack_2;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Runs parallel to normalItemsB: entry i is the product sold by row i. Entry 0 must remain the
// one-time pack, since OnInit and Refresh treat that index separately.
const ProductName StoreWindow::kNormalProducts[kNormalItemCount] = {
    ProductName::newUser_paint_package2, ProductName::token_package1,  ProductName::token_package2,
    ProductName::token_package3,         ProductName::token_package4,  ProductName::hint_package1,
    ProductName::hint_package2,          ProductName::hint_package3,   ProductName::hint_package4,
    ProductName::bucket_package1,        ProductName::bucket_package2, ProductName::bucket_package3,
    ProductName::bucket_package4};

// Does nothing for a VIP or when there is no UI manager. The two sources travel under string keys
// that OnBeforeShow looks up with the same names and types, so both places have to change
// together.
void StoreWindow::ShowView(Source_CoinStoreView sourceType, Source_Act_Purchase source_Act_Purchase) {
  if (DataHelper::IsVipOrSuperVip()) return;
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add("type", sourceType);
  data.Add("source_Act_Purchase", source_Act_Purchase);
  manager->ShowWindow<StoreWindow>(std::move(data));
}

void StoreWindow::Bind(engine::Fields& fields) {
  fields("normalItemsB", normalItemsB)("vipItems", vipItems)("sellOnceObjects", sellOnceObjects)(
      "normalDiscountItem", normalDiscountItem)("vipDiscountItem", vipDiscountItem)("normalPanel", normalPanel)(
      "vipPanel", vipPanel)("normalScroll", normalScroll)("vipScroll", vipScroll)("lb_hintCount", lb_hintCount)(
      "lb_bucketCount", lb_bucketCount)("lb_tokenCount", lb_tokenCount)("img_topMask", img_topMask)(
      "btn_close", btn_close)("btn_subscribe", btn_subscribe)("rect_topLeft", rect_topLeft)(
      "rect_topRight", rect_topRight)("rect_scrollRoot", rect_scrollRoot)("canvasGroup", canvasGroup)("rect_safeArea",
                                                                                                      rect_safeArea);
}

void StoreWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
  property.bgMaskAlpha = 0.765f;
}

void StoreWindow::OnInit() {
  topLeftHome = rect_topLeft->AnchoredPosition();
  topRightHome = rect_topRight->AnchoredPosition();
  // Offsets that carry the corners just past their edges. A left block 200 wide resting at x 20
  // gets -220; a right block 100 high resting at y -30 gets 130.
  topLeftOffX = -rect_topLeft->Size().x - topLeftHome.x;
  topRightOffY = rect_topRight->Size().y - topRightHome.y;
  // A wrong item count in either list ends the setup here: no row gets its product, no event is
  // connected, and m_isWired is not set.
  if (normalItemsB.size() != kNormalItemCount) {
    engine::LogError("普通商品B数量不对!");
    return;
  }
  if (vipItems.size() != kVipItemCount) {
    engine::LogError("Vip商品数量不对!");
    return;
  }
  engine::Ref<StoreWindow> self(this);
  for (size_t i = 0; i < kNormalItemCount; ++i) {
    // Row 0 is the only one-time offer; self gives each row the way back to this window for its
    // buy click.
    normalItemsB[i]->Init(i == 0 ? StoreCommodityItemType::SellOnce : StoreCommodityItemType::Normal,
                          kNormalProducts[i], self);
  }
  GameResponse::Data::onPropCountChanged.Add(this, &StoreWindow::OnPropCountChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &StoreWindow::OnAfterVipLevelChanged);
  GameResponse::Data::onDiscountConfigChanged.Add(this, &StoreWindow::OnDiscountConfigChanged);
  // Both scroll views drive the same mask; CheckTopMask reads whichever one belongs to the visible
  // panel.
  for (const auto& scroll : {normalScroll, vipScroll}) {
    scroll->on_value_changed.Add(this, [self](glm::vec2) {
      if (self) self->CheckTopMask();
    });
  }
  normalDiscountItem->Init();
  vipDiscountItem->Init();
  m_isWired = true;
}

// Counterpart of the three Add calls in OnInit. Without it the events would go on calling a window
// that has been destroyed.
void StoreWindow::OnDestroyWindow() {
  GameResponse::Data::onPropCountChanged.RemoveAll(this);
  GameResponse::Iap::onAfterVipLevelChanged.RemoveAll(this);
  GameResponse::Data::onDiscountConfigChanged.RemoveAll(this);
}

void StoreWindow::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  // Forced, because the node may not be active yet at this point and an ordinary Refresh would
  // return early.
  Refresh(true);
  ScrollToTop();
  // Both sources fall back to other first, so a show without context data does not inherit those
  // of the previous show. The report below comes last because it sends m_sourceType.
  m_sourceType = Source_CoinStoreView::other;
  m_source_Act_Purchase = Source_Act_Purchase::other;
  if (const auto* type = showData.Find<Source_CoinStoreView>("type")) m_sourceType = *type;
  if (const auto* source = showData.Find<Source_Act_Purchase>("source_Act_Purchase")) m_source_Act_Purchase = *source;
  SendStoreView(Action_CoinStoreView::show);
}

// Without force this does nothing while the window is inactive; OnBeforeShow catches up with a
// forced call.
void StoreWindow::Refresh(bool force) {
  if (!force && !GetNode().ActiveInHierarchy()) return;
  m_isVip = DataHelper::IsVipOrSuperVip();
  normalPanel->SetActive(!m_isVip);
  vipPanel->SetActive(m_isVip);

  const DiscountConfig* offer = NetDataHelper::GetDiscountConfig();
  // Only an offer of type consume is shown in this window; any other type counts as no offer.
  m_haveDiscount = offer && offer->type == DiscountPayType::consume;
  // Only the block on the visible panel is updated. Display takes a hide flag, hence the negation.
  StoreDiscountItem& discount = m_isVip ? *vipDiscountItem : *normalDiscountItem;
  discount.Display(!m_haveDiscount);
  if (m_haveDiscount) discount.SetData(offer, engine::Ref<StoreWindow>(this));

  lb_tokenCount->SetText(QVTools::GetItemDisplayStr(TessaryCurrency::Token, DataHelper::GetVideoTokenCount()));
  lb_hintCount->SetText(QVTools::GetItemDisplayStr(TessaryCurrency::Hint, DataHelper::GetHintCount()));
  lb_bucketCount->SetText(QVTools::GetItemDisplayStr(TessaryCurrency::Bucket, DataHelper::GetBucketCount()));

  if (!m_isVip) {
    if (normalItemsB.size() != kNormalItemCount) {
      engine::LogError("商品数量不对!");
      return;
    }
    // Once the one-time pack has a purchase record, its objects are hidden and row 0 is not
    // filled; the other rows are filled either way.
    const bool soldOnce = DataHelper::IsExistIapInfo(kNewUserPack2Id);
    for (const auto& object : sellOnceObjects) object->SetActive(!soldOnce);
    if (!soldOnce) SetCommodityItem(*normalItemsB[0], kNormalProducts[0]);
    for (size_t i = 1; i < kNormalItemCount; ++i) SetCommodityItem(*normalItemsB[i], kNormalProducts[i]);
  }

  // The safe-area change is made once per window instance. The rect is stretched over its parent
  // and its top edge is pulled down by kIphoneXTopInset.
  if (!m_hasAdapted) {
    m_hasAdapted = true;
    if (GameUtil::IsIPhoneX()) {
      rect_safeArea->SetAnchorMin({0, 0});
      rect_safeArea->SetAnchorMax({1, 1});
      rect_safeArea->SetOffsetMin({0, 0});
      rect_safeArea->SetOffsetMax({0, -kIphoneXTopInset});
    }
  }
}

// Finds what a product contains and hands it to the row together with its price data. The two
// new-user packs come from their own list by index, 1 for the second and 0 for the first; other
// products go through the IAP map's c_typeValue. If no pack is found, an error is logged and the
// row keeps its earlier content.
void StoreWindow::SetCommodityItem(StoreCommodityItem& item, ProductName productName) {
  const PackageReward* pack = nullptr;
  if (productName == ProductName::newUser_paint_package2) {
    pack = DataHelper::GetNewUserPackageReward(1);
  } else if (productName == ProductName::newUser_paint_package1) {
    pack = DataHelper::GetNewUserPackageReward(0);
  } else if (const IapMap* map = DataHelper::GetIapMapByProductName(productName)) {
    pack = DataHelper::GetPackageReward(map->c_typeValue);
  }
  if (!pack) {
    engine::LogError("Pr is null{}", WireName(productName));
    return;
  }
  item.SetData(pack->hintCount, pack->bucketCount, pack->tokenCount, DataHelper::GetProductPriceSymbol(productName),
               DataHelper::GetProductPriceValue(productName),
               DataHelper::GetProductShowPrice(productName).value_or(""));
}

void StoreWindow::CheckTopMask() {
  const engine::Ref<engine::ScrollRect>& scroll = m_isVip ? vipScroll : normalScroll;
  const float y = scroll->Content() ? scroll->Content()->AnchoredPosition().y : 0;
  // The mask stays clear up to a scroll of 50 and darkens evenly until 140: y 95 gives 45 / 90 =
  // 0.5, halved to an alpha of 0.25, and the ceiling is 0.5.
  const float alpha = std::clamp((y - 50) / 90, 0.f, 1.f) * 0.5f;
  img_topMask->SetColor(engine::Color(0, 0, 0, alpha));
}

// Stops leftover scrolling first so that it cannot carry the list away from the top again, then
// updates the mask directly rather than relying on the scroll listeners.
void StoreWindow::ScrollToTop() {
  for (const auto& scroll : {normalScroll, vipScroll}) {
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
  }
  CheckTopMask();
}

// Asks for the VIP status afresh instead of using m_isVip, which is only as recent as the last
// Refresh.
void StoreWindow::SendStoreView(Action_CoinStoreView action) const {
  using Status = StatisticsHelper_New::Status_CoinStoreView;
  StatisticsHelper_New::Send_CoinStoreView(action, DataHelper::IsVipOrSuperVip() ? Status::vip : Status::not_vip,
                                           m_sourceType);
}

void StoreWindow::OnUpdate() {
  if (!GetNode().ActiveInHierarchy()) return;
  // Both blocks can be ticked without checking the panel, because Tick returns at once for a block
  // that is inactive or has no countdown.
  normalDiscountItem->Tick();
  vipDiscountItem->Tick();
}

void StoreWindow::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_close) {
    OnButtonClick_close();
  } else if (button == btn_subscribe) {
    OnButtonClick_turnToSubscribe();
  } else if (button == normalDiscountItem->buyButton() || button == vipDiscountItem->buyButton()) {
    // Each block holds its own product id, so the id has to come from the block whose button was
    // clicked.
    const StoreDiscountItem& block = button == normalDiscountItem->buyButton() ? *normalDiscountItem : *vipDiscountItem;
    OnBuyDiscountCommodityBtnClicked(block.productId());
  } else {
    for (const auto& item : normalItemsB) {
      // The row calls back into OnBuyCommodityBtnClicked with the type and product it received in
      // Init.
      if (item && button == item->buyButton()) item->OnButtonClick_buy();
    }
  }
}

void StoreWindow::OnBuyCommodityBtnClicked(StoreCommodityItemType, ProductName productName) {
  // The click is reported before the handler check, so it is counted even when nobody is there to
  // take the purchase request.
  if (auto action = ClickActionOf(productName)) SendStoreView(*action);
  if (!UIBridge::onRequestPurchaseProduct.HasHandlers()) return;
  auto args = std::make_shared<RequestPurchaseProductArgs>();
  args->productName = productName;
  args->purchaseSource = m_source_Act_Purchase;
  // Nothing happens here on success; the window closes through OnPropCountChanged or
  // OnAfterVipLevelChanged.
  args->onPaySuccessHandler = [] {};
  UIBridge::onRequestPurchaseProduct(args);
}

// Discount offers share the single name ProductName::Discount, so productId is what tells them
// apart in the request.
void StoreWindow::OnBuyDiscountCommodityBtnClicked(const std::string& productId) {
  SendStoreView(Action_CoinStoreView::click_discount);
  if (!UIBridge::onRequestPurchaseProduct.HasHandlers()) return;
  auto args = std::make_shared<RequestPurchaseProductArgs>();
  args->productId = productId;
  args->productName = ProductName::Discount;
  args->isDiscount = true;
  args->purchaseSource = m_source_Act_Purchase;
  args->onPaySuccessHandler = [] {};
  UIBridge::onRequestPurchaseProduct(args);
}

void StoreWindow::OnButtonClick_turnToSubscribe() {
  // Ignored during a transition, so the subscribe panel does not open over a window that is still
  // moving.
  if (m_isInAnimation) return;
  Panel_SubscribeStore::ShowView({}, "click_store_detail", m_source_Act_Purchase);
  SendStoreView(Action_CoinStoreView::click_premium);
}

void StoreWindow::OnButtonClick_close() {
  if (m_isInAnimation || IsLock()) return;
  SendStoreView(Action_CoinStoreView::click_back);
  Hide();
}

// Closes the store when a purchase changes the prop counts; changes for another reason are
// ignored. CloseImmediately has to be set before Hide, because ExitAnimation reads it to skip the
// tweens.
void StoreWindow::OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args) {
  if (!args || args->reason != PropChangedReason::Purchase || !IsShown()) return;
  CloseImmediately = true;
  Hide();
}

void StoreWindow::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args) {
  if (!IsShown()) return;
  // Buying VIP status closes the store with its normal exit animation. Any other level change
  // keeps it open, and since the refresh may swap the panel, both lists go back to the top.
  if (args && args->reason == VipLevelChangedArgs::ChangeReason::Purchase && DataHelper::IsVipOrSuperVip()) {
    Hide();
    return;
  }
  Refresh(false);
  ScrollToTop();
}

void StoreWindow::OnDiscountConfigChanged(const std::shared_ptr<DiscountConfigChangedArgs>&) { Refresh(false); }

void StoreWindow::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  m_isInAnimation = true;
  rect_topLeft->SetAnchoredPosition({topLeftOffX, topLeftHome.y});
  rect_topRight->SetAnchoredPosition({topRightHome.x, topRightOffY});
  rect_scrollRoot->SetLocalScale(glm::vec3(0.2f));
  canvasGroup->SetAlpha(0);
  using engine::Ease;
  using engine::Tween;
  engine::Ref<StoreWindow> self(this);
  engine::Sequence::Create(engine::Ref<engine::Object>(this))
      .Insert(0, Tween::Fade(canvasGroup, 1, 0.3f))
      .Insert(0, Tween::Scale(rect_scrollRoot, 1.1f, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::Scale(rect_scrollRoot, 0.95f, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.5f, Tween::Scale(rect_scrollRoot, 1.f, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::AnchorMoveX(rect_topLeft, topLeftHome.x + 10, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.6f, Tween::AnchorMoveX(rect_topLeft, topLeftHome.x, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::AnchorMoveY(rect_topRight, topRightHome.y - 10, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.6f, Tween::AnchorMoveY(rect_topRight, topRightHome.y, 0.2f).SetEase(Ease::OutCubic))
      .AppendCallback([self, onComplete = std::move(onComplete)] {
        // onComplete runs while m_isInAnimation is still set, so closing or turning to the
        // subscribe panel stays blocked until it has returned.
        if (onComplete) onComplete();
        if (self) self->m_isInAnimation = false;
      });
}

void StoreWindow::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  if (CloseImmediately) {
    // Used up at once, so that the next exit animates again.
    CloseImmediately = false;
    if (onComplete) onComplete();
    return;
  }
  m_isInAnimation = true;
  // The exit starts from the resting pose whatever state the tweened nodes are in.
  rect_topLeft->SetAnchoredPosition(topLeftHome);
  rect_topRight->SetAnchoredPosition(topRightHome);
  rect_scrollRoot->SetLocalScale(glm::vec3(1));
  canvasGroup->SetAlpha(1);
  using engine::Ease;
  using engine::Tween;
  engine::Ref<StoreWindow> self(this);
  // All four tweens start together and last 0.3 s, with no overshoot as on entry. The corners end
  // at the same offsets from which EnterAnimation starts them.
  engine::Sequence::Create(engine::Ref<engine::Object>(this))
      .Insert(0, Tween::Fade(canvasGroup, 0, 0.3f))
      .Insert(0, Tween::Scale(rect_scrollRoot, 0.2f, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0, Tween::AnchorMoveX(rect_topLeft, topLeftOffX, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0, Tween::AnchorMoveY(rect_topRight, topRightOffY, 0.3f).SetEase(Ease::OutCubic))
      .AppendCallback([self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (self) self->m_isInAnimation = false;
      });
}

}  // namespace Tessary::UI
