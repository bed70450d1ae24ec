#pragma once

#include <string>

#include "engine/core/routine.h"
#include "framework/time/date_time.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The face of an activity's entrance on the gallery tab: the time left and a red dot. Each activity's prefab names
/// its own kind of it.
class ActivityEntranceContent : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void ShowTimeTxt(YTime::TimeSpan remaining);
  void SetRedTip(bool show);
  /// The text for the time left: days above a day, "1Hour" up to an hour, else hours, each rounded up.
  static std::string TimeText(YTime::TimeSpan remaining);
  /// One tick of an entrance's countdown to `end`: shows the time left on `face`, if there is one yet, and none
  /// once the end has passed. Returns whether the countdown goes on.
  static bool ShowTimeLeft(ActivityEntranceContent* face, YTime::DateTime end);

 private:
  engine::Ref<engine::Label> timeTxt;
  engine::Ref<engine::Node> redTip;
};

/// An entrance's countdown to `end`, one tick every `tickSeconds`, for as long as the entrance exists and the end is
/// ahead. Its face, `Content()`, may come later than the countdown starts.
template <typename Entrance>
engine::Routine CountDownToEnd(engine::Ref<Entrance> entrance, YTime::DateTime end, double tickSeconds) {
  engine::Seconds wait(tickSeconds);
  for (;;) {
    Entrance* owner = entrance.Get();
    if (!owner || !ActivityEntranceContent::ShowTimeLeft(owner->Content().Get(), end)) co_return;
    co_await wait;
  }
}

}  // namespace Tessary::UI
