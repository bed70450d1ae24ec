#pragma once

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

/// The panel that slides down on the finish view with the daily task's bar filling towards its new value, a burst
/// of particles at the end, and that slides away by itself 2.5 s after it arrived. The finish view calls `Tick`
/// every frame.
class FinishPanelSlider : public engine::Component {
 public:
  void Init();
  void ShowWithAnimation(std::function<void()> onFinish);
  void HideWithAnimation(std::function<void()> onFinish);
  void SliderReset(float curentRatio);
  /// The bar at `ratio` (0 .. 1) at once; too short a bar to see shows empty.
  void SetSliderRatioImmediately(float ratio);
  /// The bar fills to `targetRatio` over a second; a target not above the current ratio is set at once.
  void SetSliderRatioWithAnimation(float targetRatio, std::function<void()> endAction);
  void PlayEffect();
  void Hide();
  void SetWords(const std::string& words0, const std::string& words1);
  void AutoHide(float time);
  void Tick();
  float currentRatio() const { return m_currentRatio; }
  bool isInAnimation() const { return m_isInAnimation; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Label> lb_title1;
  engine::Ref<engine::Label> lb_title2;
  engine::Ref<engine::Label> m_text1;
  engine::Ref<engine::Node> m_imageFrontRT;
  engine::Ref<engine::Node> m_endingParticle;
  float m_maxLength = 580;
  float m_minDisplayLength = 30;

 private:
  void OnShown();
  void OnHidden();
  void OnFillStep(float value);
  void OnFillDone();
  void OnFillEnded();

  float m_currentRatio = 0;
  bool m_isInAnimation = false;
  engine::Sequence m_seq;
  bool m_autoFadeOut = false;
  double m_startTime = 0;
  float m_timer = 0;
  float m_fillStart = 0;
  float m_fillStep = 0;
  std::function<void()> m_showFinish;
  std::function<void()> m_hideFinish;
  std::function<void()> m_fillFinish;
};

}  // namespace Tessary::UI
