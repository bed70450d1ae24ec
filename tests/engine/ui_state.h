#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

/// What a UI test starts from: the clock at zero with a fixed step, a screen of `size`, no input, no pending
/// layouts, and the UI systems in the frame.
inline void StartUiState(glm::vec2 size = {1080, 1920}, double fixedStep = 1.0 / 60) {
  Time::Reset();
  Time::SetFixedStep(fixedStep);
  Screen::SetSize(size);
  Input::Reset();
  EventSystem::Reset();
  LayoutRebuilder::Reset();
  InstallUISystems();
}

/// Ends all that a UI test left behind: its scenes and the frame's systems, routines and tweens, loaded resources,
/// kept objects and input.
inline void ClearUiState() {
  Scenes::Clear();
  Frame::Clear();
  Routines::Clear();
  Tweens::Clear();
  Resources::UnloadAll();
  DestroyAllKept();
  Input::Reset();
  EventSystem::Reset();
}

}  // namespace engine
