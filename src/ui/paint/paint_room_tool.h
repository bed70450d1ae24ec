#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "framework/windows/window_listener.h"

namespace engine {
class Label;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class UIFillAmount_RoundCorner;

/// A timed tool button that slides in from a screen edge, with a countdown ring that empties and changes colour from
/// green through yellow to orange as time runs out. No layout places it yet: it waits for a painting-screen layout that
/// offers a timed tool from a screen edge.
class PaintRoomTool final : public Game::UI::WindowListener {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kStageColorSeconds = 1;

  std::function<void()> BtnHandler;
  std::function<void()> TimeEndHandler;

  void Show(bool isEnterEffect, std::function<void()> onFinish);
  void Hide(bool isExitAnimation, std::function<void()> onFinish);
  void OpenTimer();
  void CloseTimer() { isTimer = false; }
  void PauseTimer() { isPause = true; }
  void ResumeTimer() { isPause = false; }
  void InitTimePara(float seconds);
  void PlayAnimation() {}
  void StopAnimation() {}
  void SetCountLabel(int) {}
  void OnPlayVideo(bool) {}

  int Count() const { return count; }
  void Count(int value) { count = value; }
  bool IsTimer() const { return isTimer; }
  float Progress() const;
  float SlideDistance() const;
  const std::vector<float>& StageTimes() const { return stageTime; }

  void OnWindowInit() override;
  void OnWindowAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;

 private:
  void SetupTimePara();
  void ResetTimer();
  void SetProgressBarColor(engine::Color color);
  void ChangeProgressBarColor(engine::Color color, bool immediately, float seconds);
  void SetProgress(float progress);
  void OnClick();

  engine::Ref<engine::Label> lb_ad;
  engine::Ref<engine::UIImage> ProgressBar;
  engine::Ref<Game::UI::ScaleButton> btn;
  engine::Ref<UIFillAmount_RoundCorner> m_fill;
  int count = 0;
  bool isTimer = false;
  bool isPause = false;
  float time = 0;
  float timeCount = 10;
  bool isCanClick = false;
  std::array<engine::Color, 3> stageColor = {engine::Color{0.10980392f, 0.8627451f, 0.5529412f, 1},
                                             engine::Color{1, 0.92941177f, 0.16078432f, 1},
                                             engine::Color{0.94509804f, 0.3254902f, 0.023529412f, 1}};
  std::vector<float> stageTime;
  size_t stageIndex = 0;
  float originX = 0;
  float m_progress = 0;
  engine::Tween m_colorTween;
};

}  // namespace Tessary::UI
