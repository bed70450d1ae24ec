/*
 * Keeps the design position read once in Awake and computes the screen position from it on each
 * enable, so that enabling again does not scale an already scaled value.
 */
#include "framework/ui/adapt_pos_from_design.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/ui/screen_adapt_util.h"

namespace Game::UI {

ENGINE_COMPONENT(UIAdaptPosFromDesign);

void UIAdaptPosFromDesign::Bind(engine::Fields& fields) { fields("adapt_x", adaptX)("adapt_y", adaptY); }

void UIAdaptPosFromDesign::Awake() { m_DesignPos = GetNode().LocalPosition(); }

void UIAdaptPosFromDesign::OnEnable() {
  glm::vec3 position = m_DesignPos;
  if (adaptX) position.x = ScreenAdaptUtil::LengthFromWidth(position.x);
  if (adaptY) position.y = ScreenAdaptUtil::LengthFromHeight(position.y);
  GetNode().SetLocalPosition(position);
}

}  // namespace Game::UI
