#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "common/events/foreign_types.h"
#include "common/events/ui_enums.h"
#include "engine/core/object.h"

namespace Tessary {

/// The purchase source "other", which a purchase request reports unless its sender says otherwise.
inline constexpr Source_Act_Purchase kPurchaseSourceOther = static_cast<Source_Act_Purchase>(6);

// The payloads of UIBridge.

struct ChangePanelStartArgs {
  GameMainPanelType lastMenuType{};
  GameMainPanelType curMenuType{};
  int lastShowingIndex = 0;
  int curShowingIndex = 0;
};

struct ChangePanelEndArgs {
  GameMainPanelType lastMenuType{};
  GameMainPanelType curMenuType{};
  int lastShowingIndex = 0;
  int curShowingIndex = 0;
};

struct PaintViewAfterShowArgs {};

struct PaintViewExitArgs {
  enum class ExitReason { ClickBack = 0, ClickNext = 1, PaintFinish = 2 };
  ExitReason exitReason{};
  std::string picName;
  bool isWallPaper = false;  ///< The picture has the wallpaper aspect.
};

struct PaintFinishViewExitArgs {
  enum class ExitReason { ClickExit = 0, ClickRecommendExit = 1, ClickRecommendPic = 2, JigsawContinClick = 3 };
  ExitReason exitReason{};
  std::string picName;                ///< The finished picture, or the recommended picture chosen.
  engine::Ref<engine::Node> picRect;  ///< Used to animate it back into the library.
  bool isWallPaper = false;
};

struct JigsawFinishViewExitArgs {
  std::string picName;
  bool isFromPaintFinish = false;  ///< The jigsaw page was opened by finishing a picture rather than from the library.
};

struct SettingValueChangedArgs {
  enum class SettingType {
    hideColored = 0,
    hideFinishedColorBlock = 1,
    switchColor = 2,
    shake = 3,
    thumbnail = 4,
    activityevent = 5,
    sound = 6,
    fillAnimation = 7,
    highlightFlash = 8
  };
  SettingType settingType{};
  bool switchStatus = false;  ///< The new switch position.
};

struct PictureItemClickArgs {
  std::string picName;  ///< Picture name id.
  PicTypeInUI picTypeInUI{};
  engine::Ref<engine::Component>
      IPictureWindow;                           ///< The window that shows the item; it implements IPictureWindowAgent.
  PicViewType viewType = PicViewType::Gallery;  ///< Where the item was clicked.
  std::string galleryName;                      ///< The category name.
  std::function<void()> beforeEnterAction;      ///< Run just before the picture is entered.
  int flipActivityID = -1;                      ///< The flip-card activity of the picture.

  bool IsTidyActivityPic() const { return viewType == PicViewType::TidyAcitivity; }
};

struct LoadPaintPictureFinishedArgs {
  std::string picName;
  std::shared_ptr<IPaintRuntimeData> runtimeData;
  bool isDetectedBlackTexture = false;
};

struct RequestExitLoadingViewArgs {
  std::string picName;
  std::function<void(bool)> onResultReply;  ///< The hearer's answer whether the loading view may close.
};

struct LoadingViewExitArgs {
  enum class ExitReason { ClickBack = 0, LoadingFinish = 1, LoadingFailed = 2 };
  ExitReason exitReason = ExitReason::LoadingFinish;
};

struct DetailViewBtnClickArgs {
  DetailBtnType btnType{};
  DetailViewType viewType{};  ///< The page that sent it.
  std::string picName;
  std::string groupId;  ///< The jigsaw group.
  WaterMarkType m_waterType{};
  std::function<void()> onFinish;  ///< Called when the action is done.
  engine::Ref<engine::Node> waterMark;
};

struct DeletePictureArgs {
  std::string picName;
};

struct FeatureThemeListViewHandHideArgs {};

struct FeatureThemeListViewAfterShowArgs {};

struct FeatureThemeDetailViewHandHideArgs {};

struct FeatureThemeDetailViewAfterShowArgs {};

struct DailyHintsGetArgs {
  int before = 0;
  int after = 0;
};

struct RequestUpdateConfigArgs {
  std::function<void(bool)> confirmHandler;
};

struct EnterDeepLinkPicArgs {
  std::string picName;
};

struct RequestPurchaseProductArgs {
  std::string productId;  ///< Store product id.
  bool isDiscount = false;
  ProductName productName{};
  Source_Act_Purchase purchaseSource = kPurchaseSourceOther;
  std::function<void()> onPaySuccessHandler;  ///< Run after a successful payment.
};

struct PopRewardCloseArgs {
  bool isClickClose = false;
};

struct UseBucketArgs {
  int groupId = 0;                        ///< Colour group to fill.
  glm::vec3 position_item{0};             ///< The palette item.
  glm::vec3 position_bucket{0};           ///< The bucket button.
  std::function<void(bool)> onUseResult;  ///< Whether the bucket was used.
};

struct PaintHighlightTextureIndexSelectArgs {
  int index = 0;
};

struct ClearCacheArgs {};

struct EnterGameViewArgs {
  bool isMainView = false;
};

struct DeletePictureGroupArgs {
  std::string groupId;
  PictureGroupType groupType{};
};

struct ReadyWatchVideoToEnterPicArgs {
  std::string picName;
};

struct FinishWatchVideoToEnterPicArgs {
  std::string picName;
  bool isWatchVideoSuccess = false;
};

struct CallPaintViewRefreshPropCountArgs {};

struct CallPaintViewPlayAniArgs {
  bool m_isBucketChange = false;
  int m_bucketOldCount = 0;
  int m_bucketNewCount = 0;
  bool m_isHintChange = false;
  int m_hintOldCount = 0;
  int m_hintNewCount = 0;
};

struct CallAllPanelRefreshArgs {
  CallAllPanelRefreshType m_refreshType{};
};

struct FinishedQuestionnaireArgs {};

struct ChangePaintedTagArgs {};

struct LongPressGuidePicChangedArgs {};

struct ReadyReleaseUnuseAssetArgs {};

struct AccountLogoutFinishArgs {
  bool success = false;
};

struct AccountExitArgs {};

struct RequestPageChangeArgs {
  GameMainPanelType type{};  ///< The home tab to show.
};

struct FeatureAndEventRedPointStatusChangedArgs {
  RedPointType type{};
  bool showRedPoint = false;
};

struct RequestScrollToEventViewArgs {};

struct AcitivityFlipBgmStatusChangedArgs {
  bool status = false;  ///< The flip-card activity's music switch.
};

struct UserClaimedReward_FlipCardArgs {
  int activityId = 0;
};

}  // namespace Tessary
