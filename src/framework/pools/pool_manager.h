#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "framework/pools/object_pool.h"
#include "framework/pools/pool_object.h"
#include "framework/singleton/engine_singleton.h"

namespace Game {

/// The app-wide pools of poolable objects, one per template path.
class PoolManager final : public EngineSingleton<PoolManager> {
 public:
  void PreInitPool(std::string_view path);
  /// A copy of the template at `path`, or null when it cannot be made or the pool is at its bound.
  IPoolObject* TakeOut(std::string_view path);
  /// Returns the object to the pool it came from; false when it came from none of them or is not in use.
  bool PutBack(IPoolObject* object);
  void Clear();

 private:
  friend class EngineSingleton<PoolManager>;
  void OnInit() override {}
  ObjectPool<IPoolObject>* FindOrCreatePool(std::string_view path);

  std::map<int, std::unique_ptr<ObjectPool<IPoolObject>>> m_PoolsDic;
};

/// Pools of bare nodes, one per template name; a copy is named after its template with "(Clone)" appended, which
/// is how it finds its way back.
class ObjPoolManager final : public EngineSingleton<ObjPoolManager> {
 public:
  void PreInitPool(std::string_view path, int initCount);
  void PreInitPool(std::string_view objectName, engine::Ref<engine::Node> prefab, int initCount);
  engine::Ref<engine::Node> TakeOut(std::string_view path);
  engine::Ref<engine::Node> TakeOut(std::string_view objectName, engine::Ref<engine::Node> prefab);
  bool PutBack(engine::Ref<engine::Node> object);
  void Clear();

 private:
  friend class EngineSingleton<ObjPoolManager>;
  void OnInit() override;
  ObjectPool<engine::Node>* FindOrCreatePool(std::string_view name, engine::Ref<engine::Node> prefab, int initCount);

  engine::Ref<engine::Node> m_PoolsHolder;
  std::map<std::string, std::unique_ptr<ObjectPool<engine::Node>>, std::less<>> m_PoolDic;
};

/// Pools that belong to one window or one agent: they live under the owner's node and go with it.
class UIPoolSet : public std::enable_shared_from_this<UIPoolSet> {
 public:
  explicit UIPoolSet(engine::Ref<engine::Node> owner);
  UIPoolSet(const UIPoolSet&) = delete;
  UIPoolSet& operator=(const UIPoolSet&) = delete;

  void PreInitPool(std::string_view path);
  void PreInitPool(engine::Ref<engine::Node> prefab);
  IPoolObject* TakeOut(std::string_view path);
  IPoolObject* TakeOut(engine::Ref<engine::Node> prefab);
  bool PutBack(IPoolObject* object);
  void PutBackAll();
  void Clear();

 private:
  ObjectPool<IPoolObject>* FindOrCreatePool(engine::Ref<engine::Node> prefab);
  IPoolObject* Take(ObjectPool<IPoolObject>* pool, int id);

  engine::Ref<engine::Node> m_PoolsHolder;
  std::map<int, std::unique_ptr<ObjectPool<IPoolObject>>> m_PoolsDic;
};

/// Gives any node a pool set of its own: that of `target`, or of the agent's node when no target is set. No layout
/// places it yet: it waits for a list or effect node, outside any window, that recycles its items in a pool set of its
/// own.
class UIPoolSetAgent : public engine::Component {
 public:
  std::shared_ptr<UIPoolSet> poolSet();
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Node> target;
  std::shared_ptr<UIPoolSet> m_PoolSet;
};

/// Shortcuts to `ObjPoolManager`.
class PoolHelper {
 public:
  static void PreLoad(std::string_view path, int initCount);
  static void PreLoad(std::string_view objectName, engine::Ref<engine::Node> prefab, int initCount);
  static engine::Ref<engine::Node> Pop(std::string_view path);
  static engine::Ref<engine::Node> Pop(std::string_view objectName, engine::Ref<engine::Node> prefab);
  /// False when the manager is gone or the object is not one of its copies.
  static bool Push(engine::Ref<engine::Node> object);
};

}  // namespace Game
