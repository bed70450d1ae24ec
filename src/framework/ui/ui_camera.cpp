#include "framework/ui/ui_camera.h"

#include "engine/scene/fields.h"

namespace Game::UI {

ENGINE_COMPONENT(UICamera);

void UICamera::Bind(engine::Fields& fields) { fields("use_postprocess_rt", m_UsePostprocessRT); }

}  // namespace Game::UI
