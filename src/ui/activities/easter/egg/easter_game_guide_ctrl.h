#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/activities/easter/egg/easter_player_operate_type.h"

namespace Tessary::UI {

/// The first-time guide of the egg game: after each of the player's actions it shows the next of seven hints that
/// was not seen yet, and remembers on the device which were.
class EasterGameGuideCtrl final : public engine::Component {
 public:
  static constexpr int kStepCount = 7;

  void OnOpenAnimationEnd();
  void OnPlayerOperate(EasterPlayerOperateType operate);

  static bool CheckHaveOpenGuide(int step);
  static void RecordOpenGuide(int step);
  static std::string GetKeyWithIndex(int step);

 private:
  /// Marks the earlier steps seen, then shows the step unless it was seen.
  static void Reach(std::initializer_list<int> earlier, int step);
  static void ShowStep(int step);
};

}  // namespace Tessary::UI
