#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

class GalleryScrollView;
class PicPaintStatusComp;
class PicRightTopTagComp;

/// A blocked picture's cell: its thumbnail with the corner tag of its kind and, while selected, the selection cover.
class BlockedPictureItem final : public BasePictureItem {
 public:
  /// The row whose first entry this cell shows and selects; the cell shares it with the list.
  void SetEntry(std::shared_ptr<Blocked_ScrollViewCustomItemData> row) { m_row = std::move(row); }
  std::function<void(BlockedPictureItem&)> clickHandler;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) override;
  void OnRefresh() override;
  void OnBtnClick() override;

 private:
  engine::Ref<PicRightTopTagComp> allRightTopTag;
  engine::Ref<PicPaintStatusComp> picPaintStatusComp;
  engine::Ref<engine::Node> rect_cover;
  Blocked_CustomSinglePicData* Entry() const;

  std::shared_ptr<Blocked_ScrollViewCustomItemData> m_row;
};

/// One piece of a blocked jigsaw group.
class BlockedJigsawPicItem final : public BasePictureItem {
 protected:
  void OnRefresh() override { LoadPicture(LoadPriority::Normal); }
};

/// The row of one blocked picture.
class BlockedPictureNormalItem final : public ScrollViewItem {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;

 private:
  engine::Ref<engine::Node> scaleRoot;
  engine::Ref<BlockedPictureItem> itemPicture;
  std::shared_ptr<Blocked_ScrollViewCustomItemData> itemData;
};

/// The row of a blocked jigsaw group: every piece, selected together.
class BlockedJigsawGroupItem final : public ScrollViewItem {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;

 private:
  void OnClick();

  engine::Ref<engine::Node> scaleRoot;
  engine::Ref<BlockedJigsawPicItem> prefab_item;
  engine::Ref<engine::Node> rect_itemRoot;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> rect_cover;
  std::vector<engine::Ref<BlockedJigsawPicItem>> m_itemList;
  std::vector<engine::Ref<BlockedJigsawPicItem>> m_curUseItemList;
  std::shared_ptr<Blocked_ScrollViewCustomItemData> itemData;
};

/// Every blocked picture, jigsaw pieces by their group; the player picks some and lets them back into the lists.
class Panel_BlockedPicture final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_BlockedPicture/Panel_BlockedPicture");

  static void ShowView();
  const std::set<std::string>& Selected() const { return m_picSet; }
  const std::vector<std::shared_ptr<Blocked_ScrollViewCustomItemData>>& Rows() const { return m_itemDataList; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override { Hide(true); }

 private:
  void InitListData();
  /// Shows the list's rows as they now are.
  void RefreshList(bool isClamp);
  void CheckBtnActive();
  void OnItemSelect(int index);
  void OnCommitBtnClick();
  void OnCancelBtnClick();

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> topPanel;
  engine::Ref<GalleryScrollView> scrollView;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Node> btn_commit;
  engine::Ref<engine::Node> btn_cancel;
  engine::Ref<engine::Node> btnRoot;
  engine::Ref<engine::Node> rect_tip;
  engine::Ref<engine::Node> rect_noPicTip;
  engine::Ref<engine::Node> foot;  ///< The bar that holds the hint and the buttons.
  std::vector<std::shared_ptr<Blocked_ScrollViewCustomItemData>> m_itemDataList;
  std::set<std::string> m_picSet;
};

}  // namespace Tessary::UI
