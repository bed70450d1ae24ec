#include "engine/ui/graphics/graphic.h"

namespace Game::UI {

/// A plain graphic that layouts can name, so that test buttons and panels catch touches.
class HitBox final : public engine::Graphic {};
ENGINE_COMPONENT(HitBox);

}  // namespace Game::UI
