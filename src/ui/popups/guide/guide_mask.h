#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/graphics/graphic.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// How the mask draws: a darkening of the whole canvas with a rectangular hole over the target.
enum class GuideMaskRenderType { Rect = 0 };

/// The guide's darkening of the whole canvas, with a hole over the target element. A tap on the target counts as
/// on target (and reaches the target unless `rayStop`); a tap elsewhere is caught. The release of a press sends
/// the guide bus's mask-tap message with whether it was on target.
class GuideMask final : public engine::Graphic {
 public:
  struct Bounds {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
  };

  bool rayStop = false;
  /// Without it every release is sent as off target and the press stays recorded.
  bool sendClickMessage = false;
  GuideMaskRenderType renderType = GuideMaskRenderType::Rect;
  /// Rounds the hole's corners, so that it frames a rounded target closely.
  bool allowSliced = false;
  /// The corner radius of the hole, in the target's own units (it scales with the target).
  float slicedPara = 0;

  /// Covers the canvas's active size, centred, and forgets any press.
  void Init();
  /// The element the hole is over; empty leaves no hole.
  void SetTarget(engine::Ref<engine::Node> target);
  engine::Ref<engine::Node> Target() const { return _targetItem; }
  /// The hole in the mask's space.
  Bounds GetBounds() const { return {targetMin, targetMax}; }
  /// Called with the on-target flag when a press begins.
  void SetPointDownAct(std::function<void(bool)> act) { _pointDownAct = std::move(act); }
  bool IsOnTarget() const { return _isRaycastTarget; }

  bool IsRaycastLocationValid(glm::vec3 world_point) const override;

  void Bind(engine::Fields& fields) override;
  void OnEnable() override { _run = true; }
  void OnDisable() override { _run = false; }
  void Update() override;

 protected:
  void BuildMesh(engine::UIMesh& mesh) override;

 private:
  void Refresh();
  /// The target's corners in the mask's space, or none without an active target.
  std::optional<Bounds> TargetBounds() const;

  engine::Ref<engine::Node> _targetItem;
  glm::vec2 targetMin{0, 0};
  glm::vec2 targetMax{0, 0};
  /// The hole's corner radius in the mask's space.
  float m_holeRadius = 0;
  mutable bool _isRaycastTarget = false;
  bool _run = false;
  bool _haveRecordDown = false;
  std::function<void(bool)> _pointDownAct;
};

}  // namespace Tessary::UI
