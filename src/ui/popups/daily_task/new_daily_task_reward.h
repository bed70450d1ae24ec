#pragma once

#include "engine/anim/tween.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class CanvasGroup;
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
enum class PropType : int;
}

namespace Tessary::UI {

class UISkeletonPlayer;

/// The daily task's reward: a gift opens, the reward rises out of it, and the claim button (or the back key) takes
/// it. It has no other way out, so a reward is never left behind.
class NewDailyTaskReward final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/DailyTask/NewDailyTaskReward");

  static void Show(PropType type, int count);

  bool InAnimation() const { return m_inAnimation; }
  void OnButtonClicked_Claim();

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { OnButtonClicked_Claim(); }
  engine::Ref<engine::Node> PopupPanel() const override { return m_rootRect; }

 private:
  void KillSequences();
  void OnSequenceDone(engine::Sequence* which);
  void PlayRewardLabel();
  void PlayGetRewardPropAni();

  bool m_inAnimation = false;
  engine::Ref<engine::Node> m_rootRect;
  engine::Ref<engine::Node> m_describeRect;
  engine::Ref<engine::Node> m_btnRect;
  engine::Ref<engine::Node> m_rewardRect;
  engine::Ref<engine::CanvasGroup> m_rootCG;
  engine::Ref<engine::CanvasGroup> m_describeCG;
  engine::Ref<engine::CanvasGroup> m_btnCG;
  engine::Ref<engine::CanvasGroup> m_rewardCG;
  engine::Ref<engine::Label> m_rewardCountText;
  engine::Ref<UISkeletonPlayer> m_giftPlayer;
  glm::vec2 m_rewardOriginalV2{0, 0};
  engine::Sequence m_seq0;
  engine::Sequence m_seq1;
  engine::Sequence m_seq2;
  engine::Ref<Game::UI::ScaleButton> m_btn;
  PropType m_propType{};
  int m_propCount = 0;
  /// The two reward icons; the shown one is the reward's.
  engine::Ref<engine::Node> m_hintSprite;
  engine::Ref<engine::Node> m_bucketSprite;
  bool m_autoClick = false;
};

}  // namespace Tessary::UI
