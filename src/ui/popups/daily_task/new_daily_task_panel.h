#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

enum class DailyTaskPanelAniType { NoAnimation = 0, NotFinishedWithAnimation = 1, FinishedWithAnimation = 2 };

/// The day's task: its icon and text, a bar of its progress and the reward chest. When the task has just been
/// finished the bar fills and the reward window opens.
class NewDailyTaskPanel final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/DailyTask/NewDailyTaskPanel");

  static constexpr float SLIDERANITIONTIME = 1;

  static void Show();

  DailyTaskPanelAniType CurrentAniType() const { return m_currentAniType; }
  bool IsInAnimation() const { return m_isInAnimation; }
  float RecordProgressValue() const { return m_recordProgressValue; }
  void SetSlider(float value);
  void Refresh(bool force);

  void Bind(engine::Fields& fields) override;

  float maxSliderLength = 0;
  float minSliderLength = 0;
  float OpenContentHeight = 0;
  float CloseContentHeight = 0;

 protected:
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnDestroyWindow() override;
  void OnAndroidBackDown() override { TryClose(); }
  void OnClickBgMask() override { TryClose(); }
  engine::Ref<engine::Node> PopupPanel() const override { return m_rootRect; }

 private:
  void TryClose();
  void KillSequence();
  void JudgeSliderAnimation();
  void PlaySliderAnimation(float target, bool openReward);

  DailyTaskPanelAniType m_currentAniType = DailyTaskPanelAniType::NoAnimation;
  engine::Ref<engine::Node> m_boxCloseObj;
  engine::Ref<engine::Node> m_boxOpenObj;
  engine::Ref<engine::Node> m_rootRect;
  engine::Ref<engine::Node> m_progressSliderRect;
  engine::Ref<Game::UI::ScaleButton> m_closeBtn;
  /// One icon-font glyph per task type, in the type's order; the shown icon copies the task's.
  std::vector<engine::Ref<engine::Label>> m_dailyTaskIconList;
  engine::Ref<engine::Label> m_taskIconImage;
  engine::Ref<engine::Label> m_taskDescribeText;
  engine::Ref<engine::Label> m_progressText;
  bool m_isInAnimation = false;
  engine::Sequence m_seq;
  float m_recordProgressValue = 0;
};

}  // namespace Tessary::UI
