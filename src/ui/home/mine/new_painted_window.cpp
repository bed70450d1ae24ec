/*
 * Runs the tab of the player's own pictures: a header, a row of filter tags and a page view with
 * one page for each entry of allPaintedTagTypes. OnPanelInitEnd fits the layout and hooks up the
 * handlers; OnBeforeShow then fills or refreshes the pages and picks the one to open on. A tag
 * click goes through ScrollToOneTagType and a swipe through OnBegainPageListScroll, and both end
 * in curType and the tag highlight. Lookups by picture name are handed on to the pages that the
 * page view holds.
 */
#include "ui/home/mine/new_painted_window.h"

#include <algorithm>
#include <any>

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "data/records/player_save_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "progress/achievements/achievement_types.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/mine/painted_single_pic_list.h"
#include "ui/home/widgets/painted_tag_comp.h"
#include "ui/popups/achievements/panel_achievement_view.h"
#include "ui/popups/settings/panel_game_setting.h"
#include "ui/widgets/lists/page_view.h"

namespace Tessary::UI {
namespace {

// Extra height for the top panel on notched iPhones: a panel of 100 becomes 188.
constexpr float kNotchHeight = 88;

// Gives null when the item is another kind of handler, so callers test the result before using it.
PaintedSinglePicList* PageOf(IScrollViewItemHandler& item) { return dynamic_cast<PaintedSinglePicList*>(&item); }

}  // namespace

ENGINE_COMPONENT(NewPaintedWindow);

void NewPaintedWindow::Bind(engine::Fields& fields) {
  fields("topPanel", topPanel)("btn_set", btn_set)("settingRedPoint", settingRedPoint)("levelInfoBtn", levelInfoBtn);
  fields("redTip", redTip)("catalogRoot", catalogRoot)("catalogTagList", catalogTagList);
  fields("multPictureListRoot", multPictureListRoot)("multPageList", multPageList)("vipTag", vipTag)("title", title);
}

void NewPaintedWindow::OnPanelInitEnd() {
  StatisticsImageShowChecker_New::SetReferenceRect(StatisticsImageShowChecker_New::ReferenceRect::MyPaintingTopPanel,
                                                   topPanel);
  // Must come before the list's offset is set below, which reads the panel's height; in the other
  // order the list would start 88 units too high, under the panel.
  if (topPanel && GameUtil::IsIPhoneX()) {
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchHeight);
  }
  if (topPanel && multPictureListRoot) {
    multPictureListRoot->SetOffsetMax({multPictureListRoot->OffsetMax().x, -topPanel->Size().y});
  }
  // The tags share the root's width evenly: 900 across three types gives 300 each. Without a root
  // the width is 0.
  const float width = catalogRoot ? catalogRoot->Size().x / static_cast<float>(allPaintedTagTypes.size()) : 0.f;
  // Tags and types are paired by position. An unbound slot is skipped without shifting the tags
  // after it, and a tag beyond the last type is hidden.
  for (size_t i = 0; i < catalogTagList.size(); ++i) {
    const auto& tag = catalogTagList[i];
    if (!tag) continue;
    if (i < allPaintedTagTypes.size()) {
      tag->Init(allPaintedTagTypes[i], width, [self = engine::Ref<NewPaintedWindow>(this)](PaintTagType type) {
        if (self) self->OnClickCatalog(type);
      });
    } else {
      tag->GetNode().SetActive(false);
    }
  }
  if (multPageList) {
    multPageList->Init();
    multPageList->OnBeginScrollToItem.Add(this, &NewPaintedWindow::OnBegainPageListScroll);
  }
  if (btn_set) {
    btn_set->on_click.Add(this, [] { Panel_GameSetting::ShowView("myPaint", GameSettingViewType::normal); });
  }
  if (levelInfoBtn) {
    levelInfoBtn->on_click.Add(this, [] {
      UIController_AchievementView::Instance()->ShowWindow();
      StatisticsHelper_New::Send_ClickBadge();
    });
  }
  // These four events do not belong to the window, so OnPanelDestory takes its handlers off each
  // of them. An event added here needs its counterpart there.
  GameResponse::Common::onGatherAchievementReward.Add(this, [this](const auto&) { RefreshAchievementRedPoint(); });
  GameResponse::Common::onAchievementRewardStatusChanged.Add(this, &NewPaintedWindow::OnAchievementRewardStatusChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, [this](const auto&) { RefreshVipTag(); });
  GameResponse::Data::onAvatarFrameUnlock.Add(this, [this](const auto&) { RefreshSettingRedPoint(); });
  // Kept before RefreshVipTag first moves the title; read later, it could already be the shifted
  // place.
  if (title) m_originX_title = title->AnchoredPosition().x;
}

void NewPaintedWindow::OnPanelDestory() {
  GameResponse::Common::onGatherAchievementReward.RemoveAll(this);
  GameResponse::Common::onAchievementRewardStatusChanged.RemoveAll(this);
  GameResponse::Iap::onAfterVipLevelChanged.RemoveAll(this);
  GameResponse::Data::onAvatarFrameUnlock.RemoveAll(this);
}

void NewPaintedWindow::OnAchievementRewardStatusChanged(
    const std::shared_ptr<AchievementRewardStatusChangedArgs>& args) {
  // The red dot is refreshed even when the arguments are missing, as only the reports below need
  // the config. Each changed level sends its own report, so levels 2 and 3 send two under one
  // name.
  RefreshAchievementRedPoint();
  if (!args || !args->config) return;
  for (const int level : args->rewardChangedData) {
    StatisticsHelper_New::SendRecommended_UnlockAchievement(args->config->name, level);
  }
}

void NewPaintedWindow::OnBeforeShow() {
  if (multPageList) {
    // The flag starts true and is cleared here, so the first show builds the pages and later ones
    // refresh them in place.
    if (m_IsDirty) {
      m_IsDirty = false;
      multPageList->ClearData();
      // Pages are added in the list's order, so that an index found there by ScrollToOneTagType is
      // also the page's index. The data must be exactly a PaintTagType, the type that
      // OnBegainPageListScroll and the page's OnRefreshData cast to.
      for (PaintTagType type : allPaintedTagTypes) {
        // Each page fills the page view.
        multPageList->AddData(
            std::make_shared<ScrollViewItemData>("SinglePictureList", std::any(type), multPageList->ViewSize()));
      }
      multPageList->Refresh(true);
    } else {
      multPageList->RefreshItem();
    }
  }
  // Comes after the pages are added, because it moves the page view to one of them by index.
  ScrollToOneTagType(GetCurTagType(), false);
  RefreshAchievementRedPoint();
  RefreshSettingRedPoint();
  RefreshVipTag();
}

NewPaintedWindow::PaintTagType NewPaintedWindow::GetCurTagType() const {
  // Without records both lists below would come back as none, so the two passes over them are
  // spared.
  if (DataHelper::GetAllMyPic(false).empty()) return curType;
  const auto notFinished = PaintedSinglePicList::GetPaintedTypeData(PaintTagType::notFinish);
  const auto finished = PaintedSinglePicList::GetPaintedTypeData(PaintTagType::finished);
  const bool hasNotFinished = notFinished && !notFinished->empty();
  const bool hasFinished = finished && !finished->empty();
  // What counts is the pictures left after filtering, not the raw records. With three unfinished
  // and no finished ones the answer is notFinish, even if the last page was favorite; with both
  // kinds or neither, the last page stands.
  if (hasNotFinished && !hasFinished) return PaintTagType::notFinish;
  if (hasFinished && !hasNotFinished) return PaintTagType::finished;
  return curType;
}

// A type that is not in the list moves nothing, but the change event at the end is still raised.
void NewPaintedWindow::ScrollToOneTagType(PaintTagType type, bool ani) {
  auto found = std::find(allPaintedTagTypes.begin(), allPaintedTagTypes.end(), type);
  if (found != allPaintedTagTypes.end()) {
    curType = type;
    // An animated move leaves the highlight to OnBegainPageListScroll, the page view's handler for
    // the start of a scroll; a jump sets it here.
    if (!ani) SetTagsSelect(type);
    // The distance from the start is the page index: favorite is third, so 2.
    const int index = static_cast<int>(found - allPaintedTagTypes.begin());
    if (multPageList) {
      if (ani) {
        multPageList->ScrollToItem(index);
      } else {
        multPageList->MoveToItem(index);
      }
    }
  }
  // Tested first so that no argument object is made when nobody listens.
  if (UIBridge::onChangePaintedTag.HasHandlers())
    UIBridge::onChangePaintedTag(std::make_shared<ChangePaintedTagArgs>());
}

void NewPaintedWindow::OnBegainPageListScroll(IScrollViewItemHandler& item, bool) {
  // The pointer form of any_cast gives null for another type instead of throwing, so an item with
  // other data leaves the selection alone.
  const auto* type = std::any_cast<PaintTagType>(&item.myData());
  if (!type) return;
  curType = *type;
  SetTagsSelect(*type);
}

void NewPaintedWindow::SetTagsSelect(PaintTagType type) {
  // Each bound tag is told the chosen type, not just the matching one, so the tag chosen before
  // hears of the change too.
  for (const auto& tag : catalogTagList) {
    if (tag) tag->SetSelect(type);
  }
}

void NewPaintedWindow::RefreshAchievementRedPoint() {
  if (redTip) redTip->SetActive(DataHelper::IsHaveAchievementRewardCanGather());
}

void NewPaintedWindow::RefreshSettingRedPoint() {
  const auto* frames = NetDataHelper::GetNewUnlockAvatar();
  if (settingRedPoint) settingRedPoint->SetActive(frames && !frames->empty());
}

void NewPaintedWindow::RefreshVipTag() {
  const bool vip = DataHelper::IsVipOrSuperVip();
  if (vipTag) vipTag->SetActive(vip);
  // With the badge the title keeps its laid-out x, without it x is 50. The current y is passed
  // back in so that only x changes.
  if (title) title->SetAnchoredPosition({vip ? m_originX_title : kTitleXWithoutBadge, title->AnchoredPosition().y});
}

void NewPaintedWindow::SetToTop() {
  // The request is dropped while the pages are tweening or before there is a main item.
  if (!multPageList || multPageList->isTweening() || !multPageList->mainItem()) return;
  if (PaintedSinglePicList* page = PageOf(*multPageList->mainItem())) page->ScrollToTop();
}

engine::Ref<engine::Node> NewPaintedWindow::GetPictureRectTransform(const std::string& picName) {
  engine::Ref<engine::Node> found;
  if (!multPageList) return found;
  // The walk goes over all the items, so the test on found keeps the first hit and spares the
  // later pages the search.
  multPageList->ForeachItem([&](IScrollViewItemHandler& item) {
    if (PaintedSinglePicList* page = PageOf(item); page && !found) found = page->FindSinglePictureItem(picName);
  });
  return found;
}

engine::Ref<CoinPriceComponent> NewPaintedWindow::GetADUnlockComponent(const std::string& picName) {
  engine::Ref<CoinPriceComponent> found;
  if (!multPageList) return found;
  // A picture can be on a status page and among the liked ones at once; the first page that yields
  // a component wins.
  multPageList->ForeachItem([&](IScrollViewItemHandler& item) {
    if (PaintedSinglePicList* page = PageOf(item); page && !found) found = page->GetADUnlockComponent(picName);
  });
  return found;
}

glm::vec3 NewPaintedWindow::GetAchievementIconWorldPosition() const {
  // Without a button the result is the world origin, which a caller cannot tell from a real
  // position.
  return levelInfoBtn ? levelInfoBtn->GetNode().WorldPosition() : glm::vec3(0);
}

}  // namespace Tessary::UI
