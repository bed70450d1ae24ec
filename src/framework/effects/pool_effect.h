#pragma once

#include "framework/effects/base_effect.h"
#include "framework/pools/pool_object.h"

namespace CFrameWork {

/// An effect that goes back to its pool when it stops.
class PoolEffect : public BaseEffect, public Game::IPoolObject {
 public:
  // Sizes that Bind fills from the effect's fields and the overrides below report to the pool; the
  // values here are the defaults.
  struct PoolInfo {
    int preInitCount = 1;
    int increaseCount = 1;
    int maxCount = -1;
  };

  int PreInitCountInPool() const override { return m_PoolInfo.preInitCount; }
  int IncreaseCountInPool() const override { return m_PoolInfo.increaseCount; }
  int MaxCountInPool() const override { return m_PoolInfo.maxCount; }
  // The node that carries this component, and so the whole effect below it.
  engine::Ref<engine::Node> AttachedGameObject() const override { return NodeRef(); }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnStop() override;

 private:
  PoolInfo m_PoolInfo;
};

}  // namespace CFrameWork
