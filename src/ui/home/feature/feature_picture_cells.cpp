/*
 * Turns a theme's picture names into grid rows and runs the cells that show them.
 * `FeaturePictureRows` filters the names and gives the rows the page's tap handler; a grid item
 * later passes a row to its cell through `SetData`, which stores a copy and calls the subclass's
 * `ShowItemData`. A tap goes back through that stored row to the page. The lock mask is updated on
 * refresh, after the base cell has done its own part.
 */
#include "ui/home/feature/feature_picture_cells.h"

#include "data/records/base_picture.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/home/feature/feature_pic_lock_mask_comp.h"
#include "ui/home/rows/scroll_view_item_size_util.h"

namespace Tessary::UI {

ENGINE_COMPONENT(FeatureItem_SinglePic_New);
ENGINE_COMPONENT(FeaturePictureListItem);

std::vector<std::shared_ptr<IPicData>> FeaturePicturesToShow(const std::vector<std::string>& picList) {
  std::vector<std::shared_ptr<IPicData>> pictures;
  for (const std::string& name : picList) {
    // With five names, one unknown to the data and one a `FeaturePicture` whose `CanShow()` is
    // false, three pictures come back, still in list order.
    std::shared_ptr<IPicData> picture = DataHelper::GetPicDataWithType(name, PicTypeInUI::feature);
    if (!picture) continue;
    if (const auto* feature = dynamic_cast<const FeaturePicture*>(picture.get()); feature && !feature->CanShow()) {
      continue;
    }
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

Feature_ScrollViewCustomItemData FeaturePictureRow(const std::shared_ptr<IPicData>& picture,
                                                   engine::Ref<engine::Component> pictureWindow,
                                                   std::function<void(const std::string&, bool)> onClick) {
  Feature_ScrollViewCustomItemData row;
  // `itemType` and `picTypeInUI` are not set here, so the cell's `ShowItemData` reads whatever
  // defaults the row type gives them.
  row.singleInfo = CustomSinglePicData(picture);
  row.pictureWindow = std::move(pictureWindow);
  row.itemClickHandle = std::move(onClick);
  return row;
}

std::vector<Feature_ScrollViewCustomItemData> FeaturePictureRows(
    const std::vector<std::string>& picList, engine::Ref<engine::Component> pictureWindow,
    const std::function<void(const std::string&, bool)>& onClick) {
  std::vector<Feature_ScrollViewCustomItemData> rows;
  for (const std::shared_ptr<IPicData>& picture : FeaturePicturesToShow(picList)) {
    rows.push_back(FeaturePictureRow(picture, pictureWindow, onClick));
  }
  return rows;
}

// ---- The cells

void BaseFeaturePictureItem::Bind(engine::Fields& fields) {
  NormalListPictureItem::Bind(fields);
  fields("lockMaskComp", lockMaskComp);
}

void BaseFeaturePictureItem::OnInit() {
  NormalListPictureItem::OnInit();
  // The mask is optional: a cell bound without one still works as a plain list cell.
  if (lockMaskComp) lockMaskComp->Init();
}

void BaseFeaturePictureItem::SetData(const Feature_ScrollViewCustomItemData* data) {
  // The row is copied, so the cell does not depend on the lifetime of the grid's data. Null
  // empties `itemData` first, which makes later taps do nothing in `OnBtnClick`.
  itemData = data ? std::optional<Feature_ScrollViewCustomItemData>(*data) : std::nullopt;
  if (!data) {
    engine::LogError("info =null");
    return;
  }
  ShowItemData();
}

void BaseFeaturePictureItem::OnRefresh() {
  NormalListPictureItem::OnRefresh();
  if (!lockMaskComp) return;
  // The mask is given the current picture before it is asked to play, as a reused cell's mask may
  // still hold the previous one.
  lockMaskComp->SetData(m_picData, false);
  lockMaskComp->CheckToPlayHideAni();
}

void BaseFeaturePictureItem::CheckPaintInfo() {
  if (picPaintStatusComp) picPaintStatusComp->SetPicStatus(m_picData.get(), GetViewType());
}

void BaseFeaturePictureItem::OnBtnClick() {
  // No lock test is made here; the handler gets the name and whether the thumbnail is there, and
  // decides.
  if (!itemData || !itemData->itemClickHandle || !itemData->singleInfo.picNameID) return;
  itemData->itemClickHandle(*itemData->singleInfo.picNameID, HasThumbnail());
}

void BaseFeaturePictureItem::SetBtnLongPressEnable() {
  engine::Ref<Game::UI::ScaleButton> button = scaleButton();
  if (!button) return;
  // An open picture, or a locked one this player may long-press, gets the base behaviour. The
  // other case must switch the press off explicitly, because a reused cell may have had it on for
  // its last picture.
  if (!FeaturePicLockMaskComp::IsFeaturePicLocked(m_picData.get()) || MayLongPressLocked()) {
    NormalListPictureItem::SetBtnLongPressEnable();
  } else {
    button->longPressEnable(false);
  }
}

void FeatureItem_SinglePic_New::ShowItemData() {
  // `itemData` is dereferenced unchecked: `SetData` calls this just after storing a row, and
  // returns early on null.
  SetPicItem(&itemData->singleInfo, itemData->itemType, itemData->pictureWindow, itemData->picTypeInUI);
}

void FeatureItem_SinglePic_New::SetPicItem(const CustomSinglePicData* info, CustomItemType type,
                                           engine::Ref<engine::Component> pictureWindow, PicTypeInUI listType) {
  const float scale = btn ? btn->GetNode().LocalScale().x : 1.f;
  SetItem(info ? info->picNameID : std::nullopt, type, std::move(pictureWindow), listType, longPressMaskComp, scale);
}

bool FeatureItem_SinglePic_New::MayLongPressLocked() const { return DataHelper::IsVip(); }

// ---- The grid item

void FeaturePictureListItem::Bind(engine::Fields& fields) { fields("featurePicItem", featurePicItem); }

void FeaturePictureListItem::OnInit() {
  ScrollViewItem::OnInit();
  if (!featurePicItem) return;
  featurePicItem->Init();
  const ListAdaptType layout = ScrollViewItemSizeUtil::GetListAdaptType();
  // The two factors multiply: 1.2 and 0.5 would give a cell scale of 0.6 in x and y.
  const float scale = ScrollViewItemSizeUtil::Get_Orign_PadItemScale(false, false, false, layout) *
                      ScrollViewItemSizeUtil::GetListItemScaleX(layout);
  featurePicItem->GetNode().SetLocalScale({scale, scale, 1});
}

void FeaturePictureListItem::OnRecycle() {
  if (featurePicItem && featurePicItem->RawImage()) {
    // Dropping the texture keeps a pooled cell from holding on to it, or showing it under the next
    // picture.
    featurePicItem->RawImage()->SetTexture(engine::Ref<engine::Texture>());
  }
}

}  // namespace Tessary::UI
