#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
class Node;
}  // namespace engine

namespace Tessary {

class APAnimPlayer;

/// One animation area of an animated picture: its outline (the polygon collider on the same object) and its
/// players. Once every room under the outline is painted the area's mask shows, which lets the animated scene
/// through there, and its players start.
class APAreaMark final : public engine::Component {
 public:
  static constexpr const char* kMaskShader = "Tessary/AnimPicAreaMask";

  std::vector<engine::Ref<APAnimPlayer>> animPlayers;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

  void SetAreaMaskRendererObjActive(bool active);
  bool IsAreaMaskShown() const;
  /// The outline's triangles in the scene's space, none without a usable outline.
  engine::Ref<engine::Mesh> AreaMaskMesh() const { return m_AreaMaskMesh; }
  engine::Ref<engine::Node> AreaMaskObject() const { return m_AreaMaskRenderObj; }
  /// The mask material that every area shares.
  static engine::Ref<engine::Material> SharedMaskMaterial();
  void DestroyEditorObj() {}

 private:
  void BuildMesh();

  engine::Ref<engine::Node> m_AreaMaskRenderObj;
  engine::Ref<engine::Mesh> m_AreaMaskMesh;
};

}  // namespace Tessary
