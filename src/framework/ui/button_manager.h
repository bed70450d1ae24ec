#pragma once

#include <vector>

#include "engine/core/object.h"
#include "framework/singleton/engine_singleton.h"

namespace engine {
class Button;
}

namespace Game::UI {

class ScaleButton;

/// Times the buttons' click cool-downs and long presses, once a frame.
class ButtonManager final : public EngineSingleton<ButtonManager> {
 public:
  struct BtnItem {
    engine::Ref<engine::Button> btn;
    float timer = 0;
    float interval = 0;
    bool waitClear = false;
  };
  struct PressBtnItem {
    engine::Ref<ScaleButton> btn;
    float timer = 0;
    float interval = 0;
  };

  /// Makes the button non-interactable for `interval` seconds, starting again if it already cools down.
  void AddClickInterval(engine::Ref<engine::Button> btn, float interval);
  /// Starts (or starts again) timing a hold of `time` seconds, after which the button's long press fires.
  void AddLongPressItem(engine::Ref<ScaleButton> btn, float time);
  void RemoveLongPressItem(engine::Ref<ScaleButton> btn);

 protected:
  void Update() override;

 private:
  friend class EngineSingleton<ButtonManager>;
  void OnInit() override {}

  std::vector<BtnItem> m_btnList;
  std::vector<PressBtnItem> m_longPressBtnList;
};

}  // namespace Game::UI
