#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Graphic;
}

namespace Game::UI {

class UIEventListener;

/// Shows one of two graphics by an on/off state and colours a title to match; with `CheckClick` set, a click on
/// its node flips the state and tells `onStateChanged`.
class UIButtonTargetEnableCtrl : public engine::Component {
 public:
  struct TitleInfo {
    engine::Ref<engine::Graphic> title;
    engine::Color enableColor = engine::Color::kWhite;
    engine::Color disableColor = engine::Color::kWhite;
  };

  std::function<void(bool)> onStateChanged;

  bool IsTargetEnable() const { return m_IsEnable; }
  /// Applies a new state without telling `onStateChanged`.
  void IsTargetEnable(bool enable);
  bool CheckClick() const { return m_CheckClick; }
  void CheckClick(bool check);

  void Bind(engine::Fields& fields) override;
  void Start() override;

 private:
  void Apply();
  void ListenForClicks();

  engine::Ref<engine::Graphic> enableTarget;
  engine::Ref<engine::Graphic> disableTarget;
  TitleInfo titleInfo;
  bool m_CheckClick = false;
  bool m_IsEnable = true;
  engine::Ref<UIEventListener> m_EventListener;
};

}  // namespace Game::UI
