#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Game::UI {

/// An invisible hit area: a graphic that draws nothing but still catches touches.
class EmptyImage : public engine::Graphic {
 protected:
  void BuildMesh(engine::UIMesh& mesh) override { mesh.Clear(); }
};

}  // namespace Game::UI
