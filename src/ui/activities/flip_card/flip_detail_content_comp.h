#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/flip_card/flip_card_activity_data.h"
#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"
#include "ui/home/shell/i_picture_window_agent.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Label;
class Node;
class ScrollRect;
class Texture;
}  // namespace engine

namespace Tessary {
struct MyPictureSyncFinishArgs;
struct PicDataRecoveredArgs;
struct UserClaimedReward_FlipCardArgs;
}  // namespace Tessary

namespace Tessary::UI {

class FlipGetRewardViewComp;
class FlipPicItemComp;
class FlipRewardBtn;
class FlipRewardComp;
class FlipSoundBtn;
class FlipTaskListComp;
class FlipViewComp;
class GuideAniCtrl;
class LocalizationAgent;

/// The board of one flip-card activity: title, cards, reward button, and the task list or the reward picture. It
/// is a resource of the activity's package, made inside the board window.
class FlipDetailContentComp final : public Game::UI::BaseUIComponent, public IPictureWindowAgent {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> GetPictureRectTransform(const std::string& picName) override;
  PicViewType GetPicViewType() const override { return PicViewType::FlipActivity; }
  engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string&) override { return {}; }
  /// False exactly while the reward waits to be claimed.
  bool CanGetPictureRectTransform() const;

  void ShowWithData(FlipCardActivityData* data);
  void WindowBeforShow();
  void WindowAfterShow();
  /// The board may close: nothing animates and neither view is open.
  bool CheckOnWindowClose() const;
  void CheckToPlayGuideAni();
  void CheckToGetRewardPic();
  /// The grid's height for this many cards.
  float CalePicListHeight(int count) const;

  std::function<void()> CloseBtnHandle;
  /// The activity shown, or null once it is gone.
  FlipCardActivityData* ActivityData() const;
  // By id: the record lies in a list that grows and is reloaded, so it is looked up each time.
  std::optional<int> activityId;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterHide() override;
  void OnRelease() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void RefreshTop();
  void RefreshRewardBtn();
  void RefreshListData();
  void RefreshBottom();
  void RecycleAll();
  engine::Ref<FlipPicItemComp> TakeCard();
  void PrepareGuideAni();
  void PlayAllCardLight();
  bool RewardPending() const;
  void OnPicItemClick(int index, const FlipCardActivityPicData& card);
  void onPicClick(const std::string& picName);
  void OnUserClaimedReward(const std::shared_ptr<UserClaimedReward_FlipCardArgs>& args);
  void OnMyPictureSyncFinish(const std::shared_ptr<MyPictureSyncFinishArgs>& args);
  void OnPicDataRecovered(const std::shared_ptr<PicDataRecoveredArgs>& args);
  void RefreshPictures();

  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Node> listContent;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<FlipSoundBtn> soundBtnComp;
  engine::Ref<FlipRewardBtn> rewardBtnComp;
  engine::Ref<LocalizationAgent> title;
  engine::Ref<LocalizationAgent> des;
  engine::Ref<engine::Node> picListPanel;
  engine::Ref<GuideAniCtrl> guideAniCtrl;
  float picListPanel_Origin = 0;
  engine::Ref<engine::GridLayoutGroup> picListContent;
  engine::Ref<FlipPicItemComp> cardTemplate;
  engine::Ref<engine::Node> taskListPanel;
  engine::Ref<FlipTaskListComp> taskListComp;
  engine::Ref<engine::Node> rewardInfoPanel;
  engine::Ref<FlipRewardComp> flipRewardComp;
  engine::Ref<FlipViewComp> flipViewComp;
  engine::Ref<FlipGetRewardViewComp> getRewardViewComp;
  std::vector<engine::Ref<engine::Texture>> textures;

  std::vector<engine::Ref<FlipPicItemComp>> picListItems;
  std::vector<engine::Ref<FlipPicItemComp>> cacheList;
  bool m_NeedGuideAni = false;
  std::optional<engine::Sequence> GuideAni_Seq;
  bool m_guideMaskOpen = false;
  bool m_subscribed = false;
};

}  // namespace Tessary::UI
