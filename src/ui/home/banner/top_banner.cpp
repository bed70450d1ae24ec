/*
 * Builds the carousel's banners from the server configuration plus two built-in ones, then shows
 * or hides single banners as the player's state and the running activities change. allBannersItems
 * holds what was built, hidden banners included; curShowingBannerItems holds the shown ones and
 * must keep the same order as the ring in topSr, because the ring reports its choice as an index
 * that is looked up here. A configuration load rebuilds everything, while game events rerun single
 * checks that end in ShowBanner or HideBanner. The chosen index drives the lights at once, but the
 * analytics event waits for LateUpdate.
 */
#include "ui/home/banner/top_banner.h"
#include "ui/popups/promotion/divert_hazelwick.h"

#include <algorithm>

#include "activities/flip_card/flip_card_activity_data.h"
#include "commerce/analytics/send_point_repeat_check.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/tidy_args.h"
#include "common/events/tidy_response.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/util/game_util.h"
#include "data/records/content_records.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "ui/home/banner/banner_base_item.h"
#include "ui/home/banner/gallery_window_banners_sr.h"
#include "ui/home/banner/top_banner_light.h"
#include "ui/home/rows/scroll_view_item_size_util.h"

namespace Tessary::UI {
namespace {

// The list scale is clamped to these bounds: 0.9 becomes 1 and 1.3 becomes 1.1.
constexpr float kMinRootScale = 1;
constexpr float kMaxRootScale = 1.1f;
constexpr float kGapPad = 50;
constexpr float kGapPhone = 60;
constexpr float kNotchHeight = 88;
constexpr const char* kShownSecondDayIapTip = "ShownSecondDayIapTip";

InnerLinkHelper::InnerTypeBanner_ActionData ParseInner(const BannerBaseItem& banner) {
  const auto& config = banner.config();
  if (!config || config->bannerType() != NetBannerType::innerlink) return {};
  return InnerLinkHelper::ParseActionStringToInnerBannerActionData(config->action());
}

// An empty extra matches any parameter. The type test is repeated here because ParseInner answers
// default data for other banners, and that data must not be compared with a goto type as if it had
// been parsed.
bool Matches(const BannerBaseItem& banner, InnerLinkHelper::BannerInnerGotoType type, const std::string& extra) {
  const auto& config = banner.config();
  if (!config || config->bannerType() != NetBannerType::innerlink) return false;
  const auto action = ParseInner(banner);
  return action.bannerGotoType == type && (extra.empty() || action.extraParam1 == extra);
}

}  // namespace

ENGINE_COMPONENT(TopBanner);

void TopBanner::Bind(engine::Fields& fields) {
  fields("topSr", topSr)("allBannersRoot", allBannersRoot)("loadingObj", loadingObj)("bannerLight", bannerLight);
  fields.Optional("showTemplate", showTemplate).Optional("outLinkTemplate", outLinkTemplate);
  fields.Optional("outWebLinkTemplate", outWebLinkTemplate).Optional("innerLinkTemplate", innerLinkTemplate);
  fields.Optional("pictureTemplate", pictureTemplate).Optional("tidyTemplate", tidyTemplate);
  fields.Optional("hazelwickTemplate", hazelwickTemplate);
}

void TopBanner::OnInit() {
  Game::UI::BaseUIComponent::OnInit();
  if (bannerLight) bannerLight->Init();
  // Connected before the banners are built, since the checks run during InitBanners can already
  // change the ring's choice.
  if (topSr) topSr->onChoosingIndexChanged.Set(this, &TopBanner::SetLightsByChoosingIndex);

  GameResponse::NetLoad::onAfterFinishLoadBannerConfig.Add(this, [this](const auto&) { InitBanners(); });
  UIBridge::onFinishedQuestionnaire.Add(this, [this](const auto&) {
    if (GlobalData::IsFinishedQuestionnaire.Get()) {
      HideBanner(GetInnerBanenrWithGotoType(GotoType::page_questionnaire, {}));
    }
  });
  GameResponse::Data::onPlayerLogin.Add(this, [this](const auto&) { CheckToShowOrHideLogin(); });
  UIBridge::onAccountExit.Add(this, [this](const auto&) { CheckToShowOrHideLogin(); });
  GameResponse::Data::onDiscountConfigChanged.Add(this, [this](const auto&) { CheckToHideDiscountBanner(); });
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, [this](const auto&) { CheckToShowOrHidePurcharse(); });
  TidyResponse::OnTidyActivityInfoChanged.Add(this, [this](const auto&) { CheckShowOrHideTidyActivityBanner(); });
  GameResponse::Data::onFlipCardActivityStateChanged.Add(this,
                                                         [this](const auto&) { CheckShowOrHideFlipActivityBanner(); });
  GameResponse::Data::onEasterActivityDataChanged.Add(this,
                                                      [this](const auto&) { CheckShowOrHideEasterActivityBanner(); });
  GameResponse::Common::onAfterEnterTomorrow.Add(this, [this](const auto&) { CheckShowOrHideDivertHazelwickBanner(); });
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this,
                                                     [this](const auto&) { CheckShowOrHideDivertHazelwickBanner(); });

  // The size comes first: SetMoveTars spaces the banners by the item width, and with the initial
  // width of 0 they would all be laid out at x 0.
  SetupTopView();
  InitBanners();
}

void TopBanner::OnDestroy() {
  GameResponse::NetLoad::onAfterFinishLoadBannerConfig.RemoveAll(this);
  UIBridge::onFinishedQuestionnaire.RemoveAll(this);
  GameResponse::Data::onPlayerLogin.RemoveAll(this);
  UIBridge::onAccountExit.RemoveAll(this);
  GameResponse::Data::onDiscountConfigChanged.RemoveAll(this);
  GameResponse::Iap::onAfterVipLevelChanged.RemoveAll(this);
  GameResponse::Data::onFlipCardActivityStateChanged.RemoveAll(this);
  GameResponse::Data::onEasterActivityDataChanged.RemoveAll(this);
  GameResponse::Common::onAfterEnterTomorrow.RemoveAll(this);
  GameResponse::Common::onRefreshNetGlobalConfig.RemoveAll(this);
}

float TopBanner::TopBannerHeight() const { return GetNode().Size().y; }

void TopBanner::SetupTopView() {
  if (!allBannersRoot || !loadingObj || !topSr) return;
  const float s =
      std::clamp(ScrollViewItemSizeUtil::GetListItemScaleX(ListAdaptType::normal), kMinRootScale, kMaxRootScale);
  allBannersRoot->SetLocalScale({s, s, 1});
  const float gap = GameUtil::IsIPad() ? kGapPad : kGapPhone;
  const glm::vec2 banner = loadingObj->Size();
  // The ring works in the local units of the scaled root, so the canvas width is divided by the
  // scale: 1188 at 1.1 gives 1080. The gap is part of the item width, which makes it the space
  // between neighbouring banners.
  topSr->SetViewSize({GameUtil::GetUICanvasSize().x / s, allBannersRoot->Size().y}, {banner.x + gap, banner.y});
  // This node's height is set outside the scaled root, so the scale is multiplied back in. With a
  // scale of 1, a gap of 60 and a root height of 400 it is 460, or 548 with the notch, which is
  // added unscaled.
  float height = s * (gap + allBannersRoot->Size().y);
  if (GameUtil::IsIPhoneX()) height += kNotchHeight;
  GetNode().SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

// Without configuration only the loading object is switched on; banners built earlier stay as they
// are. A later onAfterFinishLoadBannerConfig runs this again.
void TopBanner::InitBanners() {
  const std::vector<NetBannerConfig>* configs = NetDataHelper::GetNetBannerConfigs();
  if (!configs || configs->empty()) {
    if (loadingObj) loadingObj->SetActive(true);
    engine::LogWarning("Banner数据空");
    return;
  }
  InitBannersByConfig(*configs);
}

// Gives an empty reference when the template is not bound or the clone fails, and callers skip
// that banner. Init runs here, so it comes before the caller's SetItem.
engine::Ref<BannerBaseItem> TopBanner::Create(const engine::Ref<engine::Node>& prefab) {
  if (!prefab || !allBannersRoot) return {};
  engine::Ref<engine::Node> made = prefab->Clone(allBannersRoot);
  if (!made) return {};
  made->SetActive(true);
  engine::Ref<BannerBaseItem> item = made->GetComponent<BannerBaseItem>();
  if (item) item->Init();
  return item;
}

engine::Ref<engine::Node> TopBanner::TemplateOf(NetBannerType type) const {
  switch (type) {
    case NetBannerType::show:
      return showTemplate;
    case NetBannerType::outerlink:
      return outLinkTemplate;
    case NetBannerType::innerlink:
      return innerLinkTemplate;
    case NetBannerType::outerWebLink:
      return outWebLinkTemplate;
    case NetBannerType::dailybanner:
      return pictureTemplate;
  }
  // Reached by a type value outside the cases above. The empty template makes Create return
  // nothing, so that configuration entry is passed over.
  return {};
}

void TopBanner::InitBannersByConfig(const std::vector<NetBannerConfig>& configs) {
  // Leaving before the teardown keeps the current banners when there is nothing to replace them
  // with.
  if (configs.empty()) return;
  if (loadingObj) loadingObj->SetActive(false);
  if (topSr) topSr->ResetTimer();
  for (const auto& item : allBannersItems) {
    if (!item) continue;
    // Called before engine::Destroy is given the node, so the banner still has its node while it
    // cleans up.
    item->DestroyItem();
    engine::Destroy(&item->GetNode());
  }
  allBannersItems.clear();
  curShowingBannerItems.clear();
  // Both references point at banners from the previous build. They are cleared because a template
  // that yields no banner this time would otherwise leave them on a destroyed one.
  tidyBanner = {};
  hazelwickBanner = {};

  // The built-ins go in front, cross-promotion first.
  if (engine::Ref<BannerBaseItem> tidy = Create(tidyTemplate)) {
    tidy->SetItem(std::nullopt, 0);
    // The cast gives an empty reference when the template carries another banner class; the tidy
    // checks then do nothing.
    tidyBanner = engine::Ref<BannerItem_TidyAvtivity>(dynamic_cast<BannerItem_TidyAvtivity*>(tidy.Get()));
    allBannersItems.insert(allBannersItems.begin(), tidy);
    curShowingBannerItems.insert(curShowingBannerItems.begin(), tidy);
  }
  if (engine::Ref<BannerBaseItem> divert = Create(hazelwickTemplate)) {
    divert->SetItem(std::nullopt, 0);
    hazelwickBanner = engine::Ref<BannerItem_DivertHazelwick>(dynamic_cast<BannerItem_DivertHazelwick*>(divert.Get()));
    allBannersItems.insert(allBannersItems.begin(), divert);
    curShowingBannerItems.insert(curShowingBannerItems.begin(), divert);
  }
  for (size_t i = 0; i < configs.size(); ++i) {
    engine::Ref<BannerBaseItem> item = Create(TemplateOf(configs[i].bannerType()));
    if (!item) continue;
    // The order is the position in the configuration list, so skipped entries leave gaps. That
    // does no harm, as ShowBanner only compares orders.
    item->SetItem(configs[i], static_cast<int>(i));
    allBannersItems.push_back(item);
    curShowingBannerItems.push_back(item);
  }
  // The ring gets the full list before UpdateBannerStatus runs, because hiding a banner removes it
  // from the ring as well as from curShowingBannerItems.
  if (topSr) topSr->SetMoveTars(curShowingBannerItems);
  SetUpLightsByCount(static_cast<int>(curShowingBannerItems.size()));
  UpdateBannerStatus();
  if (topSr) SetLightsByChoosingIndex(topSr->choosing());
}

// False for an empty reference, which lets the checks pass on a banner that was not found: both
// ShowBanner and HideBanner then return at once.
bool TopBanner::IsBuiltHere(const engine::Ref<BannerBaseItem>& item) const {
  return item && std::find(allBannersItems.begin(), allBannersItems.end(), item) != allBannersItems.end();
}

bool TopBanner::IsShowing(const engine::Ref<BannerBaseItem>& item) const {
  return std::find(curShowingBannerItems.begin(), curShowingBannerItems.end(), item) != curShowingBannerItems.end();
}

// Takes the banner out of the shown list and the ring together, so that an index means the same
// banner in both. It stays in allBannersItems, where a later check can find it and show it again.
// A banner that is already hidden is left alone, so repeated checks do not lay the ring out anew.
void TopBanner::HideBanner(const engine::Ref<BannerBaseItem>& item) {
  if (!IsBuiltHere(item) || !IsShowing(item)) return;
  curShowingBannerItems.erase(std::find(curShowingBannerItems.begin(), curShowingBannerItems.end(), item));
  item->GetNode().SetActive(false);
  if (topSr) {
    topSr->RemoveTar(item);
    topSr->ResetTimer();
    // Has to follow RemoveTar: it picks a valid index for the shorter ring and lays the banners
    // out around it.
    topSr->ResetState();
  }
  SetUpLightsByCount(static_cast<int>(curShowingBannerItems.size()));
}

// Puts a hidden banner back at its place by order: with orders 0, 1 and 3 shown, a banner of order
// 2 goes to index 2, and one of order 1 would go there too, after its equal. The ring then jumps
// to the returned banner. The early return for a shown banner keeps repeated checks from causing
// that jump.
void TopBanner::ShowBanner(const engine::Ref<BannerBaseItem>& item) {
  if (!IsBuiltHere(item) || IsShowing(item)) return;
  item->Show(true);
  // Before the first banner in the ring whose order is greater; at the end when there is none.
  auto at = std::find_if(curShowingBannerItems.begin(), curShowingBannerItems.end(),
                         [&](const auto& shown) { return shown && shown->order() > item->order(); });
  const int index = static_cast<int>(at - curShowingBannerItems.begin());
  curShowingBannerItems.insert(at, item);
  if (topSr) {
    // Uses the index of the list insertion above, which keeps both sequences equal.
    // SetChooseBanner must come after it, because it looks the banner up in the ring.
    topSr->InsertTar(index, item);
    topSr->SetChooseBanner(item);
  }
  SetUpLightsByCount(static_cast<int>(curShowingBannerItems.size()));
}

void TopBanner::SetShown(const engine::Ref<BannerBaseItem>& item, bool show) {
  if (show) {
    ShowBanner(item);
  } else {
    HideBanner(item);
  }
}

// Searches the built banners, not just the shown ones, since a hidden banner must be found before
// it can be shown. The first match in build order wins.
engine::Ref<BannerBaseItem> TopBanner::GetInnerBanenrWithGotoType(GotoType gotoType,
                                                                  const std::string& extraParam1) const {
  for (const auto& item : allBannersItems) {
    if (item && Matches(*item, gotoType, extraParam1)) return item;
  }
  return {};
}

void TopBanner::SetShowOrHideInnerBanenrsWithGotoType(bool show, GotoType gotoType, const std::string& extraParam1) {
  // A copy, so the loop stays valid whatever showing or hiding a banner sets off.
  const auto all = allBannersItems;
  for (const auto& item : all) {
    if (item && Matches(*item, gotoType, extraParam1)) SetShown(item, show);
  }
}

// A rebuild starts with all built banners in the ring, and these checks then take out those whose
// condition does not hold. OnInit ties the same checks to game events, so they have to give the
// right result from either state, shown or hidden.
void TopBanner::UpdateBannerStatus() {
  HideBanner(GetInnerBanenrWithGotoType(GotoType::page_questionnaire, {}));
  CheckToShowOrHideLogin();
  CheckToHideDiscountBanner();
  CheckToShowOrHidePurcharse();
  CheckShowOrHideTidyActivityBanner();
  CheckShowOrHideDivertHazelwickBanner();
  CheckShowOrHideFlipActivityBanner();
  CheckShowOrHideEasterActivityBanner();
}

void TopBanner::CheckToShowOrHideLogin() {
  SetShown(GetInnerBanenrWithGotoType(GotoType::login_Facebook, {}), !DataHelper::IsPlayerLogined());
}

void TopBanner::CheckToHideDiscountBanner() {
  engine::Ref<BannerBaseItem> banner = GetInnerBanenrWithGotoType(GotoType::page_discount, {});
  const DiscountConfig* offer = NetDataHelper::GetDiscountConfig();
  // The banner test comes first because ParseInner needs a real banner at the end of the chain.
  // The offer's id must equal the banner's parameter, so a banner for a different offer is hidden.
  const bool show = banner && offer && Game::GamePrefs::GetBool(kShownSecondDayIapTip, false) &&
                    ParseInner(*banner).extraParam1 == offer->discountId;
  SetShown(banner, show);
}

void TopBanner::CheckToShowOrHidePurcharse() {
  SetShown(GetInnerBanenrWithGotoType(GotoType::page_purchase, {}), !DataHelper::IsVipOrSuperVip());
}

void TopBanner::CheckShowOrHideTidyActivityBanner() {
  SetShown(tidyBanner, NetDataHelper::GetTidyActivityInfo(true, true) != nullptr);
  if (tidyBanner) tidyBanner->CheckSendShowEvent();
}

void TopBanner::CheckShowOrHideDivertHazelwickBanner() {
  const bool show = Hazelwick::DivertHazelwickControl::CanShowDivertHazelwick();
  engine::LogInfo("CheckShowOrHideDivertHazelwickBanner {}", show ? "Show" : "Hide");
  SetShown(hazelwickBanner, show);
}

void TopBanner::CheckShowOrHideFlipActivityBanner() {
  const FlipCardActivityData* activity = NetDataHelper::GetData_FlipCard();
  // A running activity with id 7 shows the flip banners whose parameter is "7". Without an
  // activity the parameter is empty, which matches any flip banner, so all of them are hidden.
  SetShowOrHideInnerBanenrsWithGotoType(activity != nullptr, GotoType::page_flip,
                                        activity ? std::to_string(activity->id) : std::string());
}

void TopBanner::CheckShowOrHideEasterActivityBanner() {
  SetShowOrHideInnerBanenrsWithGotoType(NetDataHelper::GetValidEasterActivityData() != nullptr, GotoType::page_egg2024,
                                        {});
}

void TopBanner::SetUpLightsByCount(int count) {
  if (bannerLight) bannerLight->SetLightCount(count);
  // The index is applied again after the count changes. This also covers SetMoveTars, which resets
  // the ring's choice without calling onChoosingIndexChanged.
  if (topSr) SetLightsByChoosingIndex(topSr->choosing());
}

// Marks the index for CheckSendShowEvent instead of sending at once. A rebuild can pass through
// several indices within one frame, and only the last one should count as shown.
void TopBanner::SetLightsByChoosingIndex(int index) {
  if (bannerLight) bannerLight->SetLightsByChoosingIndex(index);
  m_choosingIndex = index;
  m_choosingIndexDirty = true;
}

void TopBanner::LateUpdate() { CheckSendShowEvent(); }

void TopBanner::CheckSendShowEvent() {
  if (!m_choosingIndexDirty) return;
  // Cleared before the tests below, so a banner without an id is not looked at again each frame
  // until the index is next reported.
  m_choosingIndexDirty = false;
  // Also catches an empty carousel, where index 0 has no banner behind it.
  if (m_choosingIndex < 0 || m_choosingIndex >= static_cast<int>(curShowingBannerItems.size())) return;
  const auto& banner = curShowingBannerItems[static_cast<size_t>(m_choosingIndex)];
  const std::optional<std::string> id = banner ? banner->GetBannerId() : std::nullopt;
  if (!id || id->empty()) return;
  // The list of reported ids belongs to the SendPoint_RepeatCheck instance, not to this component,
  // so rebuilding the banners does not make an id count as new.
  if (SendPoint_RepeatCheck::AddIfAbsent(SendPoint_RepeatCheck::Instance()->bannersHaveDisplayList, *id)) {
    StatisticsHelper_New::Send_MainView_TopBannerEvent(StatisticsHelper_New::Action_MainView_TopBanner::show, *id);
  }
}

void TopBanner::OnBeforeShow() {
  Game::UI::BaseUIComponent::OnBeforeShow();
  // Hidden banners are refreshed too, so a check that shows one later does not depend on this call
  // coming again.
  for (const auto& item : allBannersItems) {
    if (item) item->RefreshLoadedPicture();
  }
}

}  // namespace Tessary::UI
