#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/events/ui_enums.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class LongPressMaskComp;
class NormalListPictureItem;
class PicPaintStatusComp;
class PicRightTopTagComp;

/// The base of the picture rows: a scaled root and the row's data.
class TotalListBaseItem : public ScrollViewItem {
 public:
  virtual void SetTotalItem(const ScrollViewCustomItemData* rowData);
  virtual engine::Ref<engine::Node> FindSinglePictureItem(const std::string& /*picName*/) { return {}; }
  virtual engine::Ref<NormalListPictureItem> GetSingleListPictureItem(const std::string& /*picName*/) { return {}; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;

  engine::Ref<engine::Node> scaleRoot;
};

/// The row of one normal picture.
class NormalTotalListItem : public TotalListBaseItem {
 public:
  void SetTotalItem(const ScrollViewCustomItemData* rowData) override;
  engine::Ref<engine::Node> FindSinglePictureItem(const std::string& picName) override;
  engine::Ref<NormalListPictureItem> GetSingleListPictureItem(const std::string& picName) override;
  engine::Ref<NormalListPictureItem> SingleItem() const { return singleItem; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnRefresh() override;
  void OnRecycle() override;
  /// Whether a row of several pictures is worth a warning.
  virtual bool WarnOnSeveral() const { return true; }

  engine::Ref<NormalListPictureItem> singleItem;
};

/// The row of one wallpaper.
class WallPaperTotalListItem final : public NormalTotalListItem {
 protected:
  bool WarnOnSeveral() const override { return false; }
};

/// The row of a jigsaw group: two columns of cells, with a whole-group button once the group is finished.
class JigsawTotalListItem final : public TotalListBaseItem {
 public:
  void SetTotalItem(const ScrollViewCustomItemData* rowData) override;
  engine::Ref<engine::Node> FindSinglePictureItem(const std::string& picName) override;
  engine::Ref<NormalListPictureItem> GetSingleListPictureItem(const std::string& picName) override;
  const std::vector<engine::Ref<NormalListPictureItem>>& AllSingleItems() const { return allSingleItems; }
  bool IsAllFinish() const { return isAllFinish; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefresh() override;
  void OnRecycle() override;

 private:
  void CheckToInitializeItems(int lines);
  void SetItemsState();
  void OnClickTotalJigsaw();
  void OnTotalLongPress();
  PicViewType RowViewType() const;

  engine::Ref<Game::UI::ScaleButton> jigsawBtn;
  engine::Ref<engine::GridLayoutGroup> picLayout;
  engine::Ref<PicPaintStatusComp> totalStatus;
  engine::Ref<PicRightTopTagComp> picRightTopTag;
  engine::Ref<LongPressMaskComp> longPressMaskComp;
  std::optional<ScrollViewCustomItemData> curInfo;
  bool isAllFinish = false;
  std::vector<engine::Ref<NormalListPictureItem>> allSingleItems;
};

/// The social-page banner inside its row.
class EmptyFbItem final : public engine::Component {
 public:
  void Awake() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> item;
  engine::Ref<engine::Button> btn;

 private:
  void OnClick();
};

/// The row of the social-page banner.
class FaceBookListItem final : public TotalListBaseItem {
 public:
  void SetTotalItem(const ScrollViewCustomItemData* rowData) override;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<EmptyFbItem> singleFBItem;
};

/// Spacer, tip and loading rows, sized from their data.
class EmptyScrollItemComp final : public ScrollViewItem {
 protected:
  void OnRefreshData(int index, const std::any& data) override;
};

}  // namespace Tessary::UI
