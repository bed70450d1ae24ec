/*
 * Draws a texture as a single quad over the node's rectangle. The setters store their value and
 * mark the vertices dirty; BuildMesh later reads the texture, coordinate rectangle and colour
 * together. An empty node rectangle adds no quad.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_shape.h"

namespace engine {

ENGINE_COMPONENT(RawImage);

void RawImage::SetTexture(Ref<Texture> texture) {
  if (texture_ == texture) return;
  texture_ = texture;
  SetVerticesDirty();
}

void RawImage::SetTexture(const Ref<RenderTarget>& target) {
  // When Get gives null, the empty reference passed on clears the texture.
  const RenderTarget* bound = target.Get();
  SetTexture(bound ? bound->ColorTexture() : Ref<Texture>{});
}

void RawImage::SetUvRect(glm::vec4 rect) {
  uv_rect_ = rect;
  SetVerticesDirty();
}

void RawImage::SetCornerRadii(glm::vec4 radii) {
  corner_radii_ = glm::max(radii, glm::vec4(0));
  SetVerticesDirty();
}

void RawImage::BuildMesh(UIMesh& mesh) {
  if (!texture_) return;
  const Rect rect = GetNode().LocalRect();
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  const glm::vec2 lo = rect.min, hi = rect.max();
  // The rectangle holds a size, not a far corner: (0.25, 0, 0.5, 1) shows u from 0.25 to 0.75.
  const glm::vec2 uv0{uv_rect_.x, uv_rect_.y}, uv1 = uv0 + glm::vec2(uv_rect_.z, uv_rect_.w);
  const Color color = GetColor();
  mesh.AddQuad({{lo.x, lo.y, 0}, {uv0.x, uv0.y}, color}, {{lo.x, hi.y, 0}, {uv0.x, uv1.y}, color},
               {{hi.x, hi.y, 0}, {uv1.x, uv1.y}, color}, {{hi.x, lo.y, 0}, {uv1.x, uv0.y}, color});
  // Must follow AddQuad, as it writes to vertices already in the mesh.
  ApplyCornerRadii(mesh, rect, corner_radii_);
}

float RawImage::PreferredWidth() const {
  const Texture* texture = texture_.Get();
  // A texture 256 wide with a rectangle width of 0.5 prefers 128.
  return texture ? texture->Width() * uv_rect_.z : 0;
}

float RawImage::PreferredHeight() const {
  const Texture* texture = texture_.Get();
  return texture ? texture->Height() * uv_rect_.w : 0;
}

void RawImage::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Optional("texture", texture_);
  fields("uv_rect", uv_rect_)("corner_radii", corner_radii_);
}

}  // namespace engine
