/*
 * Declares one static event per request or notice, so a sender and a hearer can meet through the
 * class name without knowing each other. Payload types are only forward-declared here, which keeps
 * this header light for code that merely names an event. Code that builds a payload or reads its
 * fields also needs the payload header. The members are static inline, so the whole program shares
 * a single object for each event and no source file has to define them.
 */
#pragma once

#include "common/events/args_event.h"

namespace Tessary {

// These names must match the payload header letter for letter, odd spellings included. A mismatch
// here would still compile as a new, never-defined struct, and the error would show up only where
// the payload is used.
struct AccountExitArgs;
struct AccountLogoutFinishArgs;
struct AcitivityFlipBgmStatusChangedArgs;
struct CallAllPanelRefreshArgs;
struct CallPaintViewPlayAniArgs;
struct CallPaintViewRefreshPropCountArgs;
struct ChangePaintedTagArgs;
struct ChangePanelEndArgs;
struct ChangePanelStartArgs;
struct ClearCacheArgs;
struct DailyHintsGetArgs;
struct DeletePictureArgs;
struct DeletePictureGroupArgs;
struct DetailViewBtnClickArgs;
struct EnterDeepLinkPicArgs;
struct EnterGameViewArgs;
struct FeatureAndEventRedPointStatusChangedArgs;
struct FeatureThemeDetailViewAfterShowArgs;
struct FeatureThemeDetailViewHandHideArgs;
struct FeatureThemeListViewAfterShowArgs;
struct FeatureThemeListViewHandHideArgs;
struct FinishWatchVideoToEnterPicArgs;
struct FinishedQuestionnaireArgs;
struct JigsawFinishViewExitArgs;
struct LoadPaintPictureFinishedArgs;
struct LoadingViewExitArgs;
struct LongPressGuidePicChangedArgs;
struct PaintFinishViewExitArgs;
struct PaintHighlightTextureIndexSelectArgs;
struct PaintViewAfterShowArgs;
struct PaintViewExitArgs;
struct PictureItemClickArgs;
struct PopRewardCloseArgs;
struct ReadyReleaseUnuseAssetArgs;
struct ReadyWatchVideoToEnterPicArgs;
struct RequestExitLoadingViewArgs;
struct RequestPageChangeArgs;
struct RequestPurchaseProductArgs;
struct RequestScrollToEventViewArgs;
struct RequestUpdateConfigArgs;
struct SettingValueChangedArgs;
struct UseBucketArgs;
struct UserClaimedReward_FlipCardArgs;

/// Requests and notices between the screens and the navigation logic.
/// Payloads: common/events/payloads/ui_bridge_args.h.
class UIBridge {
 public:
  // Start and end are separate events with separate payload types, so a hearer that needs both has
  // to subscribe twice.
  static inline ArgsEvent<ChangePanelStartArgs> onChangePanelStart;
  static inline ArgsEvent<ChangePanelEndArgs> onChangePanelEnd;
  static inline ArgsEvent<PaintViewAfterShowArgs> onPaintViewAfterShow;
  /// `onAfterPaintViewExit` follows with the same payload.
  static inline ArgsEvent<PaintViewExitArgs> onBeforePaintViewExit;
  /// Raised after `onBeforePaintViewExit`, with the same payload.
  static inline ArgsEvent<PaintViewExitArgs> onAfterPaintViewExit;
  /// `onAfterPaintFinishViewExit` follows with the same payload.
  static inline ArgsEvent<PaintFinishViewExitArgs> onBeforePaintFinishViewExit;
  /// Raised after `onBeforePaintFinishViewExit`, with the same payload.
  static inline ArgsEvent<PaintFinishViewExitArgs> onAfterPaintFinishViewExit;
  // Has no "before" counterpart here, unlike the two exit pairs above, so there is no earlier
  // event to hook work onto.
  static inline ArgsEvent<JigsawFinishViewExitArgs> onAfterJigsawFinishViewExit;
  static inline ArgsEvent<SettingValueChangedArgs> onSettingValueChanged;
  // Distinct from `UIResponse::onImageButtonClicked`, which passes a string and a `PicViewType`
  // directly instead of a payload struct.
  static inline ArgsEvent<PictureItemClickArgs> onPictureItemClick;
  static inline ArgsEvent<LoadPaintPictureFinishedArgs> onLoadPaintPictureFinished;
  static inline ArgsEvent<RequestExitLoadingViewArgs> onRequestExitLoadingView;
  static inline ArgsEvent<LoadingViewExitArgs> onLoadingViewExit;
  static inline ArgsEvent<DetailViewBtnClickArgs> onDetailViewBtnClick;
  // Covers the single-picture payload; `onAfterDeletePictureGroup` is a separate event with its
  // own payload, so hearing one does not bring in the other.
  static inline ArgsEvent<DeletePictureArgs> onAfterDeletePicture;
  /// Nothing in the game raises it.
  static inline ArgsEvent<FeatureThemeListViewHandHideArgs> onFeatureThemeListViewHandHide;
  /// Nothing in the game raises it.
  static inline ArgsEvent<FeatureThemeListViewAfterShowArgs> onFeatureThemeListViewAfterShow;
  static inline ArgsEvent<FeatureThemeDetailViewHandHideArgs> onFeatureThemeDetailViewHandHide;
  static inline ArgsEvent<FeatureThemeDetailViewAfterShowArgs> onFeatureThemeDetailViewAfterShow;
  /// Nothing in the game raises it.
  static inline ArgsEvent<DailyHintsGetArgs> onDailyHintsGet;
  /// Nothing in the game raises it.
  static inline ArgsEvent<RequestUpdateConfigArgs> onRequestUpdateConfig;
  /// Nothing in the game raises it.
  static inline ArgsEvent<EnterDeepLinkPicArgs> onEnterDeepLinkPicArgs;
  // Carries its own payload type, not the `PurchaseItemArgs` of `UIResponse::onPurchaseItem`, so
  // the two are not interchangeable.
  static inline ArgsEvent<RequestPurchaseProductArgs> onRequestPurchaseProduct;
  /// Nothing in the game raises it.
  static inline ArgsEvent<PopRewardCloseArgs> onPopRewardClose;
  static inline ArgsEvent<UseBucketArgs> onUseBucket;
  // Not the same event as `UIResponse::onPaintHighlightTextureSelect`, whose payload holds a
  // texture name and a colour.
  static inline ArgsEvent<PaintHighlightTextureIndexSelectArgs> onPaintHighlightTextureIndexSelect;
  static inline ArgsEvent<ClearCacheArgs> onClearCache;
  static inline ArgsEvent<EnterGameViewArgs> onEnterGameView;
  static inline ArgsEvent<DeletePictureGroupArgs> onAfterDeletePictureGroup;
  // This and `onFinishWatchVideoToEnterPic` are independent events with different payloads;
  // nothing in this class ties a finish to an earlier ready.
  static inline ArgsEvent<ReadyWatchVideoToEnterPicArgs> onReadyWatchVideoToEnterPic;
  static inline ArgsEvent<FinishWatchVideoToEnterPicArgs> onFinishWatchVideoToEnterPic;
  static inline ArgsEvent<CallPaintViewRefreshPropCountArgs> onCallPaintViewRefreshPropCount;
  /// Nothing in the game raises it.
  static inline ArgsEvent<CallPaintViewPlayAniArgs> onCallPaintViewPlayAni;
  // `CallAllPanelRefreshType` lists the reasons for this request; a new reason belongs in that
  // enum.
  static inline ArgsEvent<CallAllPanelRefreshArgs> onCallAllPanelRefresh;
  static inline ArgsEvent<FinishedQuestionnaireArgs> onFinishedQuestionnaire;
  static inline ArgsEvent<ChangePaintedTagArgs> onChangePaintedTag;
  // The one event here without a payload: hearers take no arguments, and adding data later would
  // change the signature of every handler.
  static inline engine::Event<> onFinishAchievementAnimation;
  static inline ArgsEvent<LongPressGuidePicChangedArgs> onLongPressGuidePicChanged;
  static inline ArgsEvent<ReadyReleaseUnuseAssetArgs> onReadyReleaseUnuseAsset;
  static inline ArgsEvent<AccountLogoutFinishArgs> onAccountLogoutFinish;
  static inline ArgsEvent<AccountExitArgs> onAccountExit;
  static inline ArgsEvent<RequestPageChangeArgs> onRequestPageChange;
  static inline ArgsEvent<FeatureAndEventRedPointStatusChangedArgs> onFeatureAndEventRedPointStatusChanged;
  static inline ArgsEvent<RequestScrollToEventViewArgs> onRequestScrollToEventView;
  // The spelling "Acitivity" is part of the identifier in both the event and its payload, so a
  // rename has to change both together with their users.
  static inline ArgsEvent<AcitivityFlipBgmStatusChangedArgs> onAcitivityFlipBgmStatusChanged;
  static inline ArgsEvent<UserClaimedReward_FlipCardArgs> onUserClaimedReward_FlipCard;

  // The class is only a namespace for static events; deleting the constructor stops anyone from
  // creating an instance.
  UIBridge() = delete;
};

}  // namespace Tessary
