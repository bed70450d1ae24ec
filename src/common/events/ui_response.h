#pragma once

#include <string>
#include <vector>

#include "common/events/ui_enums.h"

#include "common/events/args_event.h"
#include "common/events/foreign_types.h"

namespace Tessary {

struct ApplicationQuiteBtnClickArgs;
struct BannerRewardButtonClickArgs;
struct BottomMenuDoubleClickArgs;
struct ClickBackMenueArgs;
struct ClickBottomMenueArgs;
struct ClickColorBlockArgs;
struct ClickColorBlock_OrginArgs;
struct ClickDeleteMyPaintArgs;
struct ClickEnterGameArgs;
struct ClickFbActivityItemArgs;
struct ClickFinshBtnArgs;
struct ClickHelpGameArgs;
struct ClickMenueArgs;
struct ClickRePaintArgs;
struct ClickResetEventArgs;
struct ClickRetryBtnArgs;
struct DailyTimeUpArgs;
struct DetailViewShowArgs;
struct DragEndChangePanelArgs;
struct EnterGameByRecoveryArgs;
struct HaveDiffenerceActivityArgs;
struct HaveDiffenerceDailyPicArgs;
struct JumpToMenuSeletcdViewArgs;
struct LikeViewClickQuitArgs;
struct MusicChangedArgs;
struct PaintHighlightTextureSelectArgs;
struct PurchaseItemArgs;
struct RecoverPurchaseItemArgs;
struct RefreshViewDataArgs;
struct RemoveMarkArgs;
struct ShareRecordPlayBackArgs;
struct StoryBookItemCollectedClickArgs;

/// The player's actions on screens, and a little UI state that several screens share.
/// Payloads: common/events/payloads/ui_response_args.h.
class UIResponse {
 public:
  /// Nothing in the game raises it.
  static inline ArgsEvent<ClickColorBlock_OrginArgs> onClickColorBlock_Orgin;
  static inline ArgsEvent<ClickMenueArgs> onClickMenue;
  /// Nothing in the game raises it.
  static inline engine::Event<int> onClickTopScrollView;
  /// Nothing in the game raises it.
  static inline ArgsEvent<RefreshViewDataArgs> onRefreshViewData;
  static inline ArgsEvent<ClickBottomMenueArgs> onClickBottomMenue;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ClickRetryBtnArgs> onClickRetryBtn;
  /// Nothing in the game raises it.
  static inline engine::Event<> OnActivityLoadFinish;
  /// Nothing in the game raises it.
  static inline ArgsEvent<HaveDiffenerceActivityArgs> isHaveDiffenerceActivity;
  /// Nothing in the game raises it.
  static inline ArgsEvent<HaveDiffenerceDailyPicArgs> isHaveDiffenerceDailyPic;
  /// Nothing in the game raises it.
  static inline ArgsEvent<LikeViewClickQuitArgs> onLikeViewClickQuit;
  static inline ArgsEvent<BottomMenuDoubleClickArgs> onBottomMenuDoubleClick;
  /// Nothing in the game raises it.
  static inline ArgsEvent<JumpToMenuSeletcdViewArgs> JumpToMenuSeletcdView;
  /// Nothing in the game raises it.
  static inline ArgsEvent<DailyTimeUpArgs> OnDailyTimeUp;
  /// Nothing in the game raises it.
  static inline ArgsEvent<BannerRewardButtonClickArgs> onBannerRewardButtonClick;
  static inline ArgsEvent<DragEndChangePanelArgs> onDragEndChangePanel;
  static inline ArgsEvent<ClickColorBlockArgs> onClickColorBlock;
  static inline ArgsEvent<ClickEnterGameArgs> onClickEnterGame;
  static inline ArgsEvent<ClickHelpGameArgs> onClickHelpGame;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ClickFinshBtnArgs> onClickFinshBtn;
  static inline ArgsEvent<ClickResetEventArgs> onClickResetEvent;
  /// Nothing in the game raises it.
  static inline ArgsEvent<DetailViewShowArgs> onDetailViewShow;
  /// Nothing in the game raises it.
  static inline ArgsEvent<PurchaseItemArgs> onPurchaseItem;
  static inline ArgsEvent<RecoverPurchaseItemArgs> onRecoverPurchaseItem;
  static inline ArgsEvent<RemoveMarkArgs> onRemoveMarkEvent;
  /// Nothing in the game raises it.
  static inline ArgsEvent<EnterGameByRecoveryArgs> onEnterGameByRecovery;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ShareRecordPlayBackArgs> onShareRecordPlayBack;
  /// Nothing in the game raises it.
  static inline ArgsEvent<StoryBookItemCollectedClickArgs> onStoryBookItemCollectedClick;
  static inline ArgsEvent<ApplicationQuiteBtnClickArgs> onApplicationQuitBtnClick;
  static inline engine::Event<const std::string&, PicViewType> onImageButtonClicked;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ClickBackMenueArgs> onClickBackMenue;
  static inline ArgsEvent<ClickRePaintArgs> onClickRePaint;
  static inline ArgsEvent<ClickDeleteMyPaintArgs> onClickDeleteMyPaint;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ClickFbActivityItemArgs> OnClickFbActivityItem;
  /// Nothing in the game raises it.
  static inline ArgsEvent<PaintHighlightTextureSelectArgs> onPaintHighlightTextureSelect;
  static inline ArgsEvent<MusicChangedArgs> onMusicChange;

  /// Pictures the player clicked, kept as JSON under the preference "RecordPicName" at every save check point.
  static inline std::vector<std::string> ClickedPicNameLists;
  /// The bottom-menu tab last released.
  static inline BottomMainMenuType bottomMainMenuType = BottomMainMenuType::Gallery;

  UIResponse() = delete;
};

}  // namespace Tessary
