/*
 * Gets the picture-agent interface from a component by runtime cast, or null when it isn't
 * implemented.
 */
#include "ui/home/shell/i_picture_window_agent.h"

#include "engine/scene/component.h"

namespace Tessary::UI {

IPictureWindowAgent* IPictureWindowAgent::From(const engine::Ref<engine::Component>& window) {
  return dynamic_cast<IPictureWindowAgent*>(window.Get());
}

}  // namespace Tessary::UI
