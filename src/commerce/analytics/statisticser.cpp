/*
 * Turns game, UI and SDK events into analytics events for the picture funnel, purchases, ad shows
 * and links into the app. The controller creates its helpers in OnInit and remembers the view type
 * of the last picture tap, which supplies the scene for funnel steps reported without one.
 * Checkers on list pictures time how long they are visible and report the show step through the
 * controller. Funnel steps that come through the controller end in OnSendNormal, which adds the
 * steps they imply and passes them on one by one.
 */
#include "commerce/analytics/statisticser.h"

#include <algorithm>
#include <cctype>

#include "commerce/analytics/statistics_helper.h"
#include "commerce/analytics/statistics_sender.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "commerce/records/statistics_proxy.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/proxies/running_proxy.h"
#include "data/records/pic_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "picture/paint/paint_runtime_data.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary::Statistics {

ENGINE_COMPONENT(StatisticsImageShowChecker_New);

using Scenes = StatisticsHelper_New::ImageFunnel_Scenes;

// The ad show rate and the purchase steps.

void StatisticsAdShowRate::SendAdShowRate(const std::string& name, ActionProValue action, ObjectProValue object,
                                          ScenesProValue scenes) const {
  StatisticsSender::Send(EventName, std::string(WireName(action)), std::string(WireName(object)),
                         std::string(WireName(scenes)), {{StatisticsBaseEvent::e_source, name}});
}

// Only the purchase step brings a source; the later steps have theirs replaced by the remembered
// one. A purchase from source A followed by a success passed in with other is sent with A, unless
// RecordPurchaseInfo changed the source in between.
void StatisticsPurchasePage::SendPurchasePage(StatisticsHelper_New::ActPurchaseOperate action,
                                              const std::string& productId, Source_Act_Purchase source) {
  if (action == StatisticsHelper_New::ActPurchaseOperate::purchase) {
    mCurSource = source;
  } else {
    source = mCurSource;
  }
  StatisticsHelper_New::SendActPurchase(action, productId, source);
}

// The picture funnel.

void StatisticsImageShow::OnEnable() {
  // Each handler added here needs its RemoveAll in OnDisable, or the event would go on calling a
  // component that is disabled or gone.
  UIBridge::onLoadPaintPictureFinished.Add(this, &StatisticsImageShow::OnLoadPaintPictureFinished);
  UIResponse::onImageButtonClicked.Add(this, &StatisticsImageShow::OnImageButtonClicked);
  GameResponse::Paint::onPaintRoom.Add(this, &StatisticsImageShow::OnPaintRoom);
  GameResponse::Paint::onFinishAllPaint.Add(this, &StatisticsImageShow::OnFinishAllPaint);
}

void StatisticsImageShow::OnDisable() {
  UIBridge::onLoadPaintPictureFinished.RemoveAll(this);
  UIResponse::onImageButtonClicked.RemoveAll(this);
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
  GameResponse::Paint::onFinishAllPaint.RemoveAll(this);
}

namespace {

void FromLastTap(const std::string& picName, StatisticsImageFunnelOperationNormalType step) {
  // The detour through the controller is needed because it holds the last tap's view type. A
  // missing controller is not created just for this, and the step is dropped.
  if (auto controller = Statisticser::InstanceNotAutoCreate()) controller->SendImageFunnelNormalEvent(picName, step);
}

}  // namespace

void StatisticsImageShow::OnLoadPaintPictureFinished(const std::shared_ptr<LoadPaintPictureFinishedArgs>& args) {
  if (!args->picName.empty()) FromLastTap(args->picName, Step::enter);
}

void StatisticsImageShow::OnImageButtonClicked(const std::string& picName, PicViewType viewType) {
  if (picName.empty()) return;
  // The scene comes from the click's own view type, so it does not depend on whether the
  // controller has already handled its tap event.
  OnSendNormal(picName, Step::click, Statisticser::GetImageFunnerlScenes(viewType));
}

void StatisticsImageShow::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  // Start is reported when exactly one room is finished, that is, on the first. With two or more
  // the picture has started already, and with none there is nothing to report.
  if (!args->runtimeData || args->runtimeData->GetFinishedRooms(false).size() != 1) return;
  FromLastTap(args->picNameID, Step::start);
}

void StatisticsImageShow::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args) {
  if (!args->picNameID.empty()) FromLastTap(args->picNameID, Step::finish);
}

void StatisticsImageShow::OnSendNormal(const std::string& picID, Step operation, Scenes scenes) {
  if (picID.empty()) {
    engine::LogError("StatisticsImageShow => _OnSendNormal, pic is null");
    return;
  }
  // Social-event pictures are not counted.
  for (const char* mark : {"event", "Event", "EVENT"}) {
    // The search is case-sensitive and matches anywhere in the id, so "myEvent7" is skipped but
    // "eVENT7" is not.
    if (picID.find(mark) != std::string::npos) return;
  }
  // Without the player's records, which the data manager runs, there is nothing to count against.
  if (!FD::RunningProxy<StatisticsProxy>::Get()) return;
  const std::shared_ptr<IPicData> picture = PictureCatalogue::Current().GetGenericPicData(picID);
  if (!picture) {
    engine::LogError("StatisticsImageShow => _OnSendNormal, picData is null");
    return;
  }
  const std::string className = picture->GetClassName();
  const PicUnlockType unlockType = picture->GetPicUnlockType();
  // A step implies the steps before it, except like, quit and unfinish.
  templist.clear();
  if (operation != Step::like && operation != Step::quit && operation != Step::unfinish) {
    // The loop runs over the enumerators' numeric values, so their order in the enum is the order
    // of the funnel. It stops before the operation itself, which is added afterwards; for show it
    // adds nothing.
    for (int step = static_cast<int>(Step::show); step < static_cast<int>(operation); ++step) {
      templist.push_back(static_cast<Step>(step));
    }
  }
  templist.push_back(operation);
  // The implied steps go out first, with the same scene and unlock type as the reported one.
  // CheckToSendImageFunnel is called for all of them, whether or not they were reported before.
  for (Step step : templist) StatisticsHelper_New::CheckToSendImageFunnel(step, picID, className, scenes, unlockType);
}

// The controller.

Statisticser::~Statisticser() = default;

void Statisticser::OnInit() {
  // The day counts are cached before any handler is added, so an event sent from a handler already
  // carries them.
  StatisticsSender::InitBaseData();
  GameResponse::Common::onPayStart.Add(this, &Statisticser::OnPayStart);
  GameResponse::Common::OnPayFinish.Add(this, &Statisticser::OnPayFinish);
  GameResponse::Common::onDataInitFinish.Add(this, &Statisticser::OnDataInitFinish);
  UIBridge::onPictureItemClick.Add(this, &Statisticser::OnPictureItemClick);
  if (auto sdk = SDK::SDKManager::Instance()) sdk->onRecieveMsgFromFb.Add(this, &Statisticser::OnRecieveMsgFromFb);
  // A component already on the node is reused, since a second one would subscribe as well and
  // handle the same events twice.
  mStatisticsImageShow = GetNode().GetComponent<StatisticsImageShow>();
  if (!mStatisticsImageShow) mStatisticsImageShow = GetNode().AddComponent<StatisticsImageShow>();
  if (!mStatisticsAdShowRate) mStatisticsAdShowRate = std::make_unique<StatisticsAdShowRate>();
  if (!mStatisticsPurchasePage) mStatisticsPurchasePage = std::make_unique<StatisticsPurchasePage>();
}

void Statisticser::OnDestroy() {
  GameResponse::Common::onPayStart.RemoveAll(this);
  GameResponse::Common::OnPayFinish.RemoveAll(this);
  GameResponse::Common::onDataInitFinish.RemoveAll(this);
  UIBridge::onPictureItemClick.RemoveAll(this);
  // The manager is fetched without creating it, so that teardown does not bring up a new SDK
  // manager.
  if (auto sdk = SDK::SDKManager::InstanceNotAutoCreate()) sdk->onRecieveMsgFromFb.RemoveAll(this);
  EngineSingleton::OnDestroy();
}

// Both daily view types share one scene. No view type, as before the first tap, and a type without
// a case here both give none.
Scenes Statisticser::GetImageFunnerlScenes(std::optional<PicViewType> viewType) {
  if (!viewType) return Scenes::none;
  switch (*viewType) {
    case PicViewType::Gallery:
      return Scenes::gallery;
    case PicViewType::DailyCalendar:
    case PicViewType::Daily:
      return Scenes::daily;
    case PicViewType::MyPaint:
      return Scenes::my_painting;
    case PicViewType::Featured:
      return Scenes::feature;
    case PicViewType::Recommend:
      return Scenes::finish_recommend;
    case PicViewType::TidyAcitivity:
      return Scenes::kitty_apartment;
    default:
      return Scenes::none;
  }
}

void Statisticser::SendImageFunnelNormalEvent(const std::string& picID, Step operation, Scenes scenes) {
  // This gate holds for all steps sent through the controller, including those from the checkers:
  // while the component is missing or disabled they are dropped.
  if (!mStatisticsImageShow || !mStatisticsImageShow->Enabled()) return;
  mStatisticsImageShow->OnSendNormal(picID, operation, scenes);
}

void Statisticser::SendImageFunnelNormalEvent(const std::string& picID, Step operation,
                                              std::optional<PicViewType> viewType) {
  SendImageFunnelNormalEvent(picID, operation, GetImageFunnerlScenes(viewType));
}

void Statisticser::SendImageFunnelNormalEvent(const std::string& picID, Step operation) {
  // The remembered view type belongs to the last tap and is not matched against picID.
  SendImageFunnelNormalEvent(picID, operation, lastPictureTapViewType);
}

void Statisticser::SendAdShowRate(const std::string& name, StatisticsAdShowRate::ActionProValue actionProValue,
                                  StatisticsAdShowRate::ObjectProValue objectProValue,
                                  StatisticsAdShowRate::ScenesProValue scenesProValue) {
  if (mStatisticsAdShowRate)
    mStatisticsAdShowRate->SendAdShowRate(name, actionProValue, objectProValue, scenesProValue);
}

void Statisticser::OnPictureItemClick(const std::shared_ptr<PictureItemClickArgs>& args) {
  lastPictureTapViewType = args->viewType;
}

void Statisticser::OnPayStart(const std::shared_ptr<PayStartArgs>& args) {
  // The source is part of the product arguments, so without them no purchase step is sent and the
  // remembered source stays as it was.
  if (!args->productArgs || !mStatisticsPurchasePage) return;
  mStatisticsPurchasePage->SendPurchasePage(StatisticsHelper_New::ActPurchaseOperate::purchase, args->productId,
                                            args->productArgs->purchaseSource);
}

void Statisticser::OnPayFinish(const std::shared_ptr<PayFinishArgs>& args) {
  if (!mStatisticsPurchasePage) return;
  using Operate = StatisticsHelper_New::ActPurchaseOperate;
  // Any result other than Failed or Cancel is reported as success, so a new kind of failure needs
  // its own line here.
  Operate action = Operate::success;
  if (args->result == PayFinishArgs::PayResult::Failed) action = Operate::failed;
  if (args->result == PayFinishArgs::PayResult::Cancel) action = Operate::cancel;
  // The source given here only fills the parameter; SendPurchasePage puts the remembered one in
  // its place.
  mStatisticsPurchasePage->SendPurchasePage(action, args->productId, Source_Act_Purchase::other);
}

void Statisticser::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  if (GlobalData::isNewUser) StatisticsHelper::SendAddProperty_FirstOpenGame();
}

void Statisticser::OnRecieveMsgFromFb(const SDK::SDKFbReturnMsg& msg) {
  if (msg.EventID.empty() || msg.EventType.empty()) return;
  std::string type = msg.EventType;
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
  const char* scene = nullptr;
  if (type == "bonus_pic") scene = "link_in_bonus_pic";
  if (type == "picture") scene = "link_in_pic_detail";
  if (type == "featured") scene = "link_in_feature_detail";
  if (type == "reward") scene = "link_in_reward";
  // Types outside the four above send nothing.
  if (!scene) return;
  // Matching uses the lowered copy, but the event carries the type as received. Id 7 with type
  // Reward gives "c_Event_id=7&c_type=Reward" and the scene link_in_reward.
  StatisticsSender::Send("act_social_network", "link_in", "c_Event_id=" + msg.EventID + "&c_type=" + msg.EventType,
                         std::string(scene), {});
}

// The on-screen show of a list picture.

void StatisticsImageShowChecker_New::SetReferenceRect(ReferenceRect which, engine::Ref<engine::Node> rect) {
  // The slots are static, so one registration serves all checkers, and a later one for the same
  // slot replaces it.
  referenceRects[static_cast<size_t>(which)] = std::move(rect);
}

void StatisticsImageShowChecker_New::SetPicName(const std::string& pic) {
  picName = pic;
  // The load flag is cleared for the new picture, so OnPicLoadFinish must come after this call; a
  // result reported earlier is lost.
  isLoadPicFinish = false;
  RecheckRecord();
}

void StatisticsImageShowChecker_New::RecheckRecord() {
  // An empty name is treated as already recorded, which turns the checker off until a real name is
  // set.
  hasRecordShow = picName.empty() ||
                  StatisticsHelper_New::IsPicExistOperation(picName, StatisticsImageFunnelOperationNormalType::show);
  SetEnabled(!hasRecordShow);
}

void StatisticsImageShowChecker_New::SetWindowType(std::optional<PicViewType> type) {
  // The type is reset first, so an absent type or one without a case leaves none, and LateUpdate
  // then does no timing.
  viewType = StatisticsImageShowViewType::none;
  if (!type) return;
  switch (*type) {
    case PicViewType::Gallery:
      viewType = StatisticsImageShowViewType::gallery;
      break;
    case PicViewType::Daily:
      viewType = StatisticsImageShowViewType::daily;
      break;
    case PicViewType::MyPaint:
      viewType = StatisticsImageShowViewType::mypainting;
      break;
    case PicViewType::Recommend:
      viewType = StatisticsImageShowViewType::finish_recommend;
      break;
    default:
      break;
  }
}

StatisticsHelper_New::ImageFunnel_Scenes StatisticsImageShowChecker_New::GetFunnel_Scenes() const {
  switch (viewType) {
    case StatisticsImageShowViewType::gallery:
      return Scenes::gallery;
    case StatisticsImageShowViewType::daily:
      return Scenes::daily;
    case StatisticsImageShowViewType::mypainting:
      return Scenes::my_painting;
    case StatisticsImageShowViewType::finish_recommend:
      return Scenes::finish_recommend;
    default:
      return Scenes::none;
  }
}

// The test compares matching corners, so both rectangles must be upright and in the same corner
// order. Touching edges count as inside. With an area from (0,0) to (10,10), an item from (2,2) to
// (10,8) passes, and one whose top reaches 11 fails.
bool StatisticsImageShowChecker_New::IsInside(const Corners& area, const Corners& item) {
  return area[0].x <= item[0].x && area[0].y <= item[0].y && area[1].x <= item[1].x && area[1].y >= item[1].y &&
         area[2].x >= item[2].x && area[2].y >= item[2].y && area[3].x >= item[3].x && area[3].y <= item[3].y;
}

namespace {

/// The corners of a node's rectangle, as 2D points in the engine's order.
bool CornersOf(const engine::Ref<engine::Node>& node, StatisticsImageShowChecker_New::Corners& out) {
  if (!node) return false;
  const std::array<glm::vec3, 4> corners = node->WorldCorners();
  for (size_t i = 0; i < 4; ++i) out[i] = {corners[i].x, corners[i].y};
  return true;
}

}  // namespace

// The area lies between two reference rectangles, and the two flags choose which edge of each
// bounds it. For the gallery, a top bar from y 900 to 1000 and a bottom menu from y 0 to 100 leave
// an area from 100 to 900.
void StatisticsImageShowChecker_New::UpdateTargetCorners() {
  using R = ReferenceRect;
  R top = R::GalleryTopBar;
  R bottom = R::HomeBottomMenu;
  bool topFromTopEdge = false;    // The daily window and the viewport bound the area with their own top edge.
  bool bottomFromTopEdge = true;  // The bottom menu bounds it with its top edge, the panel with its bottom edge.
  switch (viewType) {
    case StatisticsImageShowViewType::gallery:
      break;
    case StatisticsImageShowViewType::daily:
      top = R::DailyWindow;
      topFromTopEdge = true;
      break;
    case StatisticsImageShowViewType::mypainting:
      top = R::MyPaintingTopPanel;
      break;
    case StatisticsImageShowViewType::finish_recommend:
      top = R::RecommendViewport;
      topFromTopEdge = true;
      bottom = R::RecommendPanel;
      bottomFromTopEdge = false;
      break;
    default:
      return;
  }
  // Both rectangles are read before the area is touched, so it is never half updated. Until both
  // have been found once, its corners are all zero and an item with any width or height fails the
  // test.
  if (!CornersOf(referenceRects[static_cast<size_t>(top)], mTempCorners1)) return;
  if (!CornersOf(referenceRects[static_cast<size_t>(bottom)], mTempCorners2)) return;
  // Corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  const glm::vec2 topLeft = topFromTopEdge ? mTempCorners1[1] : mTempCorners1[0];
  const glm::vec2 topRight = topFromTopEdge ? mTempCorners1[2] : mTempCorners1[3];
  const glm::vec2 bottomLeft = bottomFromTopEdge ? mTempCorners2[1] : mTempCorners2[0];
  const glm::vec2 bottomRight = bottomFromTopEdge ? mTempCorners2[2] : mTempCorners2[3];
  // The corners are put back in the order IsInside compares them in.
  mTargetCorners = {bottomLeft, topLeft, topRight, bottomRight};
}

void StatisticsImageShowChecker_New::LateUpdate() {
  if (!GetNode().ActiveInHierarchy() || picName.empty() || hasRecordShow) return;
  if (viewType == StatisticsImageShowViewType::none || !isLoadPicFinish) return;
  // The area is worked out anew in each timed frame, so it follows reference rectangles that move
  // or are registered late.
  UpdateTargetCorners();
  CornersOf(engine::Ref<engine::Node>(&GetNode()), mCorners);
  if (IsInside(mTargetCorners, mCorners)) {
    // Only frames spent wholly inside add up, and a single frame partly outside starts the count
    // again. At 60 frames a second the 2 seconds take about 120 frames in a row.
    mCurSumTime += engine::Time::DeltaTime();
  } else {
    mCurSumTime = 0;
  }
  if (mCurSumTime < mCheckStep) return;
  if (auto controller = Statisticser::InstanceNotAutoCreate()) {
    // The scene is that of the list this checker watches, not of the last tap, since a picture can
    // be shown without being tapped.
    controller->SendImageFunnelNormalEvent(picName, StatisticsImageFunnelOperationNormalType::show, GetFunnel_Scenes());
  }
  if (LiquidityStatisticsProxy* liquidity = FD::RunningProxy<LiquidityStatisticsProxy>::Get()) {
    // The liquidity record is separate from the funnel and is updated even when there is no
    // controller.
    liquidity->CheckPictureAction(LiquidityStatisticsProxy::Action_LiquidityPicRecord::show, picName);
  }
  mCurSumTime = 0;
  // The records are read again after the send. If the show is now recorded the checker turns
  // itself off; if not, it stays enabled and counts another 2 seconds from zero.
  RecheckRecord();
}

}  // namespace Tessary::Statistics
