#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

/// The label with the day a picture was finished: "March 05, 2024", the month in the player's language.
class PicPaintDateComponent final : public Game::UI::BaseUIComponent {
 public:
  /// The text for a finish time stamp in whole seconds since 1970; an unreadable one counts as 1 January 1970.
  static std::string FormatDate(const std::string& timestamp);

  void SetDateByPicName(const std::string& picName);
  void SetAlpha(float alpha);
  engine::Tween DOFade(float alpha, float seconds);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Label> lb_date;
};

}  // namespace Tessary::UI
