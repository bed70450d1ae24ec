/*
 * Declares the membership store window, which callers open through ShowView with a close action
 * and two analytics sources. It holds the full list of bound plans apart from the shorter list on
 * display, and remembers one selected plan that the continue button buys. The sources are kept per
 * show, while the plan lists are settled during initialisation.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commerce/analytics/statistics_helper_new.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class ScrollRect;
}

namespace Tessary::UI {

class SubscribeItem;
class SubStoreItem_FAQ;
class SubStoreItem_Protocol;
class SubStoreItem_SuperLink;

/// The membership store: the plans with their prices beside a struck-through reference price, the second plan chosen
/// at first, and the terms and links below them. Continue buys the chosen plan through the purchase flow.
class Panel_SubscribeStore final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_Store/Panel_SubscribeStore");
  using Source_Act_Purchase = StatisticsHelper_New::Source_Act_Purchase;
  using Action = std::function<void()>;

  static constexpr float kIphoneXCloseOffset = 88;

  /// Whether the window was shown; the close action runs once when it next hides.
  static bool ShowView(Action closeHandle, const std::string& source, Source_Act_Purchase source_Act_Purchase);

  void OnSubscribeItemClick(engine::Ref<SubscribeItem> item);
  void OnSubBtnClick();
  // Returns a reference to the window's own list, so it is valid only as long as the window. The
  // list holds three plans, or none if too few were bound.
  const std::vector<engine::Ref<SubscribeItem>>& shownItems() const { return curSubscribeItemList; }
  // Null until initialisation has selected a plan, and it stays null if there were too few to
  // choose from.
  engine::Ref<SubscribeItem> selectedItem() const { return m_curSelSubItem; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  // Leaves by the same Hide as the close button, so the close action runs and the close event is
  // sent here too.
  void OnAndroidBackDown() override { Hide(); }

 private:
  void Adpat();
  void InitItem();

  engine::Ref<engine::Node> m_scaleRect;
  engine::Ref<engine::Node> rect_iphoneXTopSpace;
  // The order matters: the first two are always offered, and the third and fourth compete for one
  // place, the fourth being the alternative used in the forever test.
  std::vector<engine::Ref<SubscribeItem>> allSubscribeItemList;
  engine::Ref<engine::Node> btn_sub;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<SubStoreItem_FAQ> item_FAQ;
  engine::Ref<SubStoreItem_Protocol> item_protocol;
  engine::Ref<SubStoreItem_SuperLink> item_superLink;
  engine::Ref<engine::ScrollRect> m_sr;
  engine::Ref<SubscribeItem> m_curSelSubItem;
  Action closeHandler;
  std::optional<std::string> source;
  Source_Act_Purchase source_Act_Purchase = Source_Act_Purchase::other;
  std::vector<engine::Ref<SubscribeItem>> curSubscribeItemList;
};

}  // namespace Tessary::UI
