#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct NeedShowOrHideResetViewButtonArgs;
}

namespace Tessary::UI {

/// A self-contained locate button: it resets the canvas view, at most once every 1.5 s, and shows itself only
/// while the paint controller says the view has moved.
class LocateBtn final : public engine::Component {
 public:
  static constexpr double kClickCooldown = 1.5;

  void ShowLocateBtn();
  void HideLocateBtn();
  void OnNeedShowOrHideResetViewButton(const std::shared_ptr<NeedShowOrHideResetViewButtonArgs>& args);

  void Bind(engine::Fields& fields) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClick();

  engine::Ref<Game::UI::ScaleButton> locateBtn;
  double clickLocateTime = 0;
  bool m_started = false;
};

}  // namespace Tessary::UI
