/*
 * Registers the three concrete task managers as engine components.
 */
#include "picture/tasks/task_managers.h"

namespace Tessary {

ENGINE_COMPONENT(PaintTaskManager);
ENGINE_COMPONENT(CompressTaskManager);
ENGINE_COMPONENT(TextureCreatTaskManager);

}  // namespace Tessary
