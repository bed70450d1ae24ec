/*
 * Lets a path through points be walked at an even speed. The constructor samples the curve once
 * into two parallel tables, the curve parameter and the length travelled up to each sample. At
 * looks up the wanted distance in the lengths, interpolates the parameter between the two samples
 * around it, and has OnCurve compute the point there.
 */
#include "engine/anim/tween_path.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

TweenPath::TweenPath(std::vector<glm::vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
  if (points_.empty()) return;
  const int segments = static_cast<int>(points_.size()) - 1;
  // Length grows evenly along a straight segment, so its end alone is enough; a curved one needs
  // samples between, and never fewer than one piece, or the division below would be by zero.
  const int pieces = type_ == PathType::Linear ? 1 : std::max(1, resolution);
  params_.push_back(0);
  lengths_.push_back(0);
  glm::vec3 previous = points_.front();
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= pieces; ++k) {
      const float u = static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(pieces);
      const glm::vec3 point = OnCurve(u);
      params_.push_back(u);
      lengths_.push_back(lengths_.back() + glm::distance(previous, point));
      previous = point;
    }
  }
}

glm::vec3 TweenPath::OnCurve(float u) const {
  const int last = static_cast<int>(points_.size()) - 1;
  if (last <= 0) return points_.empty() ? glm::vec3(0) : points_.front();
  // Capping at last - 1 puts the very end into the final segment: with 4 points, u = 3 gives i = 2
  // and t = 1, the last point.
  const int i = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
  const float t = std::clamp(u - static_cast<float>(i), 0.f, 1.f);
  const glm::vec3 p1 = points_[i], p2 = points_[i + 1];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
  // The ends get mirrored neighbours, so the curve leaves the first point and reaches the last one heading along
  // the straight line to its neighbour.
  const glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.f * p1 - p2;
  const glm::vec3 p3 = i + 2 <= last ? points_[i + 2] : 2.f * p2 - p1;
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f *
         (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 + (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

glm::vec3 TweenPath::At(float fraction) const {
  if (points_.empty()) return glm::vec3(0);
  const float total = Length();
  if (total <= 0) return fraction < 1 ? points_.front() : points_.back();
  const float wanted = std::clamp(fraction, 0.f, 1.f) * total;
  // The lengths never decrease, so a binary search works. With lengths 0, 4, 10 and a fraction of
  // 0.7, wanted is 7, k is 2 and within is 3 / 6, halfway between the parameters of samples 1 and
  // 2.
  const auto upper = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
  if (upper == lengths_.begin()) return points_.front();
  if (upper == lengths_.end()) return points_.back();
  const size_t k = static_cast<size_t>(upper - lengths_.begin());
  const float span = lengths_[k] - lengths_[k - 1];
  const float within = span > 0 ? (wanted - lengths_[k - 1]) / span : 0;
  return OnCurve(params_[k - 1] + (params_[k] - params_[k - 1]) * within);
}

}  // namespace engine
