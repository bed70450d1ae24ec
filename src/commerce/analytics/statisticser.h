#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/ui_enums.h"
#include "framework/singleton/engine_singleton.h"
#include "platform/sdk/sdk_records.h"

namespace Tessary {
struct DataInitFinishArgs;
struct FinishAllPaintArgs;
struct LoadPaintPictureFinishedArgs;
struct PaintRoomArgs;
struct PayFinishArgs;
struct PayStartArgs;
struct PictureItemClickArgs;
}  // namespace Tessary

namespace Tessary::Statistics {

/// The ad show rate: asked for, shown, rewarded ("ad_show_rate", older form).
class StatisticsAdShowRate {
 public:
  static constexpr const char* EventName = "ad_show_rate";
  VEYRIN_WIRE_ENUM_MEMBER(ActionProValue, try_to_show, show, show_success)
  VEYRIN_WIRE_ENUM_MEMBER(ObjectProValue, reward, inter)
  VEYRIN_WIRE_ENUM_MEMBER(ScenesProValue, enter_color_pic, click_hint, click_bucket, hint_pop, click_watermark,
                          enter_pic, quit_pic, finish_color, backfront_switch, activity_hint, activity_key,
                          activity_pic, activity_objects, warm_boot)

  void SendAdShowRate(const std::string& name, ActionProValue action, ObjectProValue object,
                      ScenesProValue scenes) const;
};

/// The purchase steps, each carrying the source of the purchase in progress.
class StatisticsPurchasePage {
 public:
  void SendPurchasePage(StatisticsHelper_New::ActPurchaseOperate action, const std::string& productId,
                        Source_Act_Purchase source);
  void RecordPurchaseInfo(Source_Act_Purchase source) { mCurSource = source; }

 private:
  Source_Act_Purchase mCurSource = Source_Act_Purchase::click_store_entrance;
};

/// The picture funnel: how far the player goes with each picture, each step once per picture for good.
class StatisticsImageShow final : public engine::Component {
 public:
  using Step = StatisticsImageFunnelOperationNormalType;
  void OnSendNormal(const std::string& picID, Step operation, StatisticsHelper_New::ImageFunnel_Scenes scenes);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLoadPaintPictureFinished(const std::shared_ptr<LoadPaintPictureFinishedArgs>& args);
  void OnImageButtonClicked(const std::string& picName, PicViewType viewType);
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);

  std::vector<Step> templist;
};

/// The statistics controller: the picture funnel, the ad show rate, the purchase steps and links into the app.
///
///   if (auto statistics = Statisticser::Instance())
///     statistics->SendAdShowRate(picName, StatisticsAdShowRate::ActionProValue::try_to_show,
///                                StatisticsAdShowRate::ObjectProValue::reward,
///                                StatisticsAdShowRate::ScenesProValue::click_hint);
class Statisticser final : public Game::EngineSingleton<Statisticser> {
 public:
  using ImageFunnel_Scenes = StatisticsHelper_New::ImageFunnel_Scenes;
  using Step = StatisticsImageFunnelOperationNormalType;

  ~Statisticser() override;

  void SendImageFunnelNormalEvent(const std::string& picID, Step operation, ImageFunnel_Scenes scenes);
  void SendImageFunnelNormalEvent(const std::string& picID, Step operation, std::optional<PicViewType> viewType);
  /// With the view type of the picture tap remembered by the navigation.
  void SendImageFunnelNormalEvent(const std::string& picID, Step operation);
  static ImageFunnel_Scenes GetImageFunnerlScenes(std::optional<PicViewType> viewType);
  void SendAdShowRate(const std::string& name, StatisticsAdShowRate::ActionProValue actionProValue,
                      StatisticsAdShowRate::ObjectProValue objectProValue,
                      StatisticsAdShowRate::ScenesProValue scenesProValue);

  /// The list of the player's last picture tap, none before the first.
  std::optional<PicViewType> LastPictureTapViewType() const { return lastPictureTapViewType; }

  StatisticsPurchasePage* purchasePage() { return mStatisticsPurchasePage.get(); }

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  void OnPayStart(const std::shared_ptr<PayStartArgs>& args);
  void OnPayFinish(const std::shared_ptr<PayFinishArgs>& args);
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnRecieveMsgFromFb(const SDK::SDKFbReturnMsg& msg);
  void OnPictureItemClick(const std::shared_ptr<PictureItemClickArgs>& args);

  std::optional<PicViewType> lastPictureTapViewType;

  engine::Ref<StatisticsImageShow> mStatisticsImageShow;
  std::unique_ptr<StatisticsAdShowRate> mStatisticsAdShowRate;
  std::unique_ptr<StatisticsPurchasePage> mStatisticsPurchasePage;
};

/// Watches one picture of a list and reports its first on-screen show: 2 s wholly inside the list's visible area.
class StatisticsImageShowChecker_New final : public engine::Component {
 public:
  /// The rectangles that bound the lists' visible areas; each window registers its own.
  enum class ReferenceRect {
    GalleryTopBar,
    HomeBottomMenu,
    DailyWindow,
    MyPaintingTopPanel,
    RecommendViewport,
    RecommendPanel,
    Count
  };
  static void SetReferenceRect(ReferenceRect which, engine::Ref<engine::Node> rect);

  VEYRIN_WIRE_ENUM_MEMBER(StatisticsImageShowViewType, none, gallery, daily, mypainting, finish_recommend)
  static constexpr float mCheckStep = 2.0f;
  /// The four corners in the engine's order: bottom-left, top-left, top-right, bottom-right.
  using Corners = std::array<glm::vec2, 4>;

  void SetPicName(const std::string& pic);
  void SetWindowType(std::optional<PicViewType> type);
  void OnPicLoadFinish(bool res) { isLoadPicFinish = res; }
  StatisticsHelper_New::ImageFunnel_Scenes GetFunnel_Scenes() const;

  /// Whether `item` lies wholly inside `area`, corner by corner.
  static bool IsInside(const Corners& area, const Corners& item);
  /// The time the item has been wholly visible without a break.
  float CurSumTime() const { return mCurSumTime; }

 protected:
  void LateUpdate() override;

 private:
  void RecheckRecord();
  /// Fills the visible area from the view type's reference rectangles; keeps the last one when they are missing.
  void UpdateTargetCorners();

  std::string picName;
  StatisticsImageShowViewType viewType = StatisticsImageShowViewType::none;
  bool isLoadPicFinish = false;
  bool hasRecordShow = false;
  float mCurSumTime = 0;
  static inline std::array<engine::Ref<engine::Node>, static_cast<size_t>(ReferenceRect::Count)> referenceRects;
  Corners mCorners{};
  Corners mTargetCorners{};
  Corners mTempCorners1{};
  Corners mTempCorners2{};
};

}  // namespace Tessary::Statistics

namespace Tessary {
using Statistics::StatisticsAdShowRate;
using Statistics::Statisticser;
using Statistics::StatisticsImageShowChecker_New;
}  // namespace Tessary
