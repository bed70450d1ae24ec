#pragma once

namespace engine {

struct UIMesh;

/// A component beside a graphic that edits the graphic's triangles after it built them, such as an outline. It
/// calls the graphic's `SetVerticesDirty` when its own settings change.
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void ModifyMesh(UIMesh& mesh) = 0;
};

}  // namespace engine
