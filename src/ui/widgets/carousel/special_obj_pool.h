#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "framework/singleton/singleton.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// What the application-wide pool holds: an item object that knows the parent it lives under and hears when it is
/// taken and returned.
class ISpecialObjPoolItem : public engine::Component {
 public:
  virtual engine::Ref<engine::Node> GetItemObject() = 0;
  virtual engine::Ref<engine::Node> GetParentTrans() = 0;
  virtual void OnPop() = 0;
  virtual void OnPushBack() = 0;
};

/// The usual pooled item: shown when taken, hidden when returned.
class SpecialObjectItem : public ISpecialObjPoolItem {
 public:
  engine::Ref<engine::Node> GetItemObject() override { return NodeRef(); }
  engine::Ref<engine::Node> GetParentTrans() override;
  void OnPop() override;
  void OnPushBack() override;
};

/// The pool of list item objects for the whole run, filed by the parent they live under and by their template's
/// name, so that an item always goes back to the file it came from. Each file is a stack.
class SpecialObjPool final : public Game::Singleton<SpecialObjPool> {
 public:
  /// The last item returned under `parent` for this template, or a new copy of the template there; none without a
  /// parent, or when the template has no pooled-item component.
  engine::Ref<ISpecialObjPoolItem> GetItem(engine::Ref<engine::Node> parent, engine::Ref<engine::Node> templateObj);
  void PushBack(engine::Ref<ISpecialObjPoolItem> item);
  void PushBack(engine::Ref<engine::Node> object);
  /// Items waiting in one file, for tests and diagnostics.
  size_t Waiting(const engine::Node& parent, const std::string& templateName) const;

 private:
  friend class Game::Singleton<SpecialObjPool>;
  SpecialObjPool() = default;
  using File = std::vector<engine::Ref<ISpecialObjPoolItem>>;
  std::unordered_map<uint64_t, std::unordered_map<std::string, File>> m_mainPool;
};

}  // namespace Tessary::UI
