#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A ribbon left behind by its node as it moves through the world: each point fades out after `time` seconds, the
/// newest end has the start colour and width, the oldest the end ones. Cameras draw it among the other renderers,
/// by sorting layer and order.
class TrailRenderer : public Renderer {
 public:
  struct Point {
    glm::vec3 position;
    float age = 0;
  };

  Color StartColor() const { return start_color_; }
  Color EndColor() const { return end_color_; }
  void SetStartColor(Color color) { start_color_ = color; }
  void SetEndColor(Color color) { end_color_ = color; }
  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  void SetWidths(float start, float end) {
    start_width_ = start;
    end_width_ = end;
  }
  bool Emitting() const { return emitting_; }
  /// Off: no new points, while the old ones still fade.
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  /// Forgets the trail, as when a pooled item is taken out again somewhere else.
  void Clear() { points_.clear(); }

  /// Oldest first, in world space.
  const std::vector<Point>& Points() const { return points_; }
  /// A strip of quads along the points, in world space, facing the camera.
  const UIMesh& Mesh();

  Bounds WorldBounds() const override;
  void Draw(const glm::mat4& view_projection) override;
  void Bind(Fields& fields) override;
  void LateUpdate() override;

 private:
  std::vector<Point> points_;
  UIMesh mesh_;
  float time_ = 0.5f;
  float min_vertex_distance_ = 4;
  float start_width_ = 10;
  float end_width_ = 0;
  Color start_color_;
  Color end_color_ = Color::kWhite.WithAlpha(0);
  bool emitting_ = true;
};

}  // namespace engine
