/*
 * Hands the node's particle system the mesh, tint and texture area to draw with; the particles
 * themselves stay in the system.
 */
#include "engine/anim/particle_graphic.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(ParticleGraphic);

void ParticleGraphic::SetSprite(Ref<Sprite> sprite) {
  sprite_ = sprite;
  // Changes together with the sprite, so the old sprite's keeper is released just when it stops
  // being shown.
  keeper_ = sprite ? sprite->Keeper() : nullptr;
  SetVerticesDirty();
}

Ref<Texture> ParticleGraphic::MainTexture() const {
  const Sprite* sprite = sprite_.Get();
  return sprite ? sprite->GetTexture() : Ref<Texture>{};
}

void ParticleGraphic::BuildMesh(UIMesh& mesh) {
  // Looked up at each build, so a system may be added or removed later; without one the mesh gets
  // nothing.
  Ref<ParticleSystem> system = GetNode().GetComponent<ParticleSystem>();
  if (!system) return;
  const Sprite* sprite = sprite_.Get();
  if (!sprite && !(sprite_ == Ref<Sprite>{})) return;  // A sprite that is gone shows nothing rather than squares.
  system->AddToMesh(mesh, GetColor(), sprite ? sprite->UvRect() : glm::vec4(0, 0, 1, 1));
}

void ParticleGraphic::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Optional("sprite", this, &ParticleGraphic::GetSprite, &ParticleGraphic::SetSprite);
}

}  // namespace engine
