#pragma once

#include <any>
#include <functional>
#include <string>

#include "common/events/foreign_types.h"
#include "common/events/ui_enums.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace Tessary {

/// The product type that a purchase item reports unless its sender says otherwise: unlimited hints.
inline constexpr ProductType kProductTypeUnlimitedhints = static_cast<ProductType>(1);

// The payloads of UIResponse. The field names groudId, munueIndex and isFinsh, and the bool type of
// ClickBackMenueArgs::picName, are as the hearers know them.

struct ClickColorBlockArgs {
  enum class TriggerType { Manual = 0, FirstAutoSelected = 1, AutoSelected = 2 };
  bool isRepeat = false;  ///< The colour was already selected.
  int groupId = 0;        ///< The colour group.
  TriggerType triggerType{};
};

struct ClickColorBlock_OrginArgs {
  int groudId = 0;
  bool isRefreshItemPos = false;
  bool isInit = false;
  ClickColorBlockArgs::TriggerType triggerType{};
};

struct ClickMenueArgs {
  std::string msg;
  int classId = 0;  ///< The category scrolled to.
};

struct RefreshViewDataArgs {
  RefreshViewName refreshViewName{};
};

struct ClickBottomMenueArgs {
  int munueIndex = 0;
  BottomMainMenuType bottomMainMenue{};
};

struct ClickRetryBtnArgs {
  ClickRetryBtnName clickRetryBtnName{};
};

struct HaveDiffenerceActivityArgs {
  bool isHave = false;
};

struct HaveDiffenerceDailyPicArgs {
  bool isHave = false;
};

struct LikeViewClickQuitArgs {};

struct BottomMenuDoubleClickArgs {
  BottomMainMenuType menuType{};
};

struct JumpToMenuSeletcdViewArgs {
  BottomMainMenuType type{};
  std::string m_storyName;
};

struct DailyTimeUpArgs {};

struct BannerRewardButtonClickArgs {};

struct DragEndChangePanelArgs {
  int m_targetPanelIndex = 0;
  int classId = 0;
};

struct ClickEnterGameArgs {
  std::string nameId;  ///< Picture to enter.
  bool isTopBanner = false;
  DetailView_ClickBtn_Type detailView_ClickBtn_Type = DetailView_ClickBtn_Type::No;
  bool isVideoUnlockPic = false;  ///< The picture was unlocked by a video.
  bool isStory = false;
};

struct ClickHelpGameArgs {
  struct HintFinishArgs {
    bool success = false;  ///< The hint was shown.
  };
  int groupId = 0;  ///< The selected colour group.
  std::function<void(bool)> onPlayVideo;
  std::function<void(const HintFinishArgs&)> onHintFinish;
};

struct ClickFinshBtnArgs {
  std::string picNameID;
  ClickFinshBtnName clickFinshBtnName{};
};

struct ClickResetEventArgs {};

struct DetailViewShowArgs {
  std::string picName;
  bool isTopBanner = false;
  std::string topBannerTitle;
};

struct PurchaseItemArgs {
  ProductType productType = kProductTypeUnlimitedhints;
  std::any userData;
  bool isDoubleReward = false;
  bool isDiscount = false;
  std::string discountName;
  std::function<void()> onPaySuccessHandler;
};

struct RecoverPurchaseItemArgs {};

struct RemoveMarkArgs {
  enum class RemoveMarktype { picture = 0, jigsaw = 1 };
  RemoveMarktype type{};
  std::string picName;
  std::string jigsawId;
};

struct EnterGameByRecoveryArgs {
  std::string picName;
};

struct ShareRecordPlayBackArgs {
  engine::Ref<engine::Texture> tex;
  std::string picName;
};

struct StoryBookItemCollectedClickArgs {};

struct ApplicationQuiteBtnClickArgs {};

struct ClickBackMenueArgs {
  bool isFinsh = false;
  bool picName = false;
};

struct ClickRePaintArgs {
  bool isInGame = false;  ///< Asked from inside the painting screen.
  std::string nameId;
};

struct ClickDeleteMyPaintArgs {
  std::string picName;
};

struct ClickFbActivityItemArgs {
  std::string eventId;
};

struct PaintHighlightTextureSelectArgs {
  std::string paintHighlightTextureName;
  engine::Color paintHighlightTextureColor;
};

struct MusicChangedArgs {
  int choosingMusicIndex = 0;    ///< Index of the chosen background music.
  bool isGameMusicMute = false;  ///< Music switched off.
};

}  // namespace Tessary
