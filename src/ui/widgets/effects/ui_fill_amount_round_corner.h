#pragma once

#include <glm/vec3.hpp>

#include "ui/widgets/effects/ui_material_effect.h"

namespace Tessary::UI {

/// A ring-shaped progress fill, as on palette items and tool buttons: the soft ring between two radii (fractions
/// of the half size) around the effect's own position, filled clockwise from the top between two amounts.
class UIFillAmount_RoundCorner : public UIMaterialEffect {
 public:
  UIFillAmount_RoundCorner() : UIMaterialEffect("Game/UI/FillAmount_RoundCorner", "FillAmount_RoundCorner", false) {}

  float startAmount() const { return _startAmount; }
  void set_startAmount(float value);
  float fillAmount() const { return _fillAmount; }
  void set_fillAmount(float value);
  float outerRadius() const { return _outerRadius; }
  void set_outerRadius(float value);
  float innerRadius() const { return _innerRadius; }
  void set_innerRadius(float value);
  void SetAmount(float start, float fill);
  void SetRadius(float outer, float inner);

  void Bind(engine::Fields& fields) override;

 protected:
  void Push(engine::Material& material) override;
  bool NeedsPush() const override;

 private:
  glm::vec3 Centre() const;

  float _startAmount = 0;
  float _fillAmount = 1;
  float _outerRadius = 1;
  float _innerRadius = 1;
  float _smooth = 0.02f;
  glm::vec3 m_pushedPosition{0, 0, 0};
  bool m_pushedOnce = false;
};

}  // namespace Tessary::UI
