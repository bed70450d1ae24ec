#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Graphic;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The look of a home tab button: its press feedback, and the animation between its selected and unselected looks.
class MenuItemTween : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// The press feedback forward; `finish` when it has completed.
  void ClickFeedBackTween(Action finish);
  /// The press feedback backward; `finish` when it is back at its start.
  void ResetFeedBackTween(Action finish);
  void PlayAmplifyScaleTween(Action finish = nullptr);
  void PlayResetScaleTween(Action finish = nullptr);

  void Start() override;
  void OnDestroy() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> disable_root;
  engine::Ref<engine::Node> enabel_root;
  engine::Ref<engine::Node> btn_root;
  engine::Ref<engine::Graphic> choosedImg;
  engine::Ref<engine::Node> chooseImgBg;
  engine::Ref<engine::Graphic> normalImg;
  engine::Ref<engine::Label> text;
  float m_tweenTime = 0.3f;
  engine::Color choosedColor = engine::Color::kWhite;
  engine::Color nomalColor{192 / 255.f, 199 / 255.f, 1, 1};

 private:
  void BuildSelection();
  void BuildFeedback();
  void OnFeedbackForward();
  void OnFeedbackBack();
  void OnResetDone();

  engine::Sequence m_AmplifySequence;
  engine::Sequence m_feendBack;
  engine::Sequence m_reset;
  float orginalEableRootPosY = 0;
  float orginalDisableRootPosY = 0;
  float orginalChoosedImgPosY = 0;
  Action m_feedbackFinish;
};

}  // namespace Tessary::UI
