#pragma once

#include <functional>
#include <optional>

#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace Game {

class IPoolObject;

/// Which pool an object came from, and how it goes back there.
struct PoolContext {
  int poolId = 0;
  std::function<bool(IPoolObject*)> putback;
};

/// What a component on a pooled object's root offers to its pool: spawn hooks and the pool's sizes.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  /// Made when the pool is made.
  virtual int PreInitCountInPool() const = 0;
  /// Made at a time when the pool runs dry.
  virtual int IncreaseCountInPool() const = 0;
  /// At most this many idle and in use together; 0 or less for no bound.
  virtual int MaxCountInPool() const = 0;
  virtual engine::Ref<engine::Node> AttachedGameObject() const = 0;
  const std::optional<PoolContext>& poolContext() const { return m_PoolContext; }
  void poolContext(std::optional<PoolContext> context) { m_PoolContext = std::move(context); }

 private:
  std::optional<PoolContext> m_PoolContext;
};

}  // namespace Game
