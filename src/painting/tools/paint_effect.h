#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/effects/pool_effect.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace Tessary {

struct PaintRoomArgs;

/// The splash of one painted region: a burst of drops and a ring in the region's colour that spread from the tap
/// and fade. It is pooled, and goes back to its pool by itself once its life is over.
class PaintSplashEffect final : public CFrameWork::PoolEffect {
 public:
  static constexpr const char* kShader = "Tessary/PaintSplash";

  /// The colour of the drops and the ring.
  void SetColor(engine::Color color);
  /// How far the splash has run, 0 at its start and 1 at its end.
  float Progress() const;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnPlay() override;

 private:
  float duration = 0.45f;
  float m_Time = 0;
  engine::Ref<engine::Mesh> m_Mesh;
  engine::Ref<engine::Material> m_Material;
};

/// Plays a splash at the tap whenever a region is painted, in the region's colour, sized by the zoom.
class PaintEffect final : public engine::Component {
 public:
  /// The splash template, in the effects folder.
  static constexpr const char* kEffectTemplate = "effects/PaintEff";

  float effSize_Min = 1;
  float effSize_Max = 1;
  float paintScaleSize_Min = 1;
  float paintScaleSize_Max = 15;

  /// The splash size at the picture's current zoom.
  float CalcEffectSize() const;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
};

}  // namespace Tessary
