/*
 * Declares a shop window that is opened through one static call carrying two analytics sources,
 * which it keeps and exposes through getters. Its widgets arrive through Bind, with separate sets
 * of rows, panels and scroll areas for the normal and the VIP side. Buying splits into two entry
 * points, one taking a commodity type with a product name and the other a product id string. Three
 * private handlers take changes in prop counts, VIP level and discount configuration.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/purchases/product_types.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
// Forward declarations are enough here because the header names these types just as arguments of
// Ref. Source that calls their methods has to include the full headers.
class CanvasGroup;
class UIImage;
class Label;
class ScrollRect;
}  // namespace engine

namespace Tessary {
struct DiscountConfigChangedArgs;
struct PropCountChangedArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class StoreCommodityItem;
class StoreDiscountItem;
// A scoped enum declared without an underlying type uses int, so it can be passed by value before
// its enumerators are known. The full definition has to keep int as well, or the two declarations
// conflict.
enum class StoreCommodityItemType;

/// The prop store: the one-time packs with their contents and prices, the discount offer while one runs, the
/// player's counts, and the way to the subscription store. It never opens for a member.
class StoreWindow final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Store/Shop/StoreWindow");
  using Source_CoinStoreView = StatisticsHelper_New::Source_CoinStoreView;
  using Source_Act_Purchase = StatisticsHelper_New::Source_Act_Purchase;
  using Action_CoinStoreView = StatisticsHelper_New::Action_CoinStoreView;

  // Fixes the length of kNormalProducts, so the two change together: a fourteenth initialiser
  // would not compile, while a missing one would silently become the ProductName with value zero.
  static constexpr size_t kNormalItemCount = 13;
  static constexpr size_t kVipItemCount = 4;
  static constexpr float kIphoneXTopInset = 88;
  /// The products of the normal rows, in the order the layout lists them.
  static const ProductName kNormalProducts[kNormalItemCount];

  static void ShowView(Source_CoinStoreView sourceType, Source_Act_Purchase source_Act_Purchase);
  /// Set to skip the next exit animation.
  static inline bool CloseImmediately = false;

  void Refresh(bool force);
  void OnBuyCommodityBtnClicked(StoreCommodityItemType type, ProductName productName);
  void OnBuyDiscountCommodityBtnClicked(const std::string& productId);
  void OnButtonClick_turnToSubscribe();
  void OnButtonClick_close();

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

  Source_CoinStoreView storeSource() const { return m_sourceType; }
  Source_Act_Purchase purchaseSource() const { return m_source_Act_Purchase; }
  bool IsWired() const { return m_isWired; }

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  // A tap on the background mask and the Android back key take the same route as the close
  // handler, so a change to closing belongs in OnButtonClick_close.
  void OnClickBgMask() override { OnButtonClick_close(); }
  void OnAndroidBackDown() override { OnButtonClick_close(); }
  void OnUpdate() override;
  void OnDestroyWindow() override;

 private:
  // The row is taken by reference, so a caller holding a Ref must know it is not null before
  // dereferencing it.
  void SetCommodityItem(StoreCommodityItem& item, ProductName productName);
  void CheckTopMask();
  void ScrollToTop();
  void SendStoreView(Action_CoinStoreView action) const;
  void OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnDiscountConfigChanged(const std::shared_ptr<DiscountConfigChangedArgs>& args);

  // Both sources start as other, so the getters give a usable value even before a show has
  // supplied one.
  Source_CoinStoreView m_sourceType = Source_CoinStoreView::other;
  Source_Act_Purchase m_source_Act_Purchase = Source_Act_Purchase::other;
  bool m_isVip = false;
  bool m_isInAnimation = false;
  bool m_hasAdapted = false;
  bool m_haveDiscount = false;
  bool m_isWired = false;
  std::vector<engine::Ref<StoreCommodityItem>> normalItemsB;
  std::vector<engine::Ref<StoreCommodityItem>> vipItems;
  std::vector<engine::Ref<engine::Node>> sellOnceObjects;
  engine::Ref<StoreDiscountItem> normalDiscountItem;
  engine::Ref<StoreDiscountItem> vipDiscountItem;
  engine::Ref<engine::Node> normalPanel;
  engine::Ref<engine::Node> vipPanel;
  engine::Ref<engine::ScrollRect> normalScroll;
  engine::Ref<engine::ScrollRect> vipScroll;
  engine::Ref<engine::Label> lb_hintCount;
  engine::Ref<engine::Label> lb_bucketCount;
  engine::Ref<engine::Label> lb_tokenCount;
  engine::Ref<engine::UIImage> img_topMask;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Node> btn_subscribe;
  engine::Ref<engine::Node> rect_topLeft;
  engine::Ref<engine::Node> rect_topRight;
  engine::Ref<engine::Node> rect_scrollRoot;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Node> rect_safeArea;
  // The single zero fills both components of the vector.
  glm::vec2 topLeftHome{0};
  glm::vec2 topRightHome{0};
  float topLeftOffX = 0;
  float topRightOffY = 0;
};

}  // namespace Tessary::UI
