#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/records/content_records.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class CanvasGroup;
class Label;
struct PointerEventData;
}  // namespace engine

namespace Tessary::UI {

class PostionItem;
class TitleItem;
struct TitleData;

/// The page where the player reorders the gallery's categories: every category is a tile in a grid that the finger
/// drags (the others make room as it moves), a tap jumps to a category, and reset returns to the server's order.
/// The new order is kept as the player's own when the page closes or jumps. The first category stays in place.
class Panel_TitleDragSortView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_TitleDragSortView");

  /// The tag of the drop targets that a dragged tile looks for under the finger.
  static constexpr const char* kDropTag = "TitleDrag";

  static void ShowView(engine::Ref<engine::CanvasGroup> sortBtnCanvasGroup);

  /// Fills the page with the categories in this order, reusing or making as many slots as needed.
  void Fill(const std::vector<PictureClass>& categories);
  /// The categories in slot order when the player moved any; none when nothing moved or a slot is empty.
  std::optional<std::vector<PictureClass>> CollectSortResult() const;
  const std::vector<engine::Ref<PostionItem>>& Slots() const { return itemList; }
  bool IsDragging() const { return static_cast<bool>(curSelectItem); }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnClickBgMask() override;
  void OnAndroidBackDown() override;

 private:
  void Refill();
  void SaveSortResult();
  void CloseAndSave();
  void OnTileBeginDrag(TitleItem& tile);
  void OnTileDrag(TitleItem& tile, engine::PointerEventData& event);
  void OnTileEndDrag(TitleItem& tile);
  void OnTileClick(const PictureClass& category);
  engine::Ref<PostionItem> SlotUnder(glm::vec2 screenPoint) const;

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> resetBtn;
  engine::Ref<engine::Node> item_template;
  engine::Ref<engine::Label> desTip;
  engine::Ref<engine::Node> listContent;
  engine::Ref<engine::Node> list_root;
  engine::Ref<engine::Node> selectRoot;
  engine::Ref<PostionItem> curSelectItem;
  engine::Ref<PostionItem> lastEnterPostionItem;
  std::vector<engine::Ref<PostionItem>> itemList;
  std::vector<std::shared_ptr<TitleData>> m_titles;
  engine::Ref<engine::CanvasGroup> sortBtnCanvasGroup;
};

/// A background picture shown only on tablets. No layout places it yet: it waits for a list viewport with a background
/// drawn for tablets.
class ViewportBgCtrl : public engine::Component {
 public:
  void Start() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> m_imageObj;
};

}  // namespace Tessary::UI
