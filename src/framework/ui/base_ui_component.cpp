/*
 * Runs the show and hide sequences: a before hook, the change of the node's active state, an
 * animation if the component has one, then an after hook. By default the before hooks lock and the
 * after hooks unlock, so an animation must call back or the component stays locked.
 */
#include "framework/ui/base_ui_component.h"

#include "engine/scene/node.h"

namespace Game::UI {

void BaseUIComponent::Init() {
  if (m_isInit) return;
  // Set before OnInit, so that an Init call from within it returns at once.
  m_isInit = true;
  OnInit();
}

void BaseUIComponent::SetActive(bool active, bool isAnimate) {
  if (active) {
    Show(isAnimate);
  } else {
    Hide(isAnimate);
  }
}

void BaseUIComponent::Show(bool isAnimate) {
  if (isAnimate) {
    Show(Action());
    return;
  }
  OnBeforeShow();
  GetNode().SetActive(true);
  OnAfterShow();
}

void BaseUIComponent::Show(Action onFinish) {
  OnBeforeShow();
  GetNode().SetActive(true);
  if (auto* animation = dynamic_cast<IUIComponentAnimation*>(this)) {
    engine::Ref<BaseUIComponent> self(this);
    animation->EnterAnimation([self, onFinish] {
      // The component may be destroyed while the animation plays; then neither the hook nor
      // onFinish runs.
      if (!self) return;
      self->OnAfterShow();
      if (onFinish) onFinish();
    });
    return;
  }
  OnAfterShow();
  if (onFinish) onFinish();
}

void BaseUIComponent::Hide(bool isAnimate) {
  if (isAnimate) {
    Hide(Action());
    return;
  }
  OnBeforeHide();
  GetNode().SetActive(false);
  OnAfterHide();
}

void BaseUIComponent::Hide(Action onFinish) {
  OnBeforeHide();
  engine::Ref<BaseUIComponent> self(this);
  auto finish = [self, onFinish] {
    if (!self) return;
    // The node stays active until the exit animation has ended.
    self->GetNode().SetActive(false);
    self->OnAfterHide();
    if (onFinish) onFinish();
  };
  if (auto* animation = dynamic_cast<IUIComponentAnimation*>(this)) {
    animation->ExitAnimation(finish);
  } else {
    finish();
  }
}

bool BaseUIComponent::isShown() const { return GetNode().ActiveSelf(); }

engine::Node& BaseUIComponent::rectTransform() const { return GetNode(); }

void BaseUIComponent::OnRelease() { engine::Destroy(NodeRef()); }

}  // namespace Game::UI
