#include "engine/anim/particle_graphic.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(ParticleGraphic);

void ParticleGraphic::BuildMesh(UIMesh& mesh) {
  if (Ref<ParticleSystem> system = GetNode().GetComponent<ParticleSystem>()) system->AddToMesh(mesh, GetColor());
}

}  // namespace engine
