#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/events/ui_enums.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace Tessary::UI {

class FeaturePicLockMaskComp;

/// A theme's pictures that may be listed now, in the theme's order: a missing picture is left out, and so is a
/// themed picture whose VIP unlock date is still ahead; any other, locked or not, is listed.
std::vector<std::shared_ptr<IPicData>> FeaturePicturesToShow(const std::vector<std::string>& picList);

/// The grid row of one picture listed by `pictureWindow`; a tap on it calls `onClick` with the picture's name and
/// whether its texture has loaded.
Feature_ScrollViewCustomItemData FeaturePictureRow(const std::shared_ptr<IPicData>& picture,
                                                   engine::Ref<engine::Component> pictureWindow,
                                                   std::function<void(const std::string&, bool)> onClick);

/// The grid rows of `FeaturePicturesToShow`, each made by `FeaturePictureRow`.
std::vector<Feature_ScrollViewCustomItemData> FeaturePictureRows(
    const std::vector<std::string>& picList, engine::Ref<engine::Component> pictureWindow,
    const std::function<void(const std::string&, bool)>& onClick);

/// A featured picture's cell: a list cell with the lock mask over a picture that is not yet open to every player.
/// A tap goes to the page that listed it, which decides. The cells of the two theme grids differ in how they show
/// their data and in who may long-press a locked picture.
class BaseFeaturePictureItem : public NormalListPictureItem {
 public:
  void SetData(const Feature_ScrollViewCustomItemData* data);
  engine::Ref<FeaturePicLockMaskComp> LockMask() const { return lockMaskComp; }
  const std::optional<Feature_ScrollViewCustomItemData>& ItemData() const { return itemData; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefresh() override;
  void OnBtnClick() override;
  void CheckPaintInfo() override;
  void SetBtnLongPressEnable() override;
  /// Shows the picture of the data `SetData` has just stored.
  virtual void ShowItemData() = 0;
  /// Whether this player may long-press a picture that is still locked.
  virtual bool MayLongPressLocked() const = 0;

  engine::Ref<FeaturePicLockMaskComp> lockMaskComp;
  std::optional<Feature_ScrollViewCustomItemData> itemData;
};

/// The picture cell of a featured theme's page.
class FeatureItem_SinglePic_New final : public BaseFeaturePictureItem {
 public:
  void SetPicItem(const CustomSinglePicData* info, CustomItemType itemType,
                  engine::Ref<engine::Component> pictureWindow, PicTypeInUI picTypeInUI);

 protected:
  void ShowItemData() override;
  /// Only VIP, not unlimited hints alone, opens the long-press menu of a locked picture.
  bool MayLongPressLocked() const override;
};

/// A grid item that holds one featured picture cell and hands it the item's data.
template <typename CellType>
class FeatureCellListItem : public ScrollViewItem {
 public:
  engine::Ref<CellType> Cell() const { return featurePicItem; }

 protected:
  void OnRefreshData(int, const std::any& data) override {
    if (featurePicItem) featurePicItem->SetData(std::any_cast<Feature_ScrollViewCustomItemData>(&data));
  }
  void OnRefresh() override {
    if (featurePicItem) featurePicItem->Refresh();
  }

  engine::Ref<CellType> featurePicItem;
};

/// The grid item of a featured theme's page.
class FeaturePictureListItem final : public FeatureCellListItem<FeatureItem_SinglePic_New> {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRecycle() override;
};

}  // namespace Tessary::UI
