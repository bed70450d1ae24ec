#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {

/// Sets its root canvas's scale factor from the screen size, so that layouts are written once for a design canvas:
/// 1080 x 1920 on phones, 1536 wide on tablets. `match` blends between keeping the design width (0) and the design
/// height (1), in logarithmic steps, so halfway splits the difference evenly.
class CanvasScaler : public Component {
 public:
  glm::vec2 ReferenceResolution() const { return reference_resolution_; }
  void SetReferenceResolution(glm::vec2 resolution);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  /// The design size in use: the reference resolution, its width replaced by the tablet width on a tablet.
  glm::vec2 DesignSize() const;
  /// Screen pixels per canvas unit.
  float ScaleFactor() const;
  /// The canvas in canvas units: the screen divided by the scale factor.
  glm::vec2 CanvasSize() const;
  glm::vec2 ScreenSize() const;
  /// Canvas units per screen pixel, per axis.
  glm::vec2 CanvasToScreenRatio() const;

  /// Whether the screen is a tablet's: width / height at least `kTabletAspect`, unless forced.
  static bool IsTablet();
  static void ForceTablet(std::optional<bool> tablet);
  /// Whether the screen has a notch; only ever true when forced, since the desktop has none.
  static bool HasNotch();
  static void ForceNotch(std::optional<bool> notch);

  /// Sets the canvas's scale factor and size now.
  void Apply();

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

  static constexpr float kTabletAspect = 0.65f;
  static constexpr float kTabletDesignWidth = 1536;

 private:
  glm::vec2 reference_resolution_{1080, 1920};
  float match_ = 0;
  static inline std::optional<bool> forced_tablet_;
  static inline std::optional<bool> forced_notch_;
};

}  // namespace engine
