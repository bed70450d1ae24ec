/*
 * Registers the graphic as a component; its one method is inline.
 */
#include "framework/ui/empty_image.h"

namespace Game::UI {

ENGINE_COMPONENT(EmptyImage);

}  // namespace Game::UI
