#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// Which counter of the prop overlay.
enum class PropAniViewType { hint = 0, bucket = 1, video = 2, tidyKey = 3 };

/// One prop change to animate: from the old count to the new one, the icons flying in from `externalIcon` on the
/// calling screen or, without one, from the screen's centre.
struct PropChangeAniData {
  PropChangeAniData() = default;
  PropChangeAniData(PropAniViewType type, int countOld, int countNew)
      : type(type), count_old(countOld), count_new(countNew) {}

  PropAniViewType type = PropAniViewType::hint;
  int count_old = 0;
  int count_new = 0;
  engine::Ref<engine::Node> externalIcon;
  /// Run once just before the icons start moving, and once when they have arrived.
  std::function<void()> onBefroeIconMove;
  std::function<void()> onFinishIconMove;
  /// Turns on the overlay's own touch blocker.
  bool openMask = false;
};

/// Several props at once: the counters to show, in order, and the changes to animate, one flight after another.
struct MultPropChangeAniData {
  float delayTiem = 0;
  float spaceTime = 0;
  std::vector<PropAniViewType> showProps;
  std::vector<std::shared_ptr<PropChangeAniData>> aniProps;
};

}  // namespace Tessary::UI
