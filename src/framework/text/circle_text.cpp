/*
 * Moves the vertices of a label's mesh so that its characters follow an arc, taking four
 * consecutive vertices as one character. `CircleText_New` measures the whole text first and
 * spreads the characters between the middle and the two ends of its arc, while `CircleText` places
 * a character from its own centre and the radius alone. Both work on a mesh that is being built,
 * so enabling or disabling them marks the graphic's vertices dirty to have it built again.
 */
#include "framework/text/circle_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/logging/debuger.h"
#include "framework/pools/collection_pools.h"
#include "framework/ui/ui_math.h"

namespace Game::UI {
namespace {

/// Turns `from` towards `to` along the arc between their directions, their lengths blended along.
glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t) {
  const float from_length = glm::length(from);
  const float to_length = glm::length(to);
  // A zero vector has no direction to divide out, so the blend is then a straight line.
  if (from_length == 0 || to_length == 0) return from + (to - from) * t;
  const glm::vec3 a = from / from_length;
  const glm::vec3 b = to / to_length;
  // Rounding can carry the dot product just past 1, where `acos` would give NaN.
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  glm::vec3 direction = a;
  // For nearly equal directions the sine below would be a division by almost zero, so `a` stands.
  if (angle > 1e-6f) {
    direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
  }
  return direction * (from_length + (to_length - from_length) * t);
}

void Redraw(engine::Component& self) {
  if (engine::Ref<engine::Graphic> graphic = self.GetNode().GetComponent<engine::Graphic>()) {
    graphic->SetVerticesDirty();
  }
}

}  // namespace

ENGINE_COMPONENT(CircleText_New);
ENGINE_COMPONENT(CircleText);

void CircleText_New::Bind(engine::Fields& fields) { fields("center_y", CenterY); }
void CircleText_New::Refresh() { Redraw(*this); }

void CircleText_New::ModifyMesh(engine::UIMesh& mesh) {
  if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
  // The loops below read and write whole groups of four, so a mesh with an incomplete group is
  // left as it was.
  if (mesh.vertices.size() % 4 != 0) {
    Debuger::LogWarning("Helper.VertCount % 4 != 0!, tell qv");
    return;
  }
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (const engine::UIVertex& vertex : mesh.vertices) {
    xmin = std::min(xmin, vertex.position.x);
    xmax = std::max(xmax, vertex.position.x);
    ymin = std::min(ymin, vertex.position.y);
    ymax = std::max(ymax, vertex.position.y);
  }
  const float yc = (ymin + ymax) / 2;
  const float xc = (xmin + xmax) / 2;
  // `CenterY` counts from the lowest vertex, not from the midline: ymin -20, ymax 20 and 1400 put
  // the centre at y -1420, with `height` 1420.
  const glm::vec3 centre(xc, ymin - CenterY, 0);
  const float height = yc - centre.y;
  // The arc's radius: it passes through the left end of the midline and, as `xc` is halfway,
  // through the right end too.
  const float reach = glm::length(glm::vec3(xmin, yc, 0) - centre);
  const float width = std::max(xmax - xmin, 1e-6f);

  auto records = ListPool<BendingPointRecord>::Pop();
  for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
    BendingPointRecord record{mesh.vertices[i].position, mesh.vertices[i + 1].position, mesh.vertices[i + 2].position,
                              mesh.vertices[i + 3].position};
    const float mean_x = (record.Point0.x + record.Point1.x + record.Point2.x + record.Point3.x) / 4;
    record.anchorV3 = {mean_x, yc, 0};
    // Runs from 0 in the middle to 1 at either edge: in a text from -100 to 100, a character at 50
    // gets 0.5.
    const float t = std::abs(mean_x - xc) / width * 2;
    const glm::vec3 towards = mean_x > 0 ? glm::vec3(xmax - xc, height, 0) : glm::vec3(xmin - xc, height, 0);
    record.ChangeV3 = centre + Slerp({0, reach, 0}, towards, t);
    records->push_back(record);
  }

  // The middle rises by `reach - height` while the ends stay on the midline, so half of that is
  // taken off to keep the text centred in height.
  const float shift = (reach - height) * -0.5f;
  for (size_t q = 0; q < records->size(); ++q) {
    const BendingPointRecord& record = (*records)[q];
    const glm::vec2 moved(record.ChangeV3 - record.anchorV3);
    const float unsigned_angle = UIMath::GetAngleByVector(moved);
    const float angle = record.anchorV3.x > 0 ? unsigned_angle : -unsigned_angle;
    for (size_t k = 0; k < 4; ++k) {
      glm::vec3& position = mesh.vertices[q * 4 + k].position;
      // The offset holds the move onto the arc as well as the corner's place in its quad, so the
      // rotation about the anchor turns both.
      const glm::vec2 offset = glm::vec2(position) + moved - glm::vec2(record.anchorV3);
      const glm::vec2 turned = UIMath::Rotation(offset, angle);
      position = {record.anchorV3.x + turned.x, record.anchorV3.y + turned.y + shift, 0};
    }
  }
  records->clear();
  ListPool<BendingPointRecord>::Push(std::move(records));
}

void CircleText::Bind(engine::Fields& fields) { fields("radius", radius)("space_coff", spaceCoff); }
void CircleText::Refresh() { Redraw(*this); }

void CircleText::ModifyMesh(engine::UIMesh& mesh) {
  // The angle below divides by the radius, so 0 leaves the text straight.
  if (!IsActiveAndEnabled() || radius == 0) return;
  const float r = static_cast<float>(radius);
  for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
    // Vertices 0 and 2 are taken as opposite corners, which makes their midpoint the quad's
    // centre.
    const glm::vec3 c = (mesh.vertices[i].position + mesh.vertices[i + 2].position) * 0.5f;
    // The distance along the line becomes a length of arc: x 50 on radius 100 with `spaceCoff` 1
    // lies 0.5 rad clockwise of the top, and the quad turns by that same angle.
    const float theta = std::numbers::pi_v<float> / 2 - spaceCoff * c.x / r;
    const float turn = glm::radians(glm::degrees(theta) - 90);
    const float cos_turn = std::cos(turn), sin_turn = std::sin(turn);
    const glm::vec3 place(r * std::cos(theta), r * std::sin(theta), 0);
    for (size_t k = 0; k < 4; ++k) {
      glm::vec3& position = mesh.vertices[i + k].position;
      const glm::vec3 local = position - c;
      position = glm::vec3(local.x * cos_turn - local.y * sin_turn, local.x * sin_turn + local.y * cos_turn, 0) + place;
      // Brings the top of the circle back to the text's own height, so a character at x 0 stays
      // where it was.
      position.y += c.y - r;
    }
  }
}

}  // namespace Game::UI
