#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace engine {
class Texture;
}

namespace Tessary::UI {

/// How a guide stage is passed: only by a tap on its target, or also by the back key.
enum class GuideType { EnForce = 0, AlwaysPass = 1 };

/// One stage of a step-by-step guide.
struct GuideStage {
  bool needOperateMask = false;  ///< The stage points the mask at a target.
  int stageIndex = 0;
  std::string targetName;  ///< The scene object to point at, found by name.
  GuideType guideType = GuideType::EnForce;
  engine::Ref<engine::Texture> maskTexture;
  std::function<void()> successAct;  ///< Run once when the target is tapped.
  bool autoNextStep = false;         ///< Go on to the next stage right after a successful tap.
};

}  // namespace Tessary::UI
