/*
 * Fills the theme cards and the older grid's picture cells from the data a scroll view hands them.
 * That data arrives as `std::any`, and a cast to the exact expected type decides whether there is
 * anything to show. Cards keep a copy of their data, which both drawing and clicks read, and load
 * covers and author pictures through callbacks that may run after the call. As items are reused, a
 * refresh has to undo what the last data left behind.
 */
#include "ui/home/feature/feature_theme_items.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "picture/textures/cache_extension.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/feature/feature_pic_lock_mask_comp.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/widgets/progress/progress_bar.h"

namespace Tessary::UI {
namespace {

// Counts over the whole `picList`, including names that `FeaturePicturesToShow` would leave out. A
// theme of 20 pictures with 3 not listed yet still shows a total of 20.
int FinishedCount(const NetFeatureConfig& config) {
  return static_cast<int>(std::count_if(config.picList.begin(), config.picList.end(), [](const std::string& name) {
    return DataHelper::IsPictureHasFinished(name);
  }));
}

void Show(const engine::Ref<engine::Node>& node, bool show) {
  if (node) node->SetActive(show);
}

}  // namespace

ENGINE_COMPONENT(FeatureThemeListItem);
ENGINE_COMPONENT(FeatureThemeDetailItem);
ENGINE_COMPONENT(FeatureThemeLockListItem);
ENGINE_COMPONENT(FeatureSpaceListItem);
ENGINE_COMPONENT(FeaturePictureItem);
ENGINE_COMPONENT(FeaturePicListItem);

// ---- Theme cards

std::string FeatureThemeListItem::ProgressText(int finished, int total) {
  // 3 of 20 reads "3/20", with the 3 in the darker grey.
  return Game::FormatText("<color=#434343>{0}</color><color=#acacac>/{1}</color>", finished, total);
}

void FeatureThemeListItem::Bind(engine::Fields& fields) {
  fields("btn", btn)("border", border)("lb_title", lb_title)("img_cover", img_cover)("loading_cover", loading_cover);
  fields("lb_author", lb_author)("go_author", go_author)("img_author", img_author)("lb_progress", lb_progress);
}

void FeatureThemeListItem::OnInit() {
  ScrollViewItem::OnInit();
  if (btn) {
    // Bound once for the item's life. It looks up `m_uiData` at the moment of the click, so a
    // reused card calls the handler of the data it shows now, and a recycled one calls nothing.
    btn->on_click.Add(this, [this] {
      if (m_uiData && m_uiData->totalClickHandle) m_uiData->totalClickHandle(*this);
    });
  }
}

void FeatureThemeListItem::OnRefreshData(int, const std::any& data) {
  // The pointer form of `any_cast` gives null for another type instead of throwing; the card then
  // loses its data and its selection.
  const auto* card = std::any_cast<FeatureThemeUIData>(&data);
  m_uiData = card ? std::optional<FeatureThemeUIData>(*card) : std::nullopt;
  m_config = card ? std::optional<NetFeatureConfig>(card->config) : std::nullopt;
  m_isSelected = card && card->isSelected;
  // Virtual, so the all-themes card adds its bar and title height from here too.
  RefreshUI();
}

void FeatureThemeListItem::RefreshUI() {
  // The frame is set before the config test, so a card left without data also loses it.
  Show(border, m_isSelected);
  if (!m_config) return;
  if (lb_title) lb_title->SetText(DataHelper::GetLocalizationText(m_config->title));
  if (lb_author) lb_author->SetText(DataHelper::GetLocalizationText(m_config->authorName));
  // Author block and cover go back to their waiting state first: a reused card would otherwise
  // show the previous theme's until the new pictures arrive. A load that yields no texture leaves
  // the author hidden and the loading mark on.
  Show(go_author, false);
  Show(loading_cover, true);
  CacheExtension::SetTexture(img_cover, {});
  // The callbacks hold this reference and test it, since a picture may arrive when the card is
  // gone.
  engine::Ref<FeatureThemeListItem> self(this);
  CacheExtension::LoadPicture(img_cover, m_config->detailPic, PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (!self || !texture) return;
                                CacheExtension::SetTexture(self->img_cover, texture, true, TextureSizeAdaptStyle::Top);
                                Show(self->loading_cover, false);
                              });
  CacheExtension::LoadPicture(img_author, m_config->authorPic, PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (self && texture) Show(self->go_author, true);
                              });
  if (lb_progress)
    lb_progress->SetText(ProgressText(FinishedCount(*m_config), static_cast<int>(m_config->picList.size())));
}

void FeatureThemeListItem::OnRecycle() {
  m_uiData.reset();
  m_config.reset();
  // The cards let go of both textures here, so a pooled card does not keep them in use.
  CacheExtension::SetTexture(img_cover, {});
  CacheExtension::SetTexture(img_author, {});
}

void FeatureThemeDetailItem::Bind(engine::Fields& fields) {
  FeatureThemeListItem::Bind(fields);
  fields("progressBar", progressBar);
}

void FeatureThemeDetailItem::RefreshUI() {
  // The base part has to run first, because it hides or shows the author block that the title
  // height depends on.
  FeatureThemeListItem::RefreshUI();
  if (!m_config) return;
  if (progressBar) progressBar->SetProgress(FinishedCount(*m_config), static_cast<int>(m_config->picList.size()));
  if (lb_title) {
    const bool authorShown = go_author && go_author->ActiveSelf();
    lb_title->GetNode().SetSizeWithCurrentAnchors(engine::Axis::Vertical,
                                                  authorShown ? kTitleHeightWithAuthor : kTitleHeightAlone);
  }
}

void FeatureThemeLockListItem::Bind(engine::Fields& fields) { fields("img_cover", img_cover)("lb_tip", lb_tip); }

void FeatureThemeLockListItem::OnRefreshData(int, const std::any& data) {
  // The card stores the same data type as an open card, so the strip can fill both templates from
  // one list. No click is bound here, so a locked theme cannot be chosen by a tap.
  const auto* card = std::any_cast<FeatureThemeUIData>(&data);
  m_uiData = card ? std::optional<FeatureThemeUIData>(*card) : std::nullopt;
  m_config = card ? std::optional<NetFeatureConfig>(card->config) : std::nullopt;
  if (!m_config) return;
  CacheExtension::LoadPicture(img_cover, m_config->detailPic, PicTextureType::NetImageIcon, PicSourceType::Default, {});
  if (lb_tip) {
    // A month without a text becomes an empty string. The placeholders are numbered, {0} for the
    // month and {1} for the day, so a translation may put the day first.
    const std::string month = FeaturePicLockMaskComp::GetMonthLocalTxt(m_config->unlockDate).value_or("");
    lb_tip->SetText(Game::FormatText(DataHelper::GetLocalizationText("New feature will be updated on {0}. {1}"), month,
                                     m_config->unlockDate.Day()));
  }
}

void FeatureSpaceListItem::Bind(engine::Fields& fields) { fields("lb_describe", lb_describe); }

void FeatureSpaceListItem::OnRefreshData(int, const std::any& data) {
  // The item's data must be a `std::string`, the key of the description; with another type the
  // label keeps its old text.
  const auto* key = std::any_cast<std::string>(&data);
  if (lb_describe && key) lb_describe->SetText(DataHelper::GetLocalizationText(*key));
}

// ---- Picture cells

void FeaturePictureItem::ShowItemData() {
  const float scale = btn ? btn->GetNode().LocalScale().x : 1.f;
  // The empty argument stands where the other theme cell passes its `longPressMaskComp`.
  SetItem(itemData->singleInfo.picNameID, itemData->itemType, itemData->pictureWindow, itemData->picTypeInUI, {},
          scale);
}

void FeaturePictureItem::OnRefresh() {
  // The name is set before the base refresh so that it already matches the row while that runs.
  if (itemData && itemData->singleInfo.picNameID) m_picName = *itemData->singleInfo.picNameID;
  BaseFeaturePictureItem::OnRefresh();
}

// The same test as for taps in `OpenFeaturedPicture`, so whoever may open a locked picture may
// also long-press it.
bool FeaturePictureItem::MayLongPressLocked() const { return DataHelper::IsVipOrSuperVip(); }

void FeaturePicListItem::Bind(engine::Fields& fields) { fields("featurePicItem", featurePicItem); }

void FeaturePicListItem::OnInit() {
  ScrollViewItem::OnInit();
  const ListAdaptType layout = ScrollViewItemSizeUtil::GetListAdaptType();
  // The item takes the real layout size while the scale goes to the button inside it, so the
  // grid's spacing does not depend on that scale.
  SetSize(ScrollViewItemSizeUtil::Get_Real_ItemSize(false, false, false, layout));
  if (!featurePicItem) return;
  featurePicItem->Init();
  const float scale = ScrollViewItemSizeUtil::Get_Orign_PadItemScale(false, false, false, layout) *
                      ScrollViewItemSizeUtil::GetListItemScaleX(layout);
  if (auto button = featurePicItem->scaleButton()) button->GetNode().SetLocalScale({scale, scale, 1});
}

void FeaturePicListItem::OnRecycle() {
  if (featurePicItem) featurePicItem->RecycleItem();
}

bool FeaturePicListItem::IsMatch(const std::any& para) {
  // `FeaturePicPanel::FindCell` searches with a `std::string` in the `any`; a literal or a string
  // view would not match.
  const auto* name = std::any_cast<std::string>(&para);
  return name && featurePicItem && featurePicItem->picName() == *name;
}

std::string FeaturePicListItem::picName() const { return featurePicItem ? featurePicItem->picName() : std::string(); }

engine::Ref<engine::Node> FeaturePicListItem::picRect() const {
  // Without a cell or button the result is an empty reference, which callers have to test.
  auto button = featurePicItem ? featurePicItem->scaleButton() : engine::Ref<Game::UI::ScaleButton>();
  return button ? button->NodeRef() : engine::Ref<engine::Node>();
}

engine::Ref<CoinPriceComponent> FeaturePicListItem::coinPriceComponent() const {
  return featurePicItem ? featurePicItem->CoinPrice() : engine::Ref<CoinPriceComponent>();
}

}  // namespace Tessary::UI
