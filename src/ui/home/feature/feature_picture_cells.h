#pragma once

#include <optional>

#include "common/events/ui_enums.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace Tessary::UI {

class FeaturePicLockMaskComp;

/// The picture cell of a featured theme's grid: a list cell with the lock mask over pictures that are not yet open
/// to every player. A tap goes to the theme page, which decides.
class FeatureItem_SinglePic_New final : public NormalListPictureItem {
 public:
  void SetData(const Feature_ScrollViewCustomItemData* data);
  void SetPicItem(const CustomSinglePicData* info, CustomItemType itemType,
                  engine::Ref<engine::Component> pictureWindow, PicTypeInUI picTypeInUI);
  engine::Ref<FeaturePicLockMaskComp> LockMask() const { return lockMaskComp; }
  const std::optional<Feature_ScrollViewCustomItemData>& ItemData() const { return itemData; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefresh() override;
  void OnBtnClick() override;
  void CheckPaintInfo() override;
  void SetBtnLongPressEnable() override;

 private:
  engine::Ref<FeaturePicLockMaskComp> lockMaskComp;
  std::optional<Feature_ScrollViewCustomItemData> itemData;
};

/// The grid item that holds one featured picture cell.
class FeaturePictureListItem final : public ScrollViewItem {
 public:
  engine::Ref<FeatureItem_SinglePic_New> Cell() const { return featurePicItem; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override;
  void OnRecycle() override;

 private:
  engine::Ref<FeatureItem_SinglePic_New> featurePicItem;
};

}  // namespace Tessary::UI
