#pragma once

#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The general progress bar: a mask over the front bar whose width shows the progress, and a label with the
/// percentage or the count. The loading screen's bar and the achievement bars derive from it.
class ProgressBar : public Game::UI::BaseUIComponent {
 public:
  float progress() const { return m_progress; }
  /// Not clamped: a bar may show more than full.
  virtual void SetProgress(float progress);
  virtual void SetProgress(int current, int total);
  virtual void SetProgressText(float progress);
  virtual void SetProgressText(int current, int total);
  /// The front bar as wide as the back bar.
  void ResetFrontBarWidth();

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> img_backBar;
  engine::Ref<engine::Node> mask;
  engine::Ref<engine::Node> img_frontBar;
  engine::Ref<engine::Label> lb_percent;

 protected:
  void OnInit() override { ResetFrontBarWidth(); }
  void SetMaskWidth(float progress);

  float m_progress = 0;
};

}  // namespace Tessary::UI
