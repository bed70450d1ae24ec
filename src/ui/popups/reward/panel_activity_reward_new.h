#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Graphic;
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
class TempData_FacebookPicConfig;
struct FinishLoadFacebookPicConfigArgs;
struct MultiPropCountChangedArgs;
enum class NetLoadResponseType : int;
}  // namespace Tessary

namespace Tessary::UI {

class ActivityRewardPictureComp;
class DeepLinkRewardItem;

/// The page of a deep-link event: it asks the server for the event and shows its bonus pictures, its single
/// picture, its feature theme or its rewards, which it claims; or it says why it cannot.
class Panel_ActivityReward_New final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_ActivityReward/Panel_ActivityReward_New");

  enum class ActivityRewardType {
    UnknowType = 0,
    bonus = 1,
    picture = 2,
    feature = 3,
    Error = 4,
    protocolError = 5,
    reward = 6
  };

  static constexpr const char* kEventIdKey = "eventId";
  static constexpr const char* kEventTypeKey = "eventType";

  ActivityRewardType CurrentType() const { return m_currentActivityRewardType; }
  /// The page for an event type text: bonus for an empty one, none of the known names gives the unknown page.
  static ActivityRewardType ParseType(const std::string& eventTypeStr);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnDestroyWindow() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  engine::Ref<engine::Node> PopupPanel() const override { return m_bgRect; }

 private:
  void CloseAllWithoutLoading(bool openNormalLoading, bool openRewardLoading, bool openCloseBtn);
  void PanelSwitch(ActivityRewardType type);
  void ShowFailure(NetLoadResponseType result);
  void OnFinishLoadFacebookPicConfig(const std::shared_ptr<FinishLoadFacebookPicConfigArgs>& args);
  void BuildRewardPage();
  void OnMultiPropCountChanged(const std::shared_ptr<MultiPropCountChangedArgs>& args);
  void OnBonusClick();
  void OnSinglePicClick();
  void OnFeatureClick();
  void OnClaimClick();
  bool HasRewardList() const;

  ActivityRewardType m_currentActivityRewardType = ActivityRewardType::UnknowType;
  std::shared_ptr<TempData_FacebookPicConfig> m_data;
  engine::Ref<engine::Node> m_bgRect;
  engine::Ref<engine::Node> m_closeBtn;
  engine::Ref<engine::Node> m_bonusBtn;
  engine::Ref<engine::Node> m_singlePicBtn;
  engine::Ref<engine::Node> m_featureBtn;
  engine::Ref<engine::Node> m_errorBtn;
  engine::Ref<engine::Node> m_unknowBtn;
  engine::Ref<engine::Node> m_protocolErrorBtn;
  engine::Ref<ActivityRewardPictureComp> m_coverOfBonus;
  engine::Ref<ActivityRewardPictureComp> m_coverOfSinglePic;
  engine::Ref<ActivityRewardPictureComp> m_coverOfFeature;
  engine::Ref<engine::Graphic> m_normalBg;
  std::string m_eventId;
  std::string m_eventType;
  engine::Ref<engine::Node> m_loadingObjNormal;
  engine::Ref<engine::Node> m_loadingObjReward;
  engine::Ref<engine::Node> m_bonusObj;
  engine::Ref<engine::Node> m_singlePicObj;
  engine::Ref<engine::Node> m_featureObj;
  engine::Ref<engine::Node> m_errorObj;
  engine::Ref<engine::Node> m_unknowObj;
  engine::Ref<engine::Node> m_protocolErrorObj;
  engine::Ref<engine::Node> m_rewardObj;
  engine::Ref<engine::Label> m_rewardTileText;
  engine::Ref<engine::Label> m_rewardDescribeText;
  engine::Ref<engine::Node> m_rewardLoadingObj;
  engine::Ref<engine::Node> m_rewardItemPrefab;
  engine::Ref<engine::Node> m_spawnRecttrans;
  engine::Ref<ActivityRewardPictureComp> m_rewardImage;
  std::vector<engine::Ref<DeepLinkRewardItem>> m_rewardContentList;
  engine::Ref<engine::Node> m_rewardClaimBtn;
  bool m_onlyVip = false;
  /// A claim waits for the server; a second tap meanwhile asks nothing more.
  bool m_isClaiming = false;
  /// Counts the showings, so that the failure of an earlier showing's request cannot turn a later one's page.
  int m_showCount = 0;
};

}  // namespace Tessary::UI
