#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace Tessary::UI {

/// A loading indicator over a picture cell that fades in and out; one shown only briefly leaves at once.
class PicLoadingComp : public engine::Component {
 public:
  void ShowLoading(bool ani, std::function<void()> onfinish);
  void HideLoading(bool ani, std::function<void()> onfinish);
  float shownSeconds() const { return showTime; }

  void Update() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::CanvasGroup> canvasGroup;

 private:
  void OnFaded();

  float showTime = 0;
  bool canRecod = false;
  engine::Tween tween;
  std::function<void()> m_finish;
  bool m_hideWhenFaded = false;
};

/// The "skip" hint during the replay after painting, faded in and out.
class PiantFinishSkipTip : public engine::Component {
 public:
  void Show(bool animation);
  void Hide(bool animation);
  void KillAllAnimation();
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::CanvasGroup> cg;

 private:
  void FadeTo(float alpha, bool animation);

  engine::Tween tweener;
};

}  // namespace Tessary::UI
