/*
 * Fills the featured-theme page with cards and keeps it in step with the theme list loaded from
 * the network. RefreshUIList rebuilds the rows from GetData, which also starts a request when no
 * themes are held, and each card then draws itself from the data handed to it. Loads in both
 * directions share m_isloading and data_IsEnd, so one runs at a time and none starts after the
 * end. Results arrive by two routes: a finish callback closes the loading row and clears
 * m_isloading, while the feature-config event updates data_IsEnd and rebuilds the rows.
 */
#include "ui/home/feature/feature_list_panel.h"

#include <algorithm>
#include <cmath>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/records/base_picture.h"
#include "engine/core/input.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "net/api/net_config_data_load_helper.h"
#include "net/api/net_load_response_type.h"
#include "picture/textures/cache_extension.h"
#include "ui/home/feature/panel_feature_theme_detail_view_new.h"
#include "ui/home/gallery/gallery_single_pic_list.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/tips/top_tip_window.h"
#include "ui/widgets/lists/scroll_view.h"
#include "ui/widgets/progress/progress_bar.h"
#include "ui/widgets/refresh/pull_refresh.h"

namespace Tessary::UI {
namespace {

constexpr float kPressScale = 0.95f;
constexpr float kNoCoverHeight = 200;
constexpr float kBottomGap = 25;
constexpr float kScrollSeconds = 0.2f;
constexpr const char* kInsertLoading = "InsertLoadingPanel";

void ArmTopTip(const char* direction) {
  if (engine::Ref<TopTipWindow> tip = TopTipWindow::m_instance) {
    tip->CheckSlowConnectTimer(fmt::format("Feature - [{}]", direction));
  }
}

// Sends results that point to the connection to OnlyCheckNet and the rest, success included, to
// OpenAutoHide. Unknown counts as a connection result only if the caller asks for it: the pull-up
// answer passes true, the pull-down answer false.
void TellTopTip(NetLoadResponseType type, bool unknownIsNetwork) {
  engine::Ref<TopTipWindow> tip = TopTipWindow::m_instance;
  if (!tip) return;
  const bool network = type == NetLoadResponseType::DataIsUnload || type == NetLoadResponseType::Loading ||
                       type == NetLoadResponseType::NoNetwork ||
                       (unknownIsNetwork && type == NetLoadResponseType::Unknown);
  if (network) {
    tip->OnlyCheckNet();
  } else {
    tip->OpenAutoHide();
  }
}

// Compares calendar dates and ignores the time, so 00:05 and 23:50 of one day match, while 23:59
// and 00:01 two minutes later do not.
bool YTimeSameDay(YTime::DateTime a, YTime::DateTime b) { return a.Date() == b.Date(); }

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

ENGINE_COMPONENT(FeatureItem_BookTheme_New);
ENGINE_COMPONENT(FeatureListPanel);

// ---- Cards

bool FeatureItem_BaseTheme_New::HasNewTag(const NetFeatureConfig& config) {
  return YTimeSameDay(config.unlockDate, DataHelper::GetDate());
}

// Stops at the first picture that qualifies. A name whose lookup gives null or another kind of
// picture fails the cast and is passed over, and an empty picList gives false.
bool FeatureItem_BaseTheme_New::HasUpdateTag(const NetFeatureConfig& config) {
  return std::any_of(config.picList.begin(), config.picList.end(), [](const std::string& name) {
    const auto picture = DataHelper::GetPicDataWithType(name, PicTypeInUI::feature);
    const auto* feature = dynamic_cast<const FeaturePicture*>(picture.get());
    return feature && feature->IsTodayShow();
  });
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so foreign data
// leaves uiData empty and RefreshUI then draws nothing. The cover flag is cleared because the card
// may have shown another theme before.
void FeatureItem_BaseTheme_New::OnRefreshData(int, const std::any& data) {
  const auto* card = std::any_cast<FeatureThemeUIData_New>(&data);
  uiData = card ? std::optional<FeatureThemeUIData_New>(*card) : std::nullopt;
  isLoadCoverPicFinish = false;
}

void FeatureItem_BaseTheme_New::OnRecycle() {
  uiData.reset();
  isLoadCoverPicFinish = false;
}

float FeatureItem_BookTheme_New::GetItemWidth() {
  return ScrollViewItemSizeUtil::Get_Real_OneRawItemWidth(ListAdaptType::normal);
}

// With a cover, listPicHeight is a multiple of the unscaled row width, not a pixel count: 0.5 with
// a width of 600 and a scale of 1.2 gives 360. Without one the card is 200 * 1.2 = 240 high. The
// cover test must match the one in SetCoverStatus, or the row is sized for a layout it does not
// show.
float FeatureItem_BookTheme_New::GetItemHeight(const NetFeatureConfig& config) {
  const float scale = ScrollViewItemSizeUtil::GetListItemScaleX(ListAdaptType::normal);
  if (!config.listPic.empty() && config.listPicHeight > 0) {
    return config.listPicHeight * ScrollViewItemSizeUtil::Get_Orgin_OneRawItemWidth(ListAdaptType::normal) * scale;
  }
  return kNoCoverHeight * scale;
}

void FeatureItem_BookTheme_New::Bind(engine::Fields& fields) {
  fields("totalBtn", totalBtn)("goBtn", goBtn)("rect_CoverPanel", rect_CoverPanel)("picImg", picImg);
  fields("loading", loading)("topPanel", topPanel)("updateTag", updateTag)("newTag", newTag);
  fields("rect_AuthorPanel", rect_AuthorPanel)("authorIcon", authorIcon)("authorName", authorName);
  fields("themeName", themeName)("progressPanel", progressPanel)("progressBar", progressBar);
}

void FeatureItem_BookTheme_New::OnInit() {
  FeatureItem_BaseTheme_New::OnInit();
  if (totalBtn) totalBtn->clickScale(kPressScale);
  // Both buttons lead to the same handler, but only totalBtn gets the press scale.
  for (const auto& button : {totalBtn, goBtn}) {
    if (button) button->on_click.Add(this, [this] { OnBtnClick(); });
  }
}

// uiData is empty after a recycle and the handler may be unset, so a tap in either state does
// nothing.
void FeatureItem_BookTheme_New::OnBtnClick() {
  if (uiData && uiData->totalClickHandle) uiData->totalClickHandle(uiData->config);
}

void FeatureItem_BookTheme_New::OnRefreshData(int index, const std::any& data) {
  FeatureItem_BaseTheme_New::OnRefreshData(index, data);
  RefreshUI();
}

// The check here covers the whole chain below, since AdjustItemSize reads uiData without testing
// it again.
void FeatureItem_BookTheme_New::RefreshUI() {
  if (!uiData) return;
  const NetFeatureConfig& config = uiData->config;
  SetThemeName(config);
  SetTagActive(config);
  SetCoverStatus(config);
  SetAuthorInfo(config);
  SetProgresPanelStatus(config);
  AdjustItemSize();
}

void FeatureItem_BookTheme_New::SetThemeName(const NetFeatureConfig& config) {
  if (themeName) themeName->SetText(DataHelper::GetLocalizationText(config.title));
}

// The two tags exclude each other and the new tag wins. A theme that unlocks today also skips the
// scan of its pictures.
void FeatureItem_BookTheme_New::SetTagActive(const NetFeatureConfig& config) {
  const bool isNew = HasNewTag(config);
  SetActive(newTag, isNew);
  SetActive(updateTag, !isNew && HasUpdateTag(config));
}

void FeatureItem_BookTheme_New::SetCoverStatus(const NetFeatureConfig& config) {
  const bool cover = !config.listPic.empty() && config.listPicHeight > 0;
  SetActive(rect_CoverPanel, cover);
  if (cover) LoadCoverImage(config.listPic);
}

// Both parts are hidden first because a reused card still shows the previous theme's author.
// Picture and name are then decided separately, so a theme may fill one and not the other.
void FeatureItem_BookTheme_New::SetAuthorInfo(const NetFeatureConfig& config) {
  SetActive(rect_AuthorPanel, false);
  if (authorName) authorName->GetNode().SetActive(false);
  if (!config.authorPic.empty()) {
    SetActive(rect_AuthorPanel, true);
    LoadAuthorImage(config.authorPic);
  }
  if (!config.authorName.empty() && authorName) {
    authorName->SetText(DataHelper::GetLocalizationText(config.authorName));
    authorName->GetNode().SetActive(true);
  }
}

void FeatureItem_BookTheme_New::SetProgresPanelStatus(const NetFeatureConfig& config) {
  SetActive(progressPanel, false);
  // An empty picList is turned away here, so the progress bar is not given a total of 0. With 3 of
  // 8 pictures finished it receives 3 and 8.
  if (!config.isShowProcess || config.picList.empty()) return;
  const int finished =
      static_cast<int>(std::count_if(config.picList.begin(), config.picList.end(),
                                     [](const auto& name) { return DataHelper::IsPictureHasFinished(name); }));
  SetActive(progressPanel, true);
  if (progressBar) progressBar->SetProgress(finished, static_cast<int>(config.picList.size()));
}

void FeatureItem_BookTheme_New::AdjustItemSize() { SetSize(uiData->itemSize); }

void FeatureItem_BookTheme_New::LoadCoverImage(const std::string& name) {
  SetActive(loading, true);
  // Clears the texture of the theme shown before, so that it is not seen under the new title while
  // the cover loads.
  CacheExtension::SetTexture(picImg, {});
  SetActive(topPanel, false);
  if (name.empty()) return;
  engine::Ref<FeatureItem_BookTheme_New> self(this);
  CacheExtension::LoadPicture(picImg, name, PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                // The answer may come after the card is gone, hence the test of
                                // self. A null texture leaves the loading node on, topPanel hidden
                                // and isLoadCoverPicFinish false.
                                if (!self || !texture) return;
                                SetActive(self->loading, false);
                                SetActive(self->topPanel, true);
                                self->isLoadCoverPicFinish = true;
                              });
}

void FeatureItem_BookTheme_New::LoadAuthorImage(const std::string& name) {
  if (authorIcon) {
    CacheExtension::SetTexture(authorIcon, {});
    // The icon stays hidden until its texture arrives, so a failed load shows no icon instead of
    // an empty image.
    authorIcon->GetNode().SetActive(false);
  }
  if (name.empty()) return;
  engine::Ref<FeatureItem_BookTheme_New> self(this);
  CacheExtension::LoadPicture(authorIcon, name, PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (self && texture && self->authorIcon) self->authorIcon->GetNode().SetActive(true);
                              });
}

void FeatureItem_BookTheme_New::OnRecycle() {
  FeatureItem_BaseTheme_New::OnRecycle();
  CacheExtension::SetTexture(picImg, {});
}

// ---- The list

void FeatureListPanel::Bind(engine::Fields& fields) {
  fields("myScrollView", myScrollView)("pullRefresh", pullRefresh);
}

void FeatureListPanel::OnInit() {
  PageViewItem::OnInit();
  InitWindowEnd();
}

void FeatureListPanel::InitWindowEnd() {
  if (myScrollView) {
    // The bottom padding leaves room for the home menu, so the last row can scroll clear of it;
    // with no main window only the 25-unit gap remains.
    const float bottom = GameMainWindow::instance ? GameMainWindow::instance->GetBottomMenuHeight() : 0.f;
    myScrollView->set_paddingBottom(static_cast<int>(bottom + kBottomGap));
    const int side = static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(ListAdaptType::normal));
    myScrollView->set_paddingLeft(side);
    myScrollView->set_paddingRight(side);
    // Scales the spacing already set on the list, so this must run once: a base of 20 at scale 1.5
    // becomes 30, and a second run would make it 45.
    myScrollView->set_space(myScrollView->space() * ScrollViewItemSizeUtil::GetListItemScaleX(ListAdaptType::normal));
    myScrollView->Init();
    myScrollView->OnValueChanged.Add(this, [this](glm::vec2, glm::vec2) {
      // An empty list records nothing, which keeps the last position taken with rows in place for
      // RefreshUIList to restore.
      if (ScrollView* list = myScrollView.Get(); list && list->DataCount() > 0) {
        GallerySinglePicList::UpdateLastPos(kPositionKey, list->GetFirstItemIndex(), list->GetFirstItemLeftTopPos(),
                                            list->ContentPosition());
      }
    });
  }
  if (pullRefresh) {
    pullRefresh->Init();
    // The pull and the tail trigger share DoPullUpLoad, whose m_isloading check turns the second
    // of two close triggers into a no-op.
    pullRefresh->SetPullUpAction(this, [this] {
      DoPullUpLoad();
      return false;
    });
    pullRefresh->SetTailRefreshAction(this, [this] {
      DoPullUpLoad();
      return false;
    });
  }
  GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.Add(this, &FeatureListPanel::OnListLoaded);
}

// The event is not owned by this panel and outlives it, so the handler added in InitWindowEnd has
// to be taken off here.
void FeatureListPanel::OnDestroy() { GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.RemoveAll(this); }

void FeatureListPanel::OnRecycle() {
  if (myScrollView) myScrollView->Clear();
}

// Returns nullopt for both a missing and an empty theme list, after asking for a load in either
// case. LoadDataWithPullDown ignores the request while another load runs or the end is reached, so
// repeated refreshes do not stack requests.
std::optional<std::vector<FeatureThemeUIData_New>> FeatureListPanel::GetData() {
  const std::vector<NetFeatureConfig>* themes = NetDataHelper::GetNetFeatureConfigList();
  if (!themes) {
    LoadDataWithPullDown();
    return std::nullopt;
  }
  if (themes->empty() || !hasRequestRecord) LoadDataWithPullDown();
  if (themes->empty()) return std::nullopt;
  std::vector<FeatureThemeUIData_New> cards;
  engine::Ref<FeatureListPanel> self(this);
  for (const NetFeatureConfig& theme : *themes) {
    FeatureThemeUIData_New card;
    card.config = theme;
    // The handler outlives this call inside the row data, so it tests self before using the panel.
    card.totalClickHandle = [self](const NetFeatureConfig& config) {
      if (self) self->OnItemClick(config);
    };
    card.itemSize = {FeatureItem_BookTheme_New::GetItemWidth(), FeatureItem_BookTheme_New::GetItemHeight(theme)};
    cards.push_back(std::move(card));
  }
  return cards;
}

// Rebuilds from nothing. Pull refresh is switched off first and comes back on only when cards are
// shown, more may follow and no load is running.
void FeatureListPanel::RefreshUIList() {
  if (!myScrollView) return;
  myScrollView->ClearData();
  if (pullRefresh) pullRefresh->SetEnabled(false);
  const float width = FeatureItem_BookTheme_New::GetItemWidth();
  // Must come before the m_isloading test below, because GetData may itself start a load and so
  // decide which closing row is added.
  const auto cards = GetData();
  if (!cards || cards->empty()) {
    // The placeholder takes the full view height. The saved position is not applied here, as it
    // was measured on a list of rows.
    myScrollView->AddData(std::make_shared<ScrollViewItemData>(
        "LoadingTipPanel",
        Feature_EmptyScrollItemData({width, myScrollView->ViewSize().y}, Feature_EmptyScrollItemData::Type::loadingTip),
        glm::vec2(width, myScrollView->ViewSize().y)));
    myScrollView->ResetContentAnchoredPosition();
  } else {
    for (const FeatureThemeUIData_New& card : *cards) {
      myScrollView->AddData(std::make_shared<ScrollViewItemData>("FeatureItem_BookTheme_New", card, card.itemSize));
    }
    // At most one closing row follows the cards: the end tip takes precedence over the loading
    // row, and pull refresh is enabled only if neither is added.
    if (data_IsEnd) {
      const glm::vec2 size{width, Feature_EmptyScrollItemData::Origin_EndTip_Height};
      myScrollView->AddData(std::make_shared<ScrollViewItemData>(
          "EndTipPanel", Feature_EmptyScrollItemData(size, Feature_EmptyScrollItemData::Type::endTip), size));
    } else if (m_isloading) {
      const glm::vec2 size{width, Feature_EmptyScrollItemData::Origin_InsertLoading_Height};
      myScrollView->AddData(std::make_shared<ScrollViewItemData>(
          kInsertLoading, Feature_EmptyScrollItemData(size, Feature_EmptyScrollItemData::Type::insertLoading), size));
    } else if (pullRefresh) {
      pullRefresh->SetEnabled(true);
    }
    // Rebuilding the rows would otherwise lose the player's place. Only y is restored; x keeps its
    // current value.
    if (const auto* record = GallerySinglePicList::GetLastPos(kPositionKey)) {
      myScrollView->SetContentPosition({myScrollView->ContentPosition().x, record->contentPos.y}, false);
    } else {
      myScrollView->ResetContentAnchoredPosition();
    }
  }
  myScrollView->Refresh(true);
}

// m_isloading is set before the request goes out, so another call made before the answer returns
// at once. OnPullDownAnswer clears it for every result type.
void FeatureListPanel::LoadDataWithPullDown() {
  if (m_isloading || data_IsEnd) return;
  m_isloading = true;
  ArmTopTip("PullDown");
  NetConfigDataLoadHelper::LoadFeatureConfigByPullDown(
      NetConfigDataLoadHelper::OnFinish(this, &FeatureListPanel::OnPullDownAnswer));
}

void FeatureListPanel::OnPullDownAnswer(NetLoadResponseType type) {
  CallCloseLoading();
  TellTopTip(type, false);
  // These results mean that the request was answered, even if with an error or unusable data.
  // Other results, such as NoNetwork, leave hasRequestRecord as it was.
  if (type == NetLoadResponseType::Success || type == NetLoadResponseType::Error404 ||
      type == NetLoadResponseType::JsonDataError || type == NetLoadResponseType::GameDataError) {
    hasRequestRecord = true;
  }
  m_isloading = false;
}

// Unlike the pull-down load, this one adds a loading row below the cards while it waits;
// OnPullUpLoadFinish removes it whatever the result.
void FeatureListPanel::DoPullUpLoad() {
  if (m_isloading || data_IsEnd) return;
  m_isloading = true;
  CallOpenLoading();
  ArmTopTip("PullUp");
  NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(
      NetConfigDataLoadHelper::OnFinish(this, &FeatureListPanel::OnPullUpLoadFinish));
}

void FeatureListPanel::OnPullUpLoadFinish(NetLoadResponseType type) {
  CallCloseLoading();
  TellTopTip(type, true);
  m_isloading = false;
}

// Returns true only if a row was added. An empty list gets none, and a loading row already at the
// end, perhaps put there by RefreshUIList, is not doubled.
bool FeatureListPanel::CallOpenLoading() {
  if (!myScrollView || myScrollView->DataCount() == 0) return false;
  const auto last = myScrollView->GetDataByIndex(myScrollView->DataCount() - 1);
  if (last && last->GetTemplateName() == kInsertLoading) return false;
  // No size of its own: the row takes its template's.
  myScrollView->AddData(std::make_shared<ScrollViewItemData>(
      kInsertLoading, Feature_EmptyScrollItemData({0, 0}, Feature_EmptyScrollItemData::Type::insertLoading)));
  myScrollView->Refresh(false);
  return true;
}

// Deletes the last row only if its template is the loading one. Both answers call this, and a
// rebuild may have removed that row already, so without the check a theme card or the end tip
// could be deleted.
void FeatureListPanel::CallCloseLoading() {
  if (!myScrollView || myScrollView->DataCount() == 0) return;
  const int last = myScrollView->DataCount() - 1;
  if (myScrollView->GetDataByIndex(last)->GetTemplateName() != kInsertLoading) return;
  myScrollView->DeleteData(last);
  myScrollView->Refresh(false);
}

// The end flag is stored even while the page is inactive, so the next refresh sees it; the rows
// themselves are rebuilt only when the page is active.
void FeatureListPanel::OnListLoaded(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args) {
  if (!args) return;
  data_IsEnd = args->isEnd;
  if (GetNode().ActiveInHierarchy()) RefreshUIList();
}

void FeatureListPanel::ClickSubTheme(const NetFeatureConfig& config) {
  // The touch count is tested first, so a multi-finger tap is dropped without starting the click
  // cooldown.
  if (engine::Input::TouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD()) return;
  Panel_FeatureThemeDetailView_New::ShowView(true, config.featureId, nullptr);
}

void FeatureListPanel::ScrollToTop(std::function<void()> onFinish) {
  if (!myScrollView || !isMain() || myScrollView->isTweening()) return;
  myScrollView->StopScroll(false);
  const float viewport = myScrollView->ViewSize().y;
  // Limits the distance the short scroll has to cover. With a view height of 1000, a list at 5000
  // jumps to 2000 and glides from there, while one at 1500 glides from where it is.
  if (myScrollView->ContentPosition().y > 2 * viewport) {
    myScrollView->SetContentPosition({myScrollView->ContentPosition().x, 2 * viewport}, false);
    myScrollView->Refresh(false);
  }
  myScrollView->ScrollToItem(0, kScrollSeconds, std::move(onFinish));
}

}  // namespace Tessary::UI
