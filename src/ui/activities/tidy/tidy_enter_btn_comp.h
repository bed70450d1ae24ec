#pragma once

#include <memory>
#include <string>

#include "framework/time/time_span.h"
#include "framework/ui/base_ui_component.h"

namespace Game::UI {
class ScaleButton;
}  // namespace Game::UI

namespace Tessary {
struct TidyActivityPropChangedArgs;
struct TidyActivityTaskChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class LocalizationAgent;

/// The tidy-up activity's button on the gallery: the time left and a red dot while something waits there. It also
/// queues the activity's one-time introduction.
class TidyEnterBtnComp final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void CheckToShowOrHide();
  /// The remaining-time label: whole days, else hours to one decimal, else nothing; the key and its argument.
  static std::pair<std::string, std::string> RemainText(YTime::TimeSpan remaining);
  bool RedPointShown() const;

 protected:
  void OnInit() override;

 private:
  void CheckRedPoint();
  void TryShowNewTip();
  void OnPropChanged(const std::shared_ptr<TidyActivityPropChangedArgs>& args);
  void OnTaskChanged(const std::shared_ptr<TidyActivityTaskChangedArgs>& args);

  engine::Ref<Game::UI::ScaleButton> button;
  engine::Ref<LocalizationAgent> tipTxt;
  engine::Ref<engine::Node> redPoint;
};

}  // namespace Tessary::UI
