/*
 * Registers two frame systems; in the first, Input::NewFrame must run before EventSystem::Process,
 * which reads that frame's input.
 */
#include "engine/ui/canvas/ui_systems.h"

#include "engine/core/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

void InstallUISystems() {
  Frame::AddSystem(Frame::Phase::Input, {}, [] {
    Input::NewFrame();
    EventSystem::Process();
  });
  Frame::AddSystem(Frame::Phase::Draw, {}, [] { LayoutRebuilder::RebuildDirty(); });
}

}  // namespace engine
