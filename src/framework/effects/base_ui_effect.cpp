#include "framework/effects/base_ui_effect.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/ui/ui_tools.h"

namespace Game::UI {

ENGINE_COMPONENT(BaseUIEffect);

void BaseUIEffect::Bind(engine::Fields& fields) {
  BaseEffect::Bind(fields);
  fields("use_render_info", useRenderInfo)("render_queue", renderInfo.renderQueue)("sorting_order",
                                                                                   renderInfo.sortingOrder);
}

void BaseUIEffect::Init() {
  BaseEffect::Init();
  if (m_IsUIInit) return;
  m_IsUIInit = true;
  UITools::SetLayer(NodeRef(), kUILayerName);
  if (!useRenderInfo) return;
  for (const auto& system : GetNode().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    system->SetSortingOrder(renderInfo.sortingOrder);
  }
  // TODO: Material::SetRenderQueue — the queue of `renderInfo`, once materials have one.
}

}  // namespace Game::UI
