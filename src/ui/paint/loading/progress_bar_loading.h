#pragma once

#include "ui/widgets/progress/progress_bar.h"

namespace Tessary::UI {

/// The loading screen's bar: a glow rides on the head of the filled part.
class ProgressBar_Loading final : public ProgressBar {
 public:
  void SetProgress(float progress) override;
  using ProgressBar::SetProgress;

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> rect_particle;
};

}  // namespace Tessary::UI
