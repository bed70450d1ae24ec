/*
 * Runs the detail page of one theme: a header with cover, author, description and progress lies
 * above a scrolling picture grid. ShowView stores the theme id before it opens the window, and the
 * refresh before each show looks the config up by that id or requests it and shows the loading
 * panel. The header then measures itself, and its height becomes the grid's top padding, so header
 * texts must be set before the list is laid out. Event handlers live only between the end of
 * showing and the start of hiding, and they either rebind cells or run the whole refresh again.
 */
#include "ui/home/feature/panel_feature_theme_detail_view_new.h"

#include <algorithm>
#include <cmath>

#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/util/game_util.h"
#include "engine/core/input.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "net/api/net_config_data_load_helper.h"
#include "net/records/temp_config_records.h"
#include "picture/textures/cache_extension.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/home/events/feature_and_event_red_point_check_ctrl.h"
#include "ui/home/feature/feature_pic_lock_mask_comp.h"
#include "ui/home/feature/feature_picture_cells.h"
#include "ui/home/feature/feature_picture_click.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"
#include "ui/widgets/lists/grid_view.h"
#include "ui/widgets/progress/progress_bar.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

// Extra height given to the back and coin bar when GameUtil::IsIPhoneX() holds.
constexpr float kNotchHeight = 88;
// The cover image is kept at least this much taller than its panel; see AdJustCoverImg.
constexpr float kCoverOverhang = 20;

void SetText(const engine::Ref<engine::Label>& label, const std::string& key) {
  if (label) label->SetText(DataHelper::GetLocalizationText(key));
}

// Counts with repetition: a name listed twice and finished adds 2, which matches a total taken
// from the list's size.
int FinishedCount(const std::vector<std::string>& pictures) {
  return static_cast<int>(std::count_if(pictures.begin(), pictures.end(), [](const std::string& name) {
    return DataHelper::IsPictureHasFinished(name);
  }));
}

}  // namespace

ENGINE_COMPONENT(FeatureTopPanelComp);
ENGINE_COMPONENT(Panel_FeatureThemeDetailView_New);

// ---- Header

void FeatureTopPanelComp::Bind(engine::Fields& fields) {
  fields("topPanel", topPanel)("topContentPanel", topContentPanel)("coverPanel", coverPanel)("coverLoading",
                                                                                             coverLoading);
  fields("coverImg", coverImg)("authorePanel", authorePanel)("authorIcon", authorIcon)("txtLayout", txtLayout);
  fields("titleTxt", titleTxt)("authorTxt", authorTxt)("tipTxt", tipTxt)("progressPanel", progressPanel);
  fields("progressBar", progressBar);
}

// Records the sizes and position the layout came with. Later calculations start from these values
// and not from the current ones, so refreshing for one theme after another never adds up earlier
// adjustments.
void FeatureTopPanelComp::OnInit() {
  if (topPanel) orgin_topPanel_Size = topPanel->Size();
  if (topContentPanel) orgin_topContentPanel_Height = topContentPanel->Size().y;
  if (tipTxt) orgin_tipTxtl_Height = tipTxt->GetNode().Size().y;
  if (txtLayout) orgin_txtLayout_pos = txtLayout->AnchoredPosition();
}

void FeatureTopPanelComp::RefreshTopPanel() {
  // The helpers below read config without checking it, so this test is what protects them.
  if (!config) return;
  RefreshPayInfo();
  LoadAuthorImage();
  LoadCoverImage();
  SetProgresPanelStatus();
}

void FeatureTopPanelComp::RefreshPayInfo() {
  SetText(titleTxt, config->title);
  if (authorTxt) {
    const std::string author = DataHelper::GetLocalizationText(config->authorName);
    authorTxt->SetText(author);
    // Tests the localized text, so a key that resolves to an empty string also hides the label.
    authorTxt->GetNode().SetActive(!author.empty());
  }
  SetText(tipTxt, config->describe);
}

void FeatureTopPanelComp::LoadAuthorImage() {
  // The frame is hidden and the old icon cleared before the load starts, so a page reused for
  // another theme doesn't show the previous author. The frame returns only once a texture has
  // arrived.
  if (authorePanel) authorePanel->SetActive(false);
  CacheExtension::SetTexture(authorIcon, {});
  if (config->authorPic.empty()) return;
  engine::Ref<FeatureTopPanelComp> self(this);
  CacheExtension::LoadPicture(authorIcon, config->authorPic, PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (self && texture && self->authorePanel) self->authorePanel->SetActive(true);
                              });
}

void FeatureTopPanelComp::LoadCoverImage() {
  if (coverLoading) coverLoading->SetActive(true);
  engine::Ref<FeatureTopPanelComp> self(this);
  CacheExtension::LoadPicture(coverImg, config->detailPic, PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                // Without a texture the loading sign stays on and the image keeps
                                // its present height.
                                if (!self || !texture) return;
                                if (self->coverLoading) self->coverLoading->SetActive(false);
                                // The cover's proportions are known only from the loaded texture,
                                // so the fitting has to wait until here.
                                self->AdJustCoverImg(texture->Width(), texture->Height());
                              });
}

void FeatureTopPanelComp::SetProgresPanelStatus() {
  if (progressPanel) progressPanel->SetActive(false);
  // An empty picture list leaves the panel hidden, so the bar is never given a total of 0.
  if (!config->isShowProcess || config->picList.empty()) return;
  if (progressPanel) progressPanel->SetActive(true);
  if (progressBar) {
    progressBar->SetProgress(FinishedCount(config->picList), static_cast<int>(config->picList.size()));
  }
}

// Starts from the recorded content height, takes off the parts this theme lacks and swaps the
// recorded description height for the one its text needs. With content 600, no author picture
// (frame 100), no author name (label 40), no progress (panel 60) and a description growing from 50
// to 120: 600 - 50 - 40 - 60 - 50 + 120 = 520. The content panel is set to 520, and with a cover
// of 400 the result is 920.
float FeatureTopPanelComp::GetAndSetTopPanelHeight() {
  const float cover = coverPanel ? coverPanel->Size().y : 0.f;
  float h = orgin_topContentPanel_Height;
  if (!config) return h + cover;
  const float authorFrame = authorePanel ? authorePanel->Size().y : 0.f;
  if (txtLayout) {
    if (config->authorPic.empty()) {
      txtLayout->SetAnchoredPosition(orgin_txtLayout_pos + glm::vec2(0, authorFrame / 2));
      h -= authorFrame / 2;
    } else {
      // Puts back the recorded position, since an earlier theme without an author picture may have
      // shifted the text.
      txtLayout->SetAnchoredPosition(orgin_txtLayout_pos);
    }
  }
  if (config->authorName.empty() && authorTxt) h -= authorTxt->GetNode().Size().y;
  if (!config->isShowProcess && progressPanel) h -= progressPanel->Size().y;
  // PreferredHeight depends on the text now in the label, so RefreshPayInfo must have run for this
  // theme first.
  if (tipTxt) h = h - orgin_tipTxtl_Height + tipTxt->PreferredHeight();
  if (topContentPanel) topContentPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, h);
  return h + cover;
}

// Scales the height to the image's width, with a lower bound. At image width 750, a 1000 x 500
// texture gives 375; if the panel is 400 high, the bound of 420 wins. A 750 x 900 texture gives
// 900. The width test also keeps the division from meeting zero.
void FeatureTopPanelComp::AdJustCoverImg(float width, float height) {
  if (!coverImg || !coverPanel || width <= 0) return;
  engine::Node& image = coverImg->GetNode();
  const float fitted = std::max(height * image.Size().x / width, coverPanel->Size().y + kCoverOverhang);
  image.SetSizeWithCurrentAnchors(engine::Axis::Vertical, fitted);
}

void FeatureTopPanelComp::UpdateRectSizeWithContentPos(glm::vec2 position) {
  if (!topPanel) return;
  // Only a positive offset enlarges the panel: with a recorded height of 800, y = 120 gives 920,
  // while y = -50 leaves 800. Starting from the recorded height makes repeated scroll events
  // harmless.
  const float pulled = position.y <= 0 ? 0.f : position.y;
  topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, orgin_topPanel_Size.y + pulled);
}

void FeatureTopPanelComp::ReleaseCoverTexture() {
  if (coverImg) coverImg->SetTexture(engine::Ref<engine::Texture>());
}

// ---- The page

void Panel_FeatureThemeDetailView_New::ShowView(bool ani, const std::string& featureId,
                                                std::function<void()> OnShowComplete) {
  if (featureId.empty()) return;
  // Must be worked out before curFeatureId is overwritten. The very first show counts as a
  // different theme because the stored id is still empty.
  isSameData = !curFeatureId.empty() && curFeatureId == featureId;
  // Set before the window opens, because OnBeforeShow looks up the config by this id.
  curFeatureId = featureId;
  auto* manager = Game::UI::UIManager::Instance().Get();
  if (manager) {
    if (ani) {
      manager->ShowWindow<Panel_FeatureThemeDetailView_New>(std::move(OnShowComplete));
    } else {
      manager->ShowWindow<Panel_FeatureThemeDetailView_New>(false);
    }
  }
  FeatureAndEventRedPointCheckCtrl::Instance()->ShowFeatureDetail(curFeatureId);
}

void Panel_FeatureThemeDetailView_New::Bind(engine::Fields& fields) {
  fields("contentPanel", contentPanel)("backAndCoinPanel", backAndCoinPanel)("backBtn", backBtn);
  fields("featureTopPanelComp", featureTopPanelComp)("listPanel", listPanel)("mGridView", mGridView);
  // The sheet may be absent from a layout; ShowFeatureInfo checks for it before use.
  fields("loadingPanel", loadingPanel).Optional("gridSheet", gridSheet);
}

void Panel_FeatureThemeDetailView_New::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
}

void Panel_FeatureThemeDetailView_New::OnInit() { Instance = engine::Ref<Panel_FeatureThemeDetailView_New>(this); }

void Panel_FeatureThemeDetailView_New::OnInitEnd() { InitWindow(); }

// Meant to run once per window: the notch height and the bottom padding are worked out from their
// current values. With a scale of 1.5, a bottom padding of 100 becomes 150, and a second run would
// make it 225.
void Panel_FeatureThemeDetailView_New::InitWindow() {
  // Init comes before any refresh so that the header's original sizes are recorded while the
  // layout is still untouched.
  if (featureTopPanelComp) featureTopPanelComp->Init();
  if (backBtn) backBtn->on_click.Add(this, [this] { OnBackClick(); });
  if (backAndCoinPanel && GameUtil::IsIPhoneX()) {
    backAndCoinPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, backAndCoinPanel->Size().y + kNotchHeight);
  }
  if (!mGridView) return;
  mGridView->Init();
  // Passing an empty reference on scroll clears the current long press mask, so it doesn't linger
  // over a moving cell.
  mGridView->OnScrolling.Add(
      this, [](bool, glm::vec2, glm::vec2) { LongPressMaskComp::CheckToHideLastMaskAndSetCurMask({}); });
  mGridView->OnValueChanged.Add(this, [this](glm::vec2, glm::vec2) { OnScollrRect(); });
  const ListAdaptType layout = ScrollViewItemSizeUtil::GetListAdaptType();
  const float scale = ScrollViewItemSizeUtil::GetListItemScaleX(layout);
  mGridView->straightCount = layout == ListAdaptType::pad ? 3 : 2;
  const int side = static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(layout));
  mGridView->set_paddingLeft(side);
  mGridView->set_paddingRight(side);
  mGridView->set_paddingBottom(static_cast<int>(static_cast<float>(mGridView->paddingBottom()) * scale));
  mGridView->set_space(ScrollViewItemSizeUtil::orgin_normalList_itemSpace * scale);
  // Kept for the window's lifetime and given to every row, so it has to be ready before the first
  // list is built.
  pictureTheme_Size = ScrollViewItemSizeUtil::Get_Real_ItemSize(false, false, false, layout);
}

void Panel_FeatureThemeDetailView_New::EnterAnimation(const Game::UI::UIWindowContextData&,
                                                      Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(contentPanel, BgMask(), std::move(onComplete));
}

void Panel_FeatureThemeDetailView_New::ExitAnimation(const Game::UI::UIWindowContextData&,
                                                     Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(contentPanel, BgMask(), std::move(onComplete));
}

void Panel_FeatureThemeDetailView_New::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  // The top mask covers the slide in and is taken down in OnAfterShow; hiding repeats the same
  // pair in OnBeforeHide and OnAfterHide.
  Panel_TopMaskWindow::OpenTopMask(false);
  RefreshDataAndUI();
}

void Panel_FeatureThemeDetailView_New::OnAfterShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnAfterShow(data);
  Panel_TopMaskWindow::CloseTopMask();
  // Each handler added here is removed in OnBeforeHide under the same owner. A new subscription
  // needs its own removal there, or it would stay active on a hidden page and be added again at
  // the next show.
  GameResponse::Data::onMyPictureSyncFinish.Add(this, [this](const auto&) { RebindWhenShown(); });
  GameResponse::Data::onPicDataRecovered.Add(this, [this](const auto&) { RebindWhenShown(); });
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, [this](const auto&) { RebindWhenShown(); });
  UIBridge::onAccountLogoutFinish.Add(this, [this](const std::shared_ptr<AccountLogoutFinishArgs>& args) {
    // A failed logout changes nothing here, so the cells are left alone.
    if (args && args->success) RebindWhenShown();
  });
  GameResponse::NetLoad::onAfterFinishLoadTargetFeatureConfig.Add(
      this, [this](const std::shared_ptr<FinishLoadTargetFeatureConfigArgs>& args) {
        // Configs of other themes can arrive too: while "A" is open, a result for "B" is ignored.
        if (IsShown() && args && args->featureConfig && args->featureConfig->featureId == curFeatureId) {
          RefreshDataAndUI();
        }
      });
  if (UIBridge::onFeatureThemeDetailViewAfterShow.HasHandlers()) {
    UIBridge::onFeatureThemeDetailViewAfterShow(std::make_shared<FeatureThemeDetailViewAfterShowArgs>());
  }
}

void Panel_FeatureThemeDetailView_New::OnBeforeHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeHide(data);
  Panel_TopMaskWindow::OpenTopMask(false);
  GameResponse::Data::onMyPictureSyncFinish.RemoveAll(this);
  GameResponse::Data::onPicDataRecovered.RemoveAll(this);
  GameResponse::Iap::onAfterVipLevelChanged.RemoveAll(this);
  UIBridge::onAccountLogoutFinish.RemoveAll(this);
  GameResponse::NetLoad::onAfterFinishLoadTargetFeatureConfig.RemoveAll(this);
}

void Panel_FeatureThemeDetailView_New::OnAfterHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnAfterHide(data);
  // Waits until the slide out has ended, since the cover is still visible before that. The next
  // refresh with a config loads it again.
  if (featureTopPanelComp) featureTopPanelComp->ReleaseCoverTexture();
  Panel_TopMaskWindow::CloseTopMask();
}

void Panel_FeatureThemeDetailView_New::OnBackClick() {
  // Listeners are told before hiding begins; the check avoids building arguments that nobody would
  // receive.
  if (UIBridge::onFeatureThemeDetailViewHandHide.HasHandlers()) {
    UIBridge::onFeatureThemeDetailViewHandHide(std::make_shared<FeatureThemeDetailViewHandHideArgs>());
  }
  Hide(true);
}

// Works on its own copy of the config, so the page doesn't depend on how long the looked up
// pointer stays valid. When nothing is found, only the loading panel shows and a request goes out;
// a matching load event then calls this method again.
void Panel_FeatureThemeDetailView_New::RefreshDataAndUI() {
  const NetFeatureConfig* found = NetDataHelper::GetNetFeatureConfig(curFeatureId);
  config = found ? std::optional<NetFeatureConfig>(*found) : std::nullopt;
  if (loadingPanel) loadingPanel->SetActive(!config);
  if (featureTopPanelComp) featureTopPanelComp->GetNode().SetActive(config.has_value());
  if (listPanel) listPanel->SetActive(config.has_value());
  if (config) {
    ShowFeatureInfo();
  } else if (!curFeatureId.empty()) {
    NetConfigDataLoadHelper::LoadTargetFeatureConfig(curFeatureId, nullptr);
  }
}

// The order matters: the config goes in first, the texts are set from it, the height is measured
// from those texts, and only then are the rows laid out below. A height of 920.6 is cut to 920,
// which becomes the grid's top padding and pulls the sheet's top edge to -920.
void Panel_FeatureThemeDetailView_New::ShowFeatureInfo() {
  if (featureTopPanelComp) {
    featureTopPanelComp->SetConfig(config);
    featureTopPanelComp->RefreshTopPanel();
    const int top = static_cast<int>(featureTopPanelComp->GetAndSetTopPanelHeight());
    if (mGridView) mGridView->set_paddingTop(top);
    if (gridSheet) gridSheet->SetOffsetMax({0, static_cast<float>(-top)});
  }
  RefreshUIList();
}

void Panel_FeatureThemeDetailView_New::RefreshUIList() {
  if (!mGridView || !config) return;
  mGridView->ClearData();
  for (const std::shared_ptr<IPicData>& picture : GetCanShowFeaturePisList()) {
    mGridView->AddData(GetThemeSubData(picture));
  }
  // Jumps back to the start only for a newly chosen theme. Setting the flag afterwards lets later
  // refreshes of the same theme, such as one after a config load, keep the reader's place.
  if (!isSameData) {
    mGridView->ResetContentAnchoredPosition();
    isSameData = true;
  }
  mGridView->Refresh(true);
  // Fits the header to the content position right away, without waiting for a scroll event.
  OnScollrRect();
}

// Reads config without a check; RefreshUIList has already made sure it is set.
std::vector<std::shared_ptr<IPicData>> Panel_FeatureThemeDetailView_New::GetCanShowFeaturePisList() const {
  return FeaturePicturesToShow(config->picList);
}

std::shared_ptr<ScrollViewItemData> Panel_FeatureThemeDetailView_New::GetThemeSubData(
    const std::shared_ptr<IPicData>& picture) {
  // The row type stored here must stay the one FindSinglePictureItem casts to, or its lookups
  // would find no cell.
  Feature_ScrollViewCustomItemData row = FeaturePictureRow(
      picture, engine::Ref<engine::Component>(this),
      [window = engine::Ref<Panel_FeatureThemeDetailView_New>(this)](const std::string& pic, bool loaded) {
        if (window) window->OnClickPicture(pic, loaded);
      });
  return std::make_shared<ScrollViewItemData>("FeatureItem_SinglePic_New", std::move(row), pictureTheme_Size);
}

void Panel_FeatureThemeDetailView_New::OnScollrRect() {
  if (featureTopPanelComp && mGridView) featureTopPanelComp->UpdateRectSizeWithContentPos(mGridView->ContentPosition());
}

// Updates the existing cells without rebuilding the row data or touching the scroll position, for
// changes in a picture's state and not in the theme's list.
void Panel_FeatureThemeDetailView_New::RebindWhenShown() {
  if (config && IsShown() && mGridView) mGridView->RefreshItem();
}

void Panel_FeatureThemeDetailView_New::OnClickPicture(const std::string& picName, bool isTextureLoad) {
  OpenFeaturedPicture(picName, isTextureLoad, *this, PicTypeInUI{});
}

engine::Ref<engine::Node> Panel_FeatureThemeDetailView_New::FindSinglePictureItem(const std::string& picName) {
  engine::Ref<engine::Node> found;
  if (picName.empty() || !mGridView) return found;
  mGridView->ForeachItem([&](IScrollViewItemHandler& item) {
    auto* cell = dynamic_cast<FeaturePictureListItem*>(&item);
    // The loop can't be left early, so once a cell is found the rest are passed over and the first
    // match wins. Cells of another kind are skipped as well.
    if (found || !cell) return;
    // The pointer form of any_cast gives null for another row type where the reference form would
    // throw.
    const auto* data = std::any_cast<Feature_ScrollViewCustomItemData>(&cell->myData());
    if (data && data->singleInfo.picNameID == picName) found = cell->NodeRef();
  });
  return found;
}

// Gives an empty reference when the picture has no cell in the grid or the cell isn't set up, so
// callers must test the result. The two lookups below behave the same way.
engine::Ref<engine::Node> Panel_FeatureThemeDetailView_New::GetPictureRectTransform(const std::string& picName) {
  engine::Ref<engine::Node> node = FindSinglePictureItem(picName);
  auto item = node ? node->GetComponent<FeaturePictureListItem>() : engine::Ref<FeaturePictureListItem>();
  return item && item->Cell() ? item->Cell()->GetPictureRectTransform() : engine::Ref<engine::Node>();
}

engine::Ref<CoinPriceComponent> Panel_FeatureThemeDetailView_New::GetADUnlockComponent(const std::string& picName) {
  engine::Ref<engine::Node> node = FindSinglePictureItem(picName);
  auto item = node ? node->GetComponent<FeaturePictureListItem>() : engine::Ref<FeaturePictureListItem>();
  return item && item->Cell() ? item->Cell()->CoinPrice() : engine::Ref<CoinPriceComponent>();
}

engine::Ref<PicPaintStatusComp> Panel_FeatureThemeDetailView_New::GetPicturePPSC(const std::string& picName) {
  engine::Ref<engine::Node> node = FindSinglePictureItem(picName);
  auto item = node ? node->GetComponent<FeaturePictureListItem>() : engine::Ref<FeaturePictureListItem>();
  return item && item->Cell() ? item->Cell()->PaintStatus() : engine::Ref<PicPaintStatusComp>();
}

// Opens with the slide and no completion callback; an empty id opens nothing, because ShowView
// returns at once.
void UIController_Feature::BannerLinkToFeature(const std::string& featureId) {
  Panel_FeatureThemeDetailView_New::ShowView(true, featureId, nullptr);
}

void UIController_Feature::ActivityRewardToFeature(const std::string& featureId) {
  Panel_FeatureThemeDetailView_New::ShowView(true, featureId, nullptr);
}

}  // namespace Tessary::UI
