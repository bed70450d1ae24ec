#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "framework/singleton/type_name.h"
#include "framework/text/text_format.h"

namespace Game {

namespace detail {
void LogPoolError(const std::string& text);
}  // namespace detail

/// Copies of a template kept for reuse: idle copies wait inactive under `idleParent`; a copy taken out is active and
/// counted as in use until it is pushed back. `T` is the component (or interface) on the copies' root that the
/// pool hands out, with spawn hooks when it is an `IPoolObject`; `ObjectPool<engine::Node>` hands out the bare
/// nodes. Main thread only.
template <typename T>
class ObjectPool {
 public:
  static constexpr bool kBare = std::is_same_v<T, engine::Node>;
  using Item = std::conditional_t<kBare, engine::Ref<engine::Node>, T*>;

  /// A negative increase count is kept as 0; a max count of 0 or less means no bound.
  ObjectPool(engine::Ref<engine::Node> prefab, int increaseCount, engine::Ref<engine::Node> idleParent, int maxCount)
      : m_Prefab(prefab),
        m_IncreaseCount(std::max(increaseCount, 0)),
        m_MaxCount(std::max(maxCount, 0)),
        m_IdleParent(idleParent) {}

  /// Makes up to `allocCount` idle copies, no more than the bound allows.
  void Alloc(int allocCount) {
    if (m_MaxCount > 0) allocCount = std::min(allocCount, m_MaxCount - Count());
    for (int i = 0; i < allocCount && m_Prefab; ++i) {
      engine::Ref<engine::Node> copy = m_Prefab->Clone(m_IdleParent, false);
      copy->SetActive(false);
      if constexpr (!kBare) {
        if (!copy->template GetComponent<T>()) {
          detail::LogPoolError(FormatText("ObjectPool<{0}> : Alloc() : T is null! T = {0}", ShortTypeName(typeid(T))));
          engine::DestroyImmediate(copy);
          return;
        }
      }
      m_IdleStack.push_back(copy);
    }
  }

  /// An idle copy, active and counted as in use, or none when the pool is dry and may not grow.
  Item Pop() {
    std::erase_if(m_IdleStack, [](const engine::Ref<engine::Node>& node) { return !node; });
    if (m_IdleStack.empty() && m_IncreaseCount > 0) Alloc(m_IncreaseCount);
    if (m_IdleStack.empty()) return Item{};
    engine::Ref<engine::Node> node = m_IdleStack.back();
    m_IdleStack.pop_back();
    m_UsingList.push_back(node);
    if constexpr (kBare) {
      node->SetActive(true);
      return node;
    } else {
      T* object = ComponentOf(*node);
      if constexpr (requires { object->OnSpawn(); }) object->OnSpawn();
      node->SetActive(true);
      return object;
    }
  }

  /// Takes back a copy that is in use; answers false, changing nothing, for any other.
  bool Push(Item item) {
    engine::Ref<engine::Node> node = NodeOf(item);
    auto found = std::find(m_UsingList.begin(), m_UsingList.end(), node);
    if (!node || found == m_UsingList.end()) return false;
    if constexpr (!kBare) {
      if constexpr (requires { item->OnUnspawn(); }) item->OnUnspawn();
    }
    node->SetActive(false);
    node->SetParent(m_IdleParent, false);
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalEulerAngles({0, 0, 0});
    node->SetLocalScale(m_Prefab ? m_Prefab->LocalScale() : glm::vec3(1));
    m_IdleStack.push_back(node);
    m_UsingList.erase(std::find(m_UsingList.begin(), m_UsingList.end(), node));
    return true;
  }

  void PushAll() {
    for (const engine::Ref<engine::Node>& node : std::vector<engine::Ref<engine::Node>>(m_UsingList)) {
      if (!node) continue;
      if constexpr (kBare) {
        Push(node);
      } else {
        Push(ComponentOf(*node));
      }
    }
    std::erase_if(m_UsingList, [](const engine::Ref<engine::Node>& node) { return !node; });
  }

  /// Destroys every copy, idle or in use, and the idle parent.
  void Clear() {
    for (const engine::Ref<engine::Node>& node : m_IdleStack) engine::DestroyImmediate(node);
    for (const engine::Ref<engine::Node>& node : m_UsingList) engine::DestroyImmediate(node);
    m_IdleStack.clear();
    m_UsingList.clear();
    engine::DestroyImmediate(m_IdleParent);
  }

  int Count() const { return static_cast<int>(m_IdleStack.size() + m_UsingList.size()); }
  int IdleCount() const { return static_cast<int>(m_IdleStack.size()); }
  bool IsUsing(const engine::Ref<engine::Node>& node) const {
    return std::find(m_UsingList.begin(), m_UsingList.end(), node) != m_UsingList.end();
  }

 private:
  static T* ComponentOf(const engine::Node& node) {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      return node.template GetComponent<T>().Get();
    } else {
      return node.template GetComponent<T>();
    }
  }
  static engine::Ref<engine::Node> NodeOf(const Item& item) {
    if constexpr (kBare) {
      return item;
    } else if constexpr (std::is_base_of_v<engine::Component, T>) {
      return item ? item->NodeRef() : engine::Ref<engine::Node>();
    } else {
      return item ? item->AttachedGameObject() : engine::Ref<engine::Node>();
    }
  }

  engine::Ref<engine::Node> m_Prefab;
  int m_IncreaseCount;
  int m_MaxCount;
  engine::Ref<engine::Node> m_IdleParent;
  std::vector<engine::Ref<engine::Node>> m_IdleStack;
  std::vector<engine::Ref<engine::Node>> m_UsingList;
};

}  // namespace Game
