#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics/mesh_modifier.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace Tessary::UI {

/// The shape that every material effect shares: a component beside a graphic that makes one material from its
/// shader, gives it to the graphic, and pushes its settings into it as shader values and keywords whenever a
/// setter marked them dirty, in the late update just before the frame draws. It also writes each vertex's place in
/// the rectangle into `uv1` (xy from 0 to 1, zw the half size), which the effect shaders read, so that an effect
/// works the same on a sprite from an atlas as on a whole texture.
class UIMaterialEffect : public engine::Component, public engine::MeshModifier {
 public:
  void MarkDirty() { m_IsDirty = true; }
  /// Initialises when needed and pushes the settings now.
  void ApplyImmediate();
  engine::Ref<engine::Material> GetMaterial() const { return m_Material; }
  engine::Ref<engine::Graphic> GetGraphic() const { return m_Graphic; }
  bool IsDirty() const { return m_IsDirty; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void ModifyMesh(engine::UIMesh& mesh) override;

 protected:
  /// `giveAtCreation`: the graphic gets the material when the effect is made, else at its start.
  UIMaterialEffect(const char* shaderName, const char* materialName, bool giveAtCreation)
      : m_shaderName(shaderName), m_materialName(materialName), m_giveAtCreation(giveAtCreation) {}

  bool InitMaterial();
  /// Writes the settings; called with both the material and the graphic present.
  virtual void Push(engine::Material& material) = 0;
  /// Whether to push before this frame draws; effects that follow their position add to it.
  virtual bool NeedsPush() const { return m_IsDirty; }
  virtual void BeforeFirstPush() {}

  engine::Ref<engine::Material> m_Material;
  engine::Ref<engine::Graphic> m_Graphic;
  bool m_IsDirty = true;

 private:
  void Give();

  const char* m_shaderName;
  const char* m_materialName;
  bool m_giveAtCreation;
  bool m_initialised = false;
};

}  // namespace Tessary::UI
