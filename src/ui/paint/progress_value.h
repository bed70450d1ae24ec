#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

class UIFillAmount_RoundCorner;

/// A percentage ring with its whole number beside it (no percent sign).
class ProgressValue final : public engine::Component {
 public:
  void SetFinishPercent(float fraction);
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Label> lb_progress;
  engine::Ref<UIFillAmount_RoundCorner> fillAmount;
};

}  // namespace Tessary::UI
