/*
 * Runs the featured tab: a strip of theme cards, the grid of the chosen theme's pictures, and a
 * popup with all open themes. Choosing a theme in the strip or the popup ends in
 * `FeatureThemePanel::Select`, whose callback makes the window refresh the grid. The theme list
 * itself stays in `NetDataHelper`; a finished load raises an event, on which the strip and the
 * popup are marked dirty and rebuild from that list later. Scrolling near the end of either asks
 * for the next page. The window must set the strip's callbacks before its first refresh, or the
 * first selection would not reach the grid.
 */
#include "ui/home/feature/feature_window.h"

#include <algorithm>
#include <cmath>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/util/game_util.h"
#include "engine/core/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "net/api/load_type.h"
#include "net/api/net_config_data_load_helper.h"
#include "net/api/net_load_response_type.h"
#include "picture/textures/cache_extension.h"
#include "ui/home/feature/feature_pic_lock_mask_comp.h"
#include "ui/home/feature/feature_picture_cells.h"
#include "ui/home/feature/feature_picture_click.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/lists/grid_view.h"
#include "ui/widgets/lists/scroll_view.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

constexpr float kNotchHeight = 88;
constexpr float kScrollSeconds = 0.3f;
/// The gap between the author's picture and name.
constexpr float kAuthorRowSpacing = 8;

// Lock states are worked out against this date whenever cards are built, not stored with them.
YTime::DateTime Today() { return DataHelper::GetDate(); }

std::vector<NetFeatureConfig> AllThemes() {
  // A list that does not exist yet counts as empty. The result is a copy, so a loop over it is not
  // disturbed if the shared list changes meanwhile.
  const auto* list = NetDataHelper::GetNetFeatureConfigList();
  return list ? *list : std::vector<NetFeatureConfig>{};
}

}  // namespace

ENGINE_COMPONENT(FeatureThemePanel);
ENGINE_COMPONENT(FeaturePicPanel);
ENGINE_COMPONENT(FeatureWindow);
ENGINE_COMPONENT(Panel_FeatureTheme);

// ---- The strip

void FeatureThemePanel::Bind(engine::Fields& fields) {
  fields("btn_moreTheme", btn_moreTheme)("myScrollView", myScrollView);
}

void FeatureThemePanel::OnInit() {
  if (myScrollView) {
    myScrollView->Init();
    myScrollView->OnValueChanged.Add(this, [this](glm::vec2, glm::vec2) { CheckTail(); });
  }
  if (btn_moreTheme) {
    if (auto label = btn_moreTheme->GetNode().GetComponentInChildren<engine::Label>()) {
      const float rightOffset = -label->GetNode().OffsetMax().x;
      btn_moreTheme->GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal,
                                                         label->PreferredWidth() - 2 * rightOffset);
    }
    btn_moreTheme->on_click.Add(this, [this] { OpenAllThemes(); });
  }
}

void FeatureThemePanel::OpenAllThemes() {
  auto* manager = Game::UI::UIManager::Instance().Get();
  if (!manager) return;
  engine::Ref<Panel_FeatureTheme> page = manager->ShowWindow<Panel_FeatureTheme>();
  // The popup can outlive this strip, so its handler tests the reference. Setting the handler
  // again at each opening replaces the former one.
  engine::Ref<FeatureThemePanel> self(this);
  if (page) {
    page->onClickThemeHandler = [self](const NetFeatureConfig& config) {
      if (self) self->SelectItem(config.featureId);
    };
  }
}

void FeatureThemePanel::Refresh(bool isReset) {
  // The cards are rebuilt just when marked dirty, and `isReset` counts only then: on a clean strip
  // `Refresh(true)` keeps the selection.
  if (m_isDirty) {
    m_isDirty = false;
    if (isReset) m_selectFeatureId.clear();
    m_itemDataList.clear();
    engine::Ref<FeatureThemePanel> self(this);
    for (const NetFeatureConfig& theme : AllThemes()) {
      FeatureThemeUIData data;
      data.config = theme;
      // The selection survives a rebuild by id, not by position, so newly loaded themes may shift
      // the cards without changing the choice.
      data.isSelected = theme.featureId == m_selectFeatureId;
      data.totalClickHandle = [self](FeatureThemeListItem& item) {
        if (self) self->OnCardClick(item);
      };
      m_itemDataList.push_back(std::move(data));
    }
    if (myScrollView) {
      myScrollView->ClearData();
      for (const FeatureThemeUIData& data : m_itemDataList) {
        // Locked themes stay in the strip, under a template of their own, so positions here match
        // those in `m_itemDataList`.
        const char* templateName = data.config.isLocked(Today()) ? "FeatureThemeLockListItem" : "FeatureThemeListItem";
        myScrollView->AddData(std::make_shared<ScrollViewItemData>(templateName, data, itemSize));
      }
      myScrollView->Refresh(true);
    }
  }
  // Reached on a clean strip as well. With nothing selected, the first open theme is taken: if the
  // first of three is locked, the second is chosen. If all are locked, nothing is selected and the
  // grid is not told.
  if (m_selectFeatureId.empty()) {
    auto open = std::find_if(m_itemDataList.begin(), m_itemDataList.end(),
                             [](const FeatureThemeUIData& data) { return !data.config.isLocked(Today()); });
    if (open != m_itemDataList.end()) Select(open->config.featureId);
  }
}

void FeatureThemePanel::Select(const std::string& featureId) {
  // `featureId` may refer into the config of a card that the refill below could recycle, so it is
  // used up before the scroll view is touched. `chosen` points into `m_itemDataList`, which the
  // refill leaves alone.
  m_selectFeatureId = featureId;
  const NetFeatureConfig* chosen = nullptr;
  for (FeatureThemeUIData& data : m_itemDataList) {
    data.isSelected = data.config.featureId == featureId;
    if (data.isSelected) chosen = &data.config;
  }
  if (myScrollView) {
    // The items hold copies of the card data, so changed `isSelected` flags reach the screen by
    // adding the data again.
    myScrollView->ClearData();
    for (const FeatureThemeUIData& data : m_itemDataList) {
      const char* templateName = data.config.isLocked(Today()) ? "FeatureThemeLockListItem" : "FeatureThemeListItem";
      myScrollView->AddData(std::make_shared<ScrollViewItemData>(templateName, data, itemSize));
    }
    myScrollView->Refresh(false);
  }
  // Called last, when the strip already shows the new choice. An id that is not in the list still
  // becomes the selection but calls nothing.
  if (chosen && onSelectFeatureConfig) onSelectFeatureConfig(*chosen);
}

void FeatureThemePanel::OnCardClick(FeatureThemeListItem& item) {
  // Taps during a running scroll are dropped, so two scrolls do not compete.
  if (myScrollView && myScrollView->isTweening()) return;
  if (!item.Config()) return;
  // The index is read before `Select`, which refills the scroll view and may give this item other
  // data.
  const int index = item.dataIndex();
  Select(item.Config()->featureId);
  if (myScrollView) myScrollView->ScrollToItem(index, kScrollSeconds, nullptr);
}

void FeatureThemePanel::SelectItem(const std::string& featureId) {
  // Choosing the current theme again does nothing here, whereas a tap on its card in `OnCardClick`
  // refreshes the grid again.
  if (m_itemDataList.empty() || featureId == m_selectFeatureId) return;
  for (size_t i = 0; i < m_itemDataList.size(); ++i) {
    const NetFeatureConfig& theme = m_itemDataList[i].config;
    // An unknown or locked id falls through the loop and leaves the selection as it was.
    if (theme.featureId != featureId || theme.isLocked(Today())) continue;
    Select(featureId);
    // `i` is valid as a scroll index because `Select` adds one item per entry of `m_itemDataList`,
    // in the same order.
    if (myScrollView) myScrollView->MoveToItem(static_cast<int>(i));
    return;
  }
}

void FeatureThemePanel::CheckTail() {
  if (!myScrollView || !onTriggerLoadConfig) return;
  const float view = myScrollView->ViewSize().x;
  // The content's x position goes negative as the strip scrolls. With a view of 1000, content of
  // 2500 and position -600, 900 are left to the right; that is within one view, so the next page
  // is asked for. This runs on each scroll change, and the window drops repeats while a load is
  // under way.
  const float rightOfView = myScrollView->ContentSize().x + myScrollView->ContentPosition().x - view;
  if (rightOfView <= view) onTriggerLoadConfig();
}

// ---- The grid

void FeaturePicPanel::Bind(engine::Fields& fields) {
  fields("myGridView", myGridView)("rect_authorInfo", rect_authorInfo)("rect_authorPicRoot", rect_authorPicRoot);
  fields("img_author", img_author)("lb_title", lb_title)("lb_author", lb_author);
  fields.Optional("lb_describe", lb_describe);
}

void FeaturePicPanel::OnInit() {
  // The item size is also set here, so without a grid it keeps its initial value.
  if (!myGridView) return;
  myGridView->Init();
  const ListAdaptType layout = ScrollViewItemSizeUtil::GetListAdaptType();
  const float scale = ScrollViewItemSizeUtil::GetListItemScaleX(layout);
  // Three columns on a pad, otherwise two.
  myGridView->straightCount = layout == ListAdaptType::pad ? 3 : 2;
  const int side = static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(layout));
  myGridView->set_paddingLeft(side);
  myGridView->set_paddingRight(side);
  // Room below the last row lets it scroll clear of the bottom menu. Rounding up keeps a height of
  // 98.4 from losing its fraction: it becomes 99.
  const float bottom = GameMainWindow::instance ? GameMainWindow::instance->GetBottomMenuHeight() : 0.f;
  myGridView->set_paddingBottom(static_cast<int>(std::ceil(bottom)));
  myGridView->set_space(ScrollViewItemSizeUtil::orgin_normalList_itemSpace * scale);
  itemSize = ScrollViewItemSizeUtil::Get_Real_ItemSize(false, false, false, layout);
}

void FeaturePicPanel::Refresh(std::optional<NetFeatureConfig> config) {
  // The parameter is a value of its own, so the window can pass this panel's `Config()` back in to
  // redraw the same theme.
  m_config = std::move(config);
  if (!myGridView) return;
  // The scroll is stopped and the position reset before new rows come in, so a new theme starts at
  // its top instead of drifting on from the old one.
  myGridView->StopScroll(false);
  myGridView->ClearData();
  myGridView->ResetContentAnchoredPosition();
  // No config hides the whole panel, after its rows have been cleared.
  GetNode().SetActive(m_config.has_value());
  if (!m_config) return;
  if (lb_title) lb_title->SetText(DataHelper::GetLocalizationText(m_config->title));
  if (lb_author) lb_author->SetText(m_config->authorName);
  // The author's picture stays hidden until its texture arrives. The row is laid out after the
  // picture is shown, so that it is given its place beside the name.
  if (rect_authorPicRoot) rect_authorPicRoot->SetActive(false);
  engine::Ref<engine::Component> window(this);
  engine::Ref<FeaturePicPanel> self(this);
  CacheExtension::LoadPicture(img_author, m_config->authorPic, PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (!self || !texture || !self->rect_authorPicRoot) return;
                                self->rect_authorPicRoot->SetActive(true);
                                GameUtil::LayoutAllChildFromLeftToRight(self->rect_authorInfo, kAuthorRowSpacing, 0,
                                                                        true);
                              });
  const auto open = [self](const std::string& pic, bool loaded) {
    if (self) self->OnClickPicture(pic, loaded);
  };
  // The rows are built anew, so pictures that have become listable since the last refresh appear.
  // The list is a temporary, which is why its rows can be moved into the items.
  for (Feature_ScrollViewCustomItemData& row : FeaturePictureRows(m_config->picList, window, open)) {
    myGridView->AddData(std::make_shared<ScrollViewItemData>("FeaturePicListItem", std::move(row), itemSize));
  }
  const int columns = std::max(myGridView->straightCount, 1);
  // The description spans a full row: two columns of 300 with a gap of 20 give 620.
  const float width = itemSize.x * static_cast<float>(columns) + myGridView->spaceX() * static_cast<float>(columns - 1);
  myGridView->AddData(std::make_shared<ScrollViewItemData>("FeatureSpaceListItem", m_config->describe,
                                                           glm::vec2(width, kDescribeHeight), true));
  myGridView->Refresh(true);
}

void FeaturePicPanel::RebindCells() {
  // Redraws the existing items without changing which pictures are listed or where the grid is
  // scrolled to.
  if (myGridView) myGridView->RefreshItem();
}

void FeaturePicPanel::ScrollToTop() {
  if (myGridView) myGridView->ScrollToItem(0, kScrollSeconds, nullptr);
}

void FeaturePicPanel::OnClickPicture(const std::string& picName, bool isTextureLoad) {
  OpenFeaturedPicture(picName, isTextureLoad, *this, PicTypeInUI::feature);
}

engine::Ref<FeaturePicListItem> FeaturePicPanel::FindCell(const std::string& picName) {
  if (!myGridView || picName.empty()) return {};
  // The name goes in as a `std::string`, the type `FeaturePicListItem::IsMatch` looks for. The
  // cast that follows turns any other kind of item into an empty reference.
  engine::Ref<IScrollViewItemHandler> found = myGridView->FindItem(std::any(picName));
  return found ? engine::Ref<FeaturePicListItem>(dynamic_cast<FeaturePicListItem*>(found.Get()))
               : engine::Ref<FeaturePicListItem>();
}

engine::Ref<engine::Node> FeaturePicPanel::GetPictureRectTransform(const std::string& picName) {
  engine::Ref<FeaturePicListItem> cell = FindCell(picName);
  return cell ? cell->picRect() : engine::Ref<engine::Node>();
}

engine::Ref<CoinPriceComponent> FeaturePicPanel::GetADUnlockComponent(const std::string& picName) {
  engine::Ref<FeaturePicListItem> cell = FindCell(picName);
  return cell ? cell->coinPriceComponent() : engine::Ref<CoinPriceComponent>();
}

// ---- The tab

void FeatureWindow::Bind(engine::Fields& fields) {
  fields("themePanel", themePanel)("picPanel", picPanel)("loading", loading);
}

void FeatureWindow::OnPanelInitEnd() {
  if (themePanel) {
    themePanel->Init();
    engine::Ref<FeatureWindow> self(this);
    // Set before anything refreshes the strip, because the first `Refresh` may select a theme at
    // once.
    themePanel->onSelectFeatureConfig = [self](const NetFeatureConfig& config) {
      if (self && self->picPanel) self->picPanel->Refresh(config);
    };
    themePanel->onTriggerLoadConfig = [self] {
      if (self) self->LoadNextPage();
    };
    if (GameUtil::IsIPhoneX()) {
      engine::Node& strip = themePanel->GetNode();
      // The strip moves down by the notch height, while the grid just gives up that much at its
      // top and keeps its bottom edge.
      strip.SetAnchoredPosition(strip.AnchoredPosition() - glm::vec2(0, kNotchHeight));
      if (picPanel) {
        engine::Node& grid = picPanel->GetNode();
        grid.SetOffsetMax(grid.OffsetMax() - glm::vec2(0, kNotchHeight));
      }
    }
  }
  if (picPanel) picPanel->Init();
  m_isNeedRequestData = true;
  // These two handlers stay from init to destruction, unlike those of `OnBeforeShow`, so a hidden
  // tab still learns of new lists and a new day.
  GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.Add(this, &FeatureWindow::OnListLoaded);
  GameResponse::Common::onAfterEnterTomorrow.Add(this, [this](const auto&) {
    // A new day can open themes, so the list is requested again: at once if the tab is active,
    // otherwise at its next showing.
    m_isNeedRequestData = true;
    if (m_isActive) LoadFirstPage();
  });
}

void FeatureWindow::OnPanelDestory() {
  GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.RemoveAll(this);
  GameResponse::Common::onAfterEnterTomorrow.RemoveAll(this);
}

void FeatureWindow::OnBeforeShow() {
  m_isActive = true;
  // Added on showing and removed in `OnBeforeHide`; without that pairing, each showing would add
  // the handlers again. Finished sync and VIP changes rebuild the rows, since the set of listed
  // pictures may differ, while the other two events just redraw the cells.
  GameResponse::Data::onMyPictureSyncFinish.Add(this, [this](const auto&) {
    if (picPanel) picPanel->Refresh(picPanel->Config());
  });
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, [this](const auto&) {
    if (picPanel) picPanel->Refresh(picPanel->Config());
  });
  GameResponse::Data::onPicDataRecovered.Add(this, [this](const auto&) {
    if (picPanel) picPanel->RebindCells();
  });
  UIBridge::onAccountLogoutFinish.Add(this, [this](const auto&) {
    if (picPanel) picPanel->RebindCells();
  });
  if (m_isNeedRequestData) LoadFirstPage();
  // Runs even when a load has just started, so cards from the list at hand are shown meanwhile. A
  // list that arrived while the tab was hidden is picked up here.
  if (themePanel) themePanel->Refresh(false);
}

void FeatureWindow::OnBeforeHide() {
  GameResponse::Data::onMyPictureSyncFinish.RemoveAll(this);
  GameResponse::Iap::onAfterVipLevelChanged.RemoveAll(this);
  GameResponse::Data::onPicDataRecovered.RemoveAll(this);
  UIBridge::onAccountLogoutFinish.RemoveAll(this);
}

void FeatureWindow::LoadFirstPage() {
  // `m_isNeedRequestData` is left set on this return; `OnListLoaded` is what clears it.
  if (m_isLoading) return;
  // Known themes are shown during the request; the loading mark is for an empty list and goes off
  // in `OnListLoaded`.
  if (!AllThemes().empty()) {
    if (themePanel) themePanel->Refresh(true);
  } else if (loading) {
    loading->SetActive(true);
  }
  // Set before the request, so that a callback run at once still leaves the flag false.
  m_isLoading = true;
  engine::Ref<FeatureWindow> self(this);
  NetConfigDataLoadHelper::LoadFeatureConfigByPullDown(
      NetConfigDataLoadHelper::OnFinish(this, [self](NetLoadResponseType) {
        if (self) self->m_isLoading = false;
      }));
}

void FeatureWindow::LoadNextPage() {
  // The flag is shared with `LoadFirstPage`, so the window does not ask for a first and a next
  // page at the same time.
  if (m_isDataEnd || m_isLoading) return;
  m_isLoading = true;
  engine::Ref<FeatureWindow> self(this);
  NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(
      NetConfigDataLoadHelper::OnFinish(this, [self](NetLoadResponseType) {
        if (self) self->m_isLoading = false;
      }));
}

void FeatureWindow::OnListLoaded(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args) {
  if (loading) loading->SetActive(false);
  m_isNeedRequestData = false;
  // Missing arguments count as more pages to come.
  m_isDataEnd = args && args->isEnd;
  if (!themePanel) return;
  // The mark must come before `Refresh`, which otherwise keeps the old cards. Just a full reload
  // clears the selection; a further page keeps it.
  themePanel->MarkDirty();
  if (m_isActive) themePanel->Refresh(args && args->loadType == LoadType::RefreshAll);
}

void FeatureWindow::SetToTop() {
  if (picPanel) picPanel->ScrollToTop();
}

// ---- The all-themes page

void Panel_FeatureTheme::MarkWindowDirty() {
  // Asks for the manager without creating one: if there is none, there is no page to mark either.
  auto* manager = Game::UI::UIManager::InstanceNotAutoCreate().Get();
  if (!manager) return;
  if (engine::Ref<Panel_FeatureTheme> page = manager->GetWindow<Panel_FeatureTheme>()) page->MarkDirty();
}

void Panel_FeatureTheme::Bind(engine::Fields& fields) {
  fields("panel", panel)("topPanel", topPanel)("myGridView", myGridView)("btn_close", btn_close);
}

void Panel_FeatureTheme::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
}

void Panel_FeatureTheme::OnInitEnd() {
  if (btn_close) btn_close->on_click.Add(this, [this] { Hide(true); });
  if (topPanel && GameUtil::IsIPhoneX()) {
    // The top bar is made taller before the grid reads its height. A bar of 200 grows to 288 on a
    // notched phone, and the grid's top edge is set 288 down.
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchHeight);
  }
  if (myGridView) {
    if (topPanel) myGridView->GetNode().SetOffsetMax({myGridView->GetNode().OffsetMax().x, -topPanel->Size().y});
    myGridView->Init();
    const int columns = std::max(myGridView->straightCount, 1);
    // The width left over is split between the sides to centre the columns. A view of 1000 with
    // two items of 460 and a gap of 20 leaves 60, so 30 on each side.
    const float free = myGridView->ViewSize().x - itemSize.x * static_cast<float>(columns) -
                       myGridView->spaceX() * static_cast<float>(columns - 1);
    const int side = static_cast<int>(std::floor(free * 0.5f));
    myGridView->set_paddingLeft(side);
    myGridView->set_paddingRight(side);
    myGridView->OnValueChanged.Add(this, [this](glm::vec2, glm::vec2) { OnScrolled(); });
  }
  // Kept until the window is destroyed, so a list that arrives while the page is hidden marks it
  // for the next showing.
  GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.Add(
      this, [this](const std::shared_ptr<FinishLoadFeatureConfigArgs>& args) {
        m_isDataEnd = args && args->isEnd;
        MarkDirty();
      });
}

void Panel_FeatureTheme::OnDestroyWindow() {
  GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.RemoveAll(this);
  BaseWindow::OnDestroyWindow();
}

void Panel_FeatureTheme::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  if (m_isDirty) {
    Rebuild();
  } else if (myGridView) {
    // The themes are the same, but the finished counts on the cards may have changed since the
    // last showing.
    myGridView->RefreshItem();
  }
}

void Panel_FeatureTheme::Rebuild() {
  m_isDirty = false;
  if (!myGridView) return;
  myGridView->ClearData();
  engine::Ref<Panel_FeatureTheme> self(this);
  for (const NetFeatureConfig& theme : AllThemes()) {
    // Unlike the strip, this page leaves locked themes out.
    if (theme.isLocked(Today())) continue;
    FeatureThemeUIData data;
    data.config = theme;
    data.totalClickHandle = [self](FeatureThemeListItem& item) {
      if (!self || !item.Config()) return;
      // The config is copied before `Hide`, which may recycle the card it belongs to; the handler
      // then selects the theme in the strip.
      const NetFeatureConfig config = *item.Config();
      self->Hide(true);
      if (self->onClickThemeHandler) self->onClickThemeHandler(config);
    };
    myGridView->AddData(std::make_shared<ScrollViewItemData>("FeatureThemeDetailItem", data, itemSize));
  }
  myGridView->Refresh(true);
}

void Panel_FeatureTheme::OnScrolled() {
  // This flag is the page's own and stops a request per scroll step; the window's loads do not set
  // it.
  if (!myGridView || m_isDataEnd || m_isLoading) return;
  const float view = myGridView->ViewSize().y;
  // Here the y position grows as the page scrolls down. With content of 3000, a view of 1200 and
  // position 700, 1100 remain below, less than one view, so the next page is loaded.
  if (myGridView->ContentSize().y - myGridView->ContentPosition().y - view > view) return;
  m_isLoading = true;
  engine::Ref<Panel_FeatureTheme> self(this);
  NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(
      NetConfigDataLoadHelper::OnFinish(this, [self](NetLoadResponseType) {
        if (self) self->m_isLoading = false;
      }));
}

void Panel_FeatureTheme::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // `onComplete` is handed to the tween helper and not called here, as in `ExitAnimation`.
  Game::UI::UITweenHelper::ScreenRightToCenter(panel, BgMask(), std::move(onComplete));
}

void Panel_FeatureTheme::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(panel, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
