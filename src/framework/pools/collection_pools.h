#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace Game {

namespace detail {

/// The idle objects of a pool, the most recently returned on top.
template <typename T>
class IdleStack {
 public:
  /// The top idle object, or a new one when none is idle.
  std::unique_ptr<T> Take() {
    if (objects.empty()) return std::make_unique<T>();
    std::unique_ptr<T> object = std::move(objects.back());
    objects.pop_back();
    return object;
  }
  void Put(std::unique_ptr<T> object) { objects.push_back(std::move(object)); }
  size_t Count() const { return objects.size(); }

 private:
  std::vector<std::unique_ptr<T>> objects;
};

}  // namespace detail

/// Recycles objects of a class with a plain constructor. A pooled object is owned by the pool while idle and by
/// whoever popped it meanwhile, so no object can sit in the pool twice or be handed to two holders at once.
template <typename T>
class CSObjectPool {
 public:
  using Action = std::function<void(T&)>;

  CSObjectPool(Action onPop = {}, Action onPush = {}) : m_OnPop(std::move(onPop)), m_OnPush(std::move(onPush)) {}

  /// An idle object, or a new one when none is idle.
  std::unique_ptr<T> Pop() {
    std::unique_ptr<T> object = m_ObjStack.Take();
    if (m_OnPop) m_OnPop(*object);
    return object;
  }

  /// Takes the object back; an empty one is ignored.
  void Push(std::unique_ptr<T> object) {
    if (!object) return;
    if (m_OnPush) m_OnPush(*object);
    m_ObjStack.Put(std::move(object));
  }

  size_t IdleCount() const { return m_ObjStack.Count(); }

 private:
  detail::IdleStack<T> m_ObjStack;
  Action m_OnPop;
  Action m_OnPush;
};

/// The same, with its two actions as events that anyone may add to and remove from.
template <typename T>
class TemplateClassPool {
 public:
  engine::Event<T&> act_onPop;
  engine::Event<T&> act_onPush;

  std::unique_ptr<T> Pop() {
    std::unique_ptr<T> object = m_ObjStack.Take();
    act_onPop.Raise(*object);
    return object;
  }

  void Push(std::unique_ptr<T> object) {
    if (!object) return;
    act_onPush.Raise(*object);
    m_ObjStack.Put(std::move(object));
  }

  size_t IdleCount() const { return m_ObjStack.Count(); }

 private:
  detail::IdleStack<T> m_ObjStack;
};

namespace detail {
template <typename C>
void ClearCollection(C& collection) {
  collection.clear();  // Keeps the capacity, which is what pooling is for.
}

/// The one pool of emptied collections of type `C`.
template <typename C>
CSObjectPool<C>& ClearingPool() {
  static CSObjectPool<C> pool({}, &ClearCollection<C>);
  return pool;
}

/// The one pool of collections of type `C` whose push action empties them.
template <typename C>
TemplateClassPool<C>& ClearingClassPool() {
  struct Emptying {
    Emptying() { pool.act_onPush.Add(&ClearCollection<C>); }
    TemplateClassPool<C> pool;
  };
  static Emptying emptying;
  return emptying.pool;
}

/// The static face of the one pool that `shared()` answers.
template <auto shared>
class SharedPool {
 public:
  using Object = typename decltype(shared().Pop())::element_type;

  static std::unique_ptr<Object> Pop() { return shared().Pop(); }
  static void Push(std::unique_ptr<Object> object) { shared().Push(std::move(object)); }
  static size_t IdleCount() { return shared().IdleCount(); }
};
}  // namespace detail

/// Temporary lists, sets and maps for hot paths: each comes back empty, with the capacity it grew to. Main thread
/// only; the pools are not locked.
template <typename T>
class ListPool : public detail::SharedPool<&detail::ClearingPool<std::vector<T>>> {};

template <typename T>
class HashSetPool : public detail::SharedPool<&detail::ClearingPool<std::unordered_set<T>>> {};

template <typename K, typename V>
class DictionaryPool : public detail::SharedPool<&detail::ClearingPool<std::unordered_map<K, V>>> {
 public:
  using Map = std::unordered_map<K, V>;
};

template <typename T>
class ClassPool_List : public detail::SharedPool<&detail::ClearingClassPool<std::vector<T>>> {};

/// Takes its maps back by `Release`.
template <typename K, typename V>
class ClassPool_Dictionary : public detail::SharedPool<&detail::ClearingClassPool<std::unordered_map<K, V>>> {
  using Shared = detail::SharedPool<&detail::ClearingClassPool<std::unordered_map<K, V>>>;
  using Shared::Push;

 public:
  using Map = std::unordered_map<K, V>;
  static void Release(std::unique_ptr<Map> map) { Shared::Push(std::move(map)); }
};

}  // namespace Game
