#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class PathType { Linear, CatmullRom };

/// A path through points, walked at an even speed: `At(0.5)` is halfway along its length. A Catmull-Rom path is
/// measured on `resolution` pieces per segment, which is fine enough for the short curves that icons fly along.
class TweenPath {
 public:
  TweenPath() = default;
  TweenPath(std::vector<glm::vec3> points, PathType type, int resolution = 10);

  glm::vec3 At(float fraction) const;
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  const std::vector<glm::vec3>& Points() const { return points_; }

 private:
  /// The point at `u` along the curve, where segment i spans u from i to i + 1.
  glm::vec3 OnCurve(float u) const;

  std::vector<glm::vec3> points_;
  PathType type_ = PathType::Linear;
  std::vector<float> params_;   // Curve parameters of the measuring samples.
  std::vector<float> lengths_;  // Length from the start to each sample.
};

}  // namespace engine
