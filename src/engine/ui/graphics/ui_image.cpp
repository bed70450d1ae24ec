/*
 * Turns a sprite, or a plain colour, into UI triangles. Setters that change the shape mark the
 * vertices dirty, and BuildMesh then works out the drawn rectangle, hands it to the builder for
 * the current type and rounds the corners last. The builders describe points as fractions of that
 * rectangle, which UvAt maps to texture coordinates, so position and sampling stay in step. Sprite
 * reads go through Shown, so an override changes size, texture and slicing together.
 */
#include "engine/ui/graphics/ui_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_shape.h"

namespace engine {

[[maybe_unused]] static const bool kRegisteredImage = ComponentTypes::Register<UIImage>("Image");
ENGINE_ENUM(UIImage::Type,
            {{"Simple", UIImage::Type::Simple}, {"Sliced", UIImage::Type::Sliced}, {"Filled", UIImage::Type::Filled}});
ENGINE_ENUM(UIImage::FillMethod, {{"Horizontal", UIImage::FillMethod::Horizontal},
                                  {"Vertical", UIImage::FillMethod::Vertical},
                                  {"Radial360", UIImage::FillMethod::Radial360}});

void UIImage::SetSprite(Ref<Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = sprite;
  // The keeper changes together with the reference, so the image holds on to the new sprite's page
  // and gives up its hold on the old one.
  sprite_keeper_ = sprite ? sprite->Keeper() : nullptr;
  SetVerticesDirty();
}

void UIImage::SetOverrideSprite(Ref<Sprite> sprite) {
  if (override_sprite_ == sprite) return;
  override_sprite_ = sprite;
  override_keeper_ = sprite ? sprite->Keeper() : nullptr;
  SetVerticesDirty();
}

void UIImage::SetType(Type type) {
  type_ = type;
  SetVerticesDirty();
}

void UIImage::SetFillMethod(FillMethod method) {
  fill_method_ = method;
  SetVerticesDirty();
}

void UIImage::SetFillAmount(float amount) {
  // Clamping comes before the comparison, so going from 1.3 to 1.7 counts as no change: both are
  // 1.
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount == fill_amount_) return;
  fill_amount_ = amount;
  SetVerticesDirty();
}

void UIImage::SetFillOrigin(FillOrigin origin) {
  fill_origin_ = origin;
  SetVerticesDirty();
}

void UIImage::SetFillClockwise(bool clockwise) {
  fill_clockwise_ = clockwise;
  SetVerticesDirty();
}

void UIImage::SetFillCenter(bool fill) {
  fill_center_ = fill;
  SetVerticesDirty();
}

void UIImage::SetPreserveAspect(bool preserve) {
  preserve_aspect_ = preserve;
  SetVerticesDirty();
}

void UIImage::SetCornerRadii(glm::vec4 radii) {
  // Only negative radii are cut here. The upper limit depends on the rectangle's size, so
  // ApplyCornerRadii applies it at each build.
  corner_radii_ = glm::max(radii, glm::vec4(0));
  SetVerticesDirty();
}

void UIImage::SetGrey(bool grey) { grey_ = grey; }

void UIImage::SetSampleVector(glm::vec4 sample) {
  sample_vector_ = sample;
  SetVerticesDirty();
}

void UIImage::SetNativeSize() {
  if (const Sprite* sprite = Shown().Get()) GetNode().SetSizeDelta(sprite->Size());
}

float UIImage::PreferredWidth() const {
  const Sprite* sprite = Shown().Get();
  return sprite ? sprite->Size().x : 0;
}

float UIImage::PreferredHeight() const {
  const Sprite* sprite = Shown().Get();
  return sprite ? sprite->Size().y : 0;
}

// Tells three cases apart: a live sprite refreshes the remembered texture, an empty reference
// clears it, and a reference whose sprite is gone matches neither branch and leaves it as it was.
Ref<Texture> UIImage::MainTexture() const {
  // Kept past the sprite's end: once the texture goes too, the canvas renderer sees a texture that is gone and
  // draws nothing, rather than a white box in its place.
  if (const Sprite* sprite = Shown().Get()) {
    last_texture_ = sprite->GetTexture();
  } else if (Shown() == Ref<Sprite>{}) {
    last_texture_.Reset();  // No sprite at all: a plain colour.
  }
  return last_texture_;
}

Ref<Material> UIImage::GetMaterial() const {
  if (Ref<Material> own = Graphic::GetMaterial()) return own;
  return grey_ ? GreyUIMaterial() : Ref<Material>{};
}

Rect UIImage::DrawnRect() const {
  Rect rect = GetNode().LocalRect();
  const Sprite* sprite = Shown().Get();
  if (!preserve_aspect_ || !sprite || type_ == Type::Sliced || rect.size.x <= 0 || rect.size.y <= 0) return rect;
  const glm::vec2 native = sprite->Size();
  if (native.x <= 0 || native.y <= 0) return rect;
  // The tighter axis decides: a 50 by 50 sprite in a 200 by 100 rectangle gets min(4, 2) = 2 and
  // is drawn 100 by 100, centred.
  const float scale = std::min(rect.size.x / native.x, rect.size.y / native.y);
  const glm::vec2 size = native * scale;
  return Rect{rect.center() - size * 0.5f, size};
}

glm::vec2 UIImage::UvAt(glm::vec2 fraction) const {
  // Scale and offset apply before the mapping into the sprite's part of the texture, so they count
  // in sprite widths and heights, not in those of the whole texture.
  const glm::vec2 sampled = fraction * glm::vec2(sample_vector_) + glm::vec2(sample_vector_.z, sample_vector_.w);
  const Sprite* sprite = Shown().Get();
  if (!sprite) return sampled;
  const glm::vec4 uv = sprite->UvRect();
  // The sprite's rectangle is (left, bottom, right, top), not a corner and a size. With u from 0.5
  // to 1, a sampled 0.5 becomes 0.75.
  return glm::vec2(uv.x, uv.y) + sampled * glm::vec2(uv.z - uv.x, uv.w - uv.y);
}

UIVertex UIImage::Corner(const Rect& rect, glm::vec2 fraction) const {
  return UIVertex{glm::vec3(rect.min + fraction * rect.size, 0), UvAt(fraction), GetColor()};
}

void UIImage::BuildMesh(UIMesh& mesh) {
  const Rect rect = DrawnRect();
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  switch (type_) {
    case Type::Simple:
      BuildSimple(mesh, rect);
      break;
    case Type::Sliced:
      BuildSliced(mesh, rect);
      break;
    case Type::Filled:
      BuildFilled(mesh, rect);
      break;
  }
  // Gets the whole drawn rectangle, also for a partial fill, so the rounding stays where the full
  // image has its corners and does not move with the fill's edge.
  ApplyCornerRadii(mesh, rect, corner_radii_);
}

void UIImage::BuildSimple(UIMesh& mesh, const Rect& rect) const {
  mesh.AddQuad(Corner(rect, {0, 0}), Corner(rect, {0, 1}), Corner(rect, {1, 1}), Corner(rect, {1, 0}));
}

void UIImage::BuildSliced(UIMesh& mesh, const Rect& rect) const {
  const Sprite* sprite = Shown().Get();
  if (!sprite || !sprite->HasBorder()) {
    BuildSimple(mesh, rect);
    return;
  }
  const glm::vec4 border = sprite->Border();  // left, bottom, right, top, in texels and so in node units
  const glm::vec2 native = glm::max(sprite->Size(), glm::vec2(1));
  // Borders wider than the rectangle shrink together, so the sides never cross.
  const float shrink_x = border.x + border.z > rect.size.x ? rect.size.x / (border.x + border.z) : 1.f;
  // Bottom and top borders of 30 each in a height of 40 shrink by 2/3 to 20 each, which leaves the
  // middle row no height.
  const float shrink_y = border.y + border.w > rect.size.y ? rect.size.y / (border.y + border.w) : 1.f;
  const float xs[4] = {0, border.x * shrink_x, rect.size.x - border.z * shrink_x, rect.size.x};
  const float ys[4] = {0, border.y * shrink_y, rect.size.y - border.w * shrink_y, rect.size.y};
  // Texture cuts use the unshrunk borders, so a shrunken corner still shows all of its texels. A
  // border of 16 on a sprite 64 wide cuts at 0.25 and 0.75.
  const float us[4] = {0, border.x / native.x, 1 - border.z / native.x, 1};
  const float vs[4] = {0, border.y / native.y, 1 - border.w / native.y, 1};
  const Color color = GetColor();
  const auto vertex = [&](int i, int j) {
    return UIVertex{glm::vec3(rect.min + glm::vec2(xs[i], ys[j]), 0), UvAt({us[i], vs[j]}), color};
  };
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fill_center_) continue;
      // Drops cells without area, which come from a zero border or from borders that fill the
      // rectangle.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      mesh.AddQuad(vertex(i, j), vertex(i, j + 1), vertex(i + 1, j + 1), vertex(i + 1, j));
    }
  }
}

void UIImage::BuildFilled(UIMesh& mesh, const Rect& rect) const {
  if (fill_amount_ <= 0) return;
  if (fill_method_ == FillMethod::Radial360) {
    BuildRadial(mesh, rect);
    return;
  }
  const float a = fill_amount_;
  glm::vec2 lo{0, 0}, hi{1, 1};
  // Any origin other than 1 counts as the near end.
  const bool from_far_end = fill_origin_ == 1;
  if (fill_method_ == FillMethod::Horizontal) {
    // An amount of 0.25 from the far end covers fractions 0.75 to 1. Corner samples at these same
    // fractions, so the sprite is cropped, not squeezed.
    from_far_end ? lo.x = 1 - a : hi.x = a;
  } else {
    from_far_end ? lo.y = 1 - a : hi.y = a;
  }
  mesh.AddQuad(Corner(rect, lo), Corner(rect, {lo.x, hi.y}), Corner(rect, hi), Corner(rect, {hi.x, lo.y}));
}

// Builds a triangle fan around the centre, whose rim follows the rectangle's edge through the
// swept angle.
void UIImage::BuildRadial(UIMesh& mesh, const Rect& rect) const {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  static constexpr float kOriginAngles[4] = {0.75f, 0.f, 0.25f, 0.5f};  // bottom, right, top, left, in turns
  const float start = kOriginAngles[std::clamp(fill_origin_, 0, 3)] * kTurn;
  const float sweep = fill_amount_ * kTurn;
  // Angles grow counterclockwise with y up, so a clockwise sweep runs backwards.
  const float direction = fill_clockwise_ ? -1.f : 1.f;
  const glm::vec2 half = rect.size * 0.5f;
  // Where a ray from the centre at `angle` leaves the rectangle, as a fraction of it.
  const auto edge = [&](float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    // An axis that the ray barely moves along counts as infinitely far, so the other decides. In a
    // 200 by 100 rectangle, angle 0 gives tx = 100 and the fraction (1, 0.5).
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
    return glm::vec2(0.5f) + d * std::min(tx, ty) / rect.size;
  };
  // The boundary from the start to the end of the sweep: its two ends and the corners in between, in sweep order.
  std::vector<std::pair<float, glm::vec2>> points{{0.f, edge(start)}};
  for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    const glm::vec2 d = (corner - glm::vec2(0.5f)) * rect.size;
    // The angle from the start to this corner, in the sweep's direction. The difference never goes
    // below minus one and a quarter turns, so adding two turns keeps the remainder from being
    // negative.
    const float along = std::fmod(direction * (std::atan2(d.y, d.x) - start) + 2 * kTurn, kTurn);
    // Corners exactly at either end are left out, because the ends are added as points of their
    // own.
    if (along > 0 && along < sweep) points.emplace_back(along, corner);
  }
  points.emplace_back(sweep, edge(start + direction * sweep));
  // The corners were visited in a fixed order, not that of the sweep. The range leaves the two
  // ends in place.
  std::sort(points.begin() + 1, points.end() - 1, [](const auto& a, const auto& b) { return a.first < b.first; });

  // Indices count from here, as the mesh may already hold vertices.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back(Corner(rect, {0.5f, 0.5f}));
  for (const auto& [along, fraction] : points) mesh.vertices.push_back(Corner(rect, fraction));
  // Vertex first + i is points[i - 1], so n points make n - 1 triangles. A quarter fill of a
  // square, clockwise from the bottom, has the bottom middle, the bottom-left corner and the left
  // middle: two triangles.
  for (uint32_t i = 1; i + 1 < points.size() + 1; ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
  }
}

void UIImage::Bind(Fields& fields) {
  Graphic::Bind(fields);
  // Goes through the setter so that a loaded sprite brings its keeper too; a direct write to the
  // field would skip that.
  fields.Optional("sprite", this, &UIImage::GetSprite, &UIImage::SetSprite);
  fields("type", type_)("fill_method", fill_method_)("fill_amount", fill_amount_)("fill_origin", fill_origin_);
  fields("fill_clockwise", fill_clockwise_)("fill_center", fill_center_)("preserve_aspect", preserve_aspect_);
  fields("corner_radii", corner_radii_)("grey", grey_)("sample_vector", sample_vector_);
}

}  // namespace engine
