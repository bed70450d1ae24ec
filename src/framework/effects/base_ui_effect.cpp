#include "framework/effects/base_ui_effect.h"

#include "engine/anim/particle_system.h"
#include "engine/render/renderer.h"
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
  for (const auto& renderer : GetNode().GetComponentsInChildren<engine::Renderer>(true)) {
    renderer->SetSortingOrder(renderInfo.sortingOrder);
  }
  // `renderInfo.renderQueue` goes nowhere: what is drawn is ordered by sorting layer, sorting order and depth alone,
  // and materials carry no queue, so the sorting order above is all that places the effect among the UI.
}

}  // namespace Game::UI
