#pragma once

#include "ui/widgets/effects/ui_material_effect.h"

namespace Tessary::UI {

/// Cuts a soft-edged circle out of its graphic, or with `inversion` everything but the circle.
class CircleImage : public UIMaterialEffect {
 public:
  CircleImage() : UIMaterialEffect("UI/Circle", "Circle", true) {}

  float radius() const { return m_radius; }
  void set_radius(float value);
  float smooth() const { return m_smooth; }
  void set_smooth(float value);
  bool inversion() const { return m_inversion; }
  void set_inversion(bool value);

  void Bind(engine::Fields& fields) override;

 protected:
  void Push(engine::Material& material) override;

 private:
  float m_radius = 0.495f;
  float m_smooth = 0.005f;
  bool m_inversion = false;
};

/// A guide's spotlight: the graphic everywhere but a soft round hole at a point given in fractions of the rectangle,
/// kept round on any rectangle by its aspect.
class CircleGuideImage : public UIMaterialEffect {
 public:
  CircleGuideImage() : UIMaterialEffect("UI/CircleGuider", "CircleGuider", true) {}

  float radius() const { return m_radius; }
  void set_radius(float value);
  float smooth() const { return m_smooth; }
  void set_smooth(float value);
  float centerX() const { return m_centerX; }
  void set_centerX(float value);
  float centerY() const { return m_centerY; }
  void set_centerY(float value);
  float aspect() const { return m_aspect; }

  void Bind(engine::Fields& fields) override;

 protected:
  void Push(engine::Material& material) override;
  void BeforeFirstPush() override;

 private:
  float m_radius = 0.5f;
  float m_smooth = 0.005f;
  float m_centerX = 0.5f;
  float m_centerY = 0.5f;
  float m_aspect = 1;
};

}  // namespace Tessary::UI
