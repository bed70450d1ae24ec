#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/curve.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "framework/pools/pool_object.h"

namespace engine {
class TrailRenderer;
}

namespace Tessary {

struct BucketEffectPaintData;

/// One item of a bucket flight: it flies from the tap to its cluster's largest room along a path bent to one side,
/// leaving a coloured trail, and calls back on landing before it returns to its pool.
class PaintBucketEffectItem final : public engine::Component, public Game::IPoolObject {
 public:
  enum class State { None = 0, Moving = 1 };
  struct VerticalMoveParamInfo {
    float distMultiplier = 0.3f;
    float clampMin = 0.5f;
    float clampMax = 2.0f;
  };
  struct MoveInfo {
    glm::vec3 startPos{0, 0, 0};
    glm::vec3 endPos{0, 0, 0};
    glm::vec3 medianDir{0, 0, 0};
  };
  using OnFinish = std::function<void(PaintBucketEffectItem&, const std::shared_ptr<BucketEffectPaintData>&)>;

  float moveSpeed = 12;
  engine::Curve moveCurve;
  VerticalMoveParamInfo verticalMoveParams;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

  void SetColor(engine::Color color);
  void Play(const MoveInfo& moveInfo, std::shared_ptr<BucketEffectPaintData> customData, OnFinish onFinish);
  void ForceStop();
  bool IsMoving() const { return m_State == State::Moving; }
  void UseFinished();
  void ResetData();
  /// The sideways offset at the top of the bend.
  glm::vec3 MoveVerticalVector() const { return m_MoveVerticalVector; }
  float MoveDuration() const { return m_MoveDuration; }

  // Pooling.
  void OnSpawn() override;
  void OnUnspawn() override;
  int PreInitCountInPool() const override { return 10; }
  int IncreaseCountInPool() const override { return 1; }
  int MaxCountInPool() const override { return -1; }
  engine::Ref<engine::Node> AttachedGameObject() const override { return NodeRef(); }

 private:
  void PrepareMove();
  std::string MoveCurveText() const;
  void SetMoveCurveText(std::string text);

  engine::Ref<engine::TrailRenderer> m_TrailRenderer;
  MoveInfo m_MoveInfo;
  std::shared_ptr<BucketEffectPaintData> m_CustomData;
  OnFinish m_OnFinish;
  State m_State = State::None;
  glm::vec3 m_MoveVerticalVector{0, 0, 0};
  float m_MoveDuration = 0;
  float m_MoveLerpT = 0;
};

}  // namespace Tessary
