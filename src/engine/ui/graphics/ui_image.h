#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

struct Rect;

/// A sprite in the UI, or a plain colour when it has none; layouts call it "Image". It draws whole (simple), in
/// nine slices that keep the sprite's border unscaled (sliced), or in part (filled, by `FillAmount`). Its corners can
/// be rounded one by one, with edges anti-aliased at any scale, and it can be shown in greys. The image keeps the
/// atlas page of the sprites that it is given, so they show on after the atlas is released; a sprite whose texture
/// was destroyed all the same draws nothing.
class UIImage : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Where a fill starts: horizontal fills from the left (0) or right (1), vertical ones from the bottom (0) or top
  /// (1), radial ones from the bottom (0), right (1), top (2) or left (3).
  using FillOrigin = int;

  Ref<Sprite> GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite);
  /// Shown instead of the sprite while set, as a button's pressed state does; empty shows the sprite again.
  Ref<Sprite> OverrideSprite() const { return override_sprite_; }
  void SetOverrideSprite(Ref<Sprite> sprite);
  Type GetType() const { return type_; }
  void SetType(Type type);
  FillMethod GetFillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod method);
  /// From 0 (nothing) to 1 (all); clamped.
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  FillOrigin GetFillOrigin() const { return fill_origin_; }
  void SetFillOrigin(FillOrigin origin);
  bool FillClockwise() const { return fill_clockwise_; }
  void SetFillClockwise(bool clockwise);
  bool FillCenter() const { return fill_center_; }
  void SetFillCenter(bool fill);
  /// Fits the sprite's shape inside the rectangle instead of stretching it (simple and filled).
  bool PreserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool preserve);

  /// Radii in node units: top-left, top-right, bottom-right, bottom-left.
  glm::vec4 CornerRadii() const { return corner_radii_; }
  void SetCornerRadii(glm::vec4 radii);
  void SetCornerRadius(float radius) { SetCornerRadii(glm::vec4(radius)); }

  /// Draws in greys, for what is locked or unavailable. Ignored under a material of the graphic's own.
  bool Grey() const { return grey_; }
  void SetGrey(bool grey);

  /// How the sprite is sampled: (scale x, scale y, offset x, offset y) over its rectangle.
  glm::vec4 SampleVector() const { return sample_vector_; }
  void SetSampleVector(glm::vec4 sample);

  /// Sizes the node to the sprite's texels.
  void SetNativeSize();
  /// Layouts give an image its sprite's size, or nothing without a sprite.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  Ref<Texture> MainTexture() const override;
  Ref<Material> GetMaterial() const override;
  void Bind(Fields& fields) override;

 protected:
  void BuildMesh(UIMesh& mesh) override;

 private:
  /// The sprite drawn: the override while there is one.
  const Ref<Sprite>& Shown() const { return override_sprite_ ? override_sprite_ : sprite_; }
  Rect DrawnRect() const;
  glm::vec2 UvAt(glm::vec2 fraction) const;
  UIVertex Corner(const Rect& rect, glm::vec2 fraction) const;
  void BuildSimple(UIMesh& mesh, const Rect& rect) const;
  void BuildSliced(UIMesh& mesh, const Rect& rect) const;
  void BuildFilled(UIMesh& mesh, const Rect& rect) const;
  void BuildRadial(UIMesh& mesh, const Rect& rect) const;

  Ref<Sprite> sprite_;
  Ref<Sprite> override_sprite_;
  std::shared_ptr<const void> sprite_keeper_;
  std::shared_ptr<const void> override_keeper_;
  Type type_ = Type::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  float fill_amount_ = 1;
  FillOrigin fill_origin_ = 0;
  bool fill_clockwise_ = true;
  bool fill_center_ = true;
  bool preserve_aspect_ = false;
  glm::vec4 corner_radii_{0, 0, 0, 0};
  bool grey_ = false;
  glm::vec4 sample_vector_{1, 1, 0, 0};
  mutable Ref<Texture> last_texture_;
};

}  // namespace engine
