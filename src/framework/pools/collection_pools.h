#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace Game {

/// Recycles objects of a class with a plain constructor. A pooled object is owned by the pool while idle and by
/// whoever popped it meanwhile, so no object can sit in the pool twice or be handed to two holders at once.
template <typename T>
class CSObjectPool {
 public:
  using Action = std::function<void(T&)>;

  CSObjectPool(Action onPop = {}, Action onPush = {}) : m_OnPop(std::move(onPop)), m_OnPush(std::move(onPush)) {}

  /// An idle object, or a new one when none is idle.
  std::unique_ptr<T> Pop() {
    std::unique_ptr<T> object;
    if (m_ObjStack.empty()) {
      object = std::make_unique<T>();
    } else {
      object = std::move(m_ObjStack.back());
      m_ObjStack.pop_back();
    }
    if (m_OnPop) m_OnPop(*object);
    return object;
  }

  /// Takes the object back; an empty one is ignored.
  void Push(std::unique_ptr<T> object) {
    if (!object) return;
    if (m_OnPush) m_OnPush(*object);
    m_ObjStack.push_back(std::move(object));
  }

  size_t IdleCount() const { return m_ObjStack.size(); }

 private:
  std::vector<std::unique_ptr<T>> m_ObjStack;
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
    std::unique_ptr<T> object;
    if (m_ObjStack.empty()) {
      object = std::make_unique<T>();
    } else {
      object = std::move(m_ObjStack.back());
      m_ObjStack.pop_back();
    }
    act_onPop.Raise(*object);
    return object;
  }

  void Push(std::unique_ptr<T> object) {
    if (!object) return;
    act_onPush.Raise(*object);
    m_ObjStack.push_back(std::move(object));
  }

  size_t IdleCount() const { return m_ObjStack.size(); }

 private:
  std::vector<std::unique_ptr<T>> m_ObjStack;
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
}  // namespace detail

/// Temporary lists, sets and maps for hot paths: each comes back empty, with the capacity it grew to. Main thread
/// only; the pools are not locked.
template <typename T>
class ListPool {
 public:
  static std::unique_ptr<std::vector<T>> Pop() { return Pool().Pop(); }
  static void Push(std::unique_ptr<std::vector<T>> list) { Pool().Push(std::move(list)); }
  static size_t IdleCount() { return Pool().IdleCount(); }

 private:
  static CSObjectPool<std::vector<T>>& Pool() { return detail::ClearingPool<std::vector<T>>(); }
};

template <typename T>
class HashSetPool {
 public:
  static std::unique_ptr<std::unordered_set<T>> Pop() { return Pool().Pop(); }
  static void Push(std::unique_ptr<std::unordered_set<T>> set) { Pool().Push(std::move(set)); }

 private:
  static CSObjectPool<std::unordered_set<T>>& Pool() { return detail::ClearingPool<std::unordered_set<T>>(); }
};

template <typename K, typename V>
class DictionaryPool {
 public:
  using Map = std::unordered_map<K, V>;
  static std::unique_ptr<Map> Pop() { return Pool().Pop(); }
  static void Push(std::unique_ptr<Map> map) { Pool().Push(std::move(map)); }

 private:
  static CSObjectPool<Map>& Pool() { return detail::ClearingPool<Map>(); }
};

template <typename T>
class ClassPool_List {
 public:
  static std::unique_ptr<std::vector<T>> Pop() { return Pool().Pop(); }
  static void Push(std::unique_ptr<std::vector<T>> list) { Pool().Push(std::move(list)); }

 private:
  static TemplateClassPool<std::vector<T>>& Pool() { return detail::ClearingClassPool<std::vector<T>>(); }
};

template <typename K, typename V>
class ClassPool_Dictionary {
 public:
  using Map = std::unordered_map<K, V>;
  static std::unique_ptr<Map> Pop() { return Pool().Pop(); }
  static void Release(std::unique_ptr<Map> map) { Pool().Push(std::move(map)); }

 private:
  static TemplateClassPool<Map>& Pool() { return detail::ClearingClassPool<Map>(); }
};

}  // namespace Game
