/*
 * Registers the listener; its contact handlers are defined in the class.
 */
#include "common/triggers/c_trigger_listener.h"

namespace CFrameWork {

ENGINE_COMPONENT(CTriggerListener);

}  // namespace CFrameWork
