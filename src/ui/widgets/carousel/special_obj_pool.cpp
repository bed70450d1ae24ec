/*
 * Keeps copies for reuse, filed by the parent's instance id and the template's name. GetItem takes
 * the newest waiting copy or clones the template; PushBack works out both keys from the copy
 * itself, so a copy must stay under the parent it was made for and keep its name to be found
 * again.
 */
#include "ui/widgets/carousel/special_obj_pool.h"

#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

// What the engine adds to a copy's name.
constexpr std::string_view kCloneSuffix = "(Clone)";

std::string WithoutClone(std::string name) {
  // "Card(Clone)" becomes "Card", the template name under which GetItem looks.
  for (size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix)) {
    name.erase(at, kCloneSuffix.size());
  }
  return name;
}

}  // namespace

ENGINE_COMPONENT(SpecialObjectItem);

engine::Ref<engine::Node> SpecialObjectItem::GetParentTrans() { return GetNode().Parent(); }

void SpecialObjectItem::OnPop() { GetNode().SetActive(true); }

void SpecialObjectItem::OnPushBack() { GetNode().SetActive(false); }

engine::Ref<ISpecialObjPoolItem> SpecialObjPool::GetItem(engine::Ref<engine::Node> parent,
                                                         engine::Ref<engine::Node> templateObj) {
  engine::Node* holder = parent.Get();
  engine::Node* source = templateObj.Get();
  if (!holder || !source) return {};
  // Indexing creates an empty file on first use. Copies destroyed while waiting are then dropped
  // from the back until a live one is reached.
  File& file = m_mainPool[holder->InstanceId()][source->Name()];
  while (!file.empty() && !file.back()) file.pop_back();
  engine::Ref<ISpecialObjPoolItem> item;
  if (file.empty()) {
    engine::Ref<engine::Node> copy = source->Clone(parent);
    item = copy->GetComponent<ISpecialObjPoolItem>();
    // A template without a pool item component yields nothing, and its copy is destroyed so that
    // the failed call leaves no stray node.
    if (!item) {
      engine::Destroy(copy);
      return {};
    }
  } else {
    item = file.back();
    file.pop_back();
  }
  item->OnPop();
  return item;
}

void SpecialObjPool::PushBack(engine::Ref<ISpecialObjPoolItem> item) {
  ISpecialObjPoolItem* live = item.Get();
  if (!live) return;
  live->OnPushBack();
  engine::Node* parent = live->GetParentTrans().Get();
  engine::Node* object = live->GetItemObject().Get();
  if (!parent || !object) return;
  m_mainPool[parent->InstanceId()][WithoutClone(object->Name())].push_back(item);
}

void SpecialObjPool::PushBack(engine::Ref<engine::Node> object) {
  if (engine::Node* live = object.Get()) PushBack(live->GetComponent<ISpecialObjPoolItem>());
}

size_t SpecialObjPool::Waiting(const engine::Node& parent, const std::string& templateName) const {
  // Uses find, since indexing would add an empty file for a parent or name merely asked about.
  const auto by_parent = m_mainPool.find(parent.InstanceId());
  if (by_parent == m_mainPool.end()) return 0;
  const auto file = by_parent->second.find(templateName);
  return file == by_parent->second.end() ? 0 : file->second.size();
}

}  // namespace Tessary::UI
