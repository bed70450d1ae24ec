/*
 * Clones a node with its subtree in two passes. `Copy` first builds the nodes and components and
 * records which twin belongs to which original; `CopyFields` then carries the field values across
 * through `Bind`. The second pass has to wait for the whole tree, because a field may refer to a
 * node or component that is copied later. Attaching comes last, so hooks find the fields filled
 * in.
 */
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/detached_tree.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Reads every field of a component, in the order that its `Bind` lists them.
class FieldReader final : public Fields {
 public:
  // Values are matched by position alone, so a `Bind` must list the same fields in the same order
  // for the original and its twin.
  std::vector<FieldValue> values;

 protected:
  void Visit(std::string_view, Need, const Access& access) override { values.push_back(access.get()); }
};

/// Writes the values that a `FieldReader` took from the original, with references into the original turned into
/// references into the copy.
class FieldWriter final : public Fields {
 public:
  FieldWriter(std::vector<FieldValue> values, const std::unordered_map<const Object*, Object*>& copies)
      : values_(std::move(values)), copies_(copies) {}

 protected:
  void Visit(std::string_view name, Need, const Access& access) override {
    if (next_ >= values_.size()) return;
    // The index moves on even when `set` refuses the value, so one failed field does not shift
    // those after it.
    FieldValue value = std::move(values_[next_++]);
    if (auto* ref = std::get_if<Ref<Object>>(&value)) {
      *ref = Remap(*ref);
    } else if (auto* list = std::get_if<std::vector<Ref<Object>>>(&value)) {
      for (Ref<Object>& item : *list) item = Remap(item);
    }
    if (!access.set(value)) LogError("clone: field '{}' could not be copied", name);
  }

 private:
  Ref<Object> Remap(const Ref<Object>& ref) const {
    // Null and anything outside the cloned subtree are not in the map and stay as they are: a
    // reference to a copied child becomes its twin, one to a shared asset still names that asset.
    auto found = copies_.find(ref.Get());
    return found == copies_.end() ? ref : Ref<Object>(found->second);
  }

  std::vector<FieldValue> values_;
  size_t next_ = 0;
  const std::unordered_map<const Object*, Object*>& copies_;
};

}  // namespace

class NodeCopier {
 public:
  std::unique_ptr<Node> Copy(const Node& source) {
    std::unique_ptr<Node> copy(new Node);
    copy->SetName(source.Name());
    copy->active_self_ = source.active_self_;
    copy->layer_ = source.layer_;
    copy->tag_ = source.tag_;
    copy->anchor_min_ = source.anchor_min_;
    copy->anchor_max_ = source.anchor_max_;
    copy->pivot_ = source.pivot_;
    copy->anchored_position_ = source.anchored_position_;
    copy->size_delta_ = source.size_delta_;
    copy->position_z_ = source.position_z_;
    copy->euler_ = source.euler_;
    copy->rotation_ = source.rotation_;
    copy->scale_ = source.scale_;
    copies_[&source] = copy.get();
    for (const auto& component : source.components_) {
      // A component skipped here never enters `copies_`, so references to it keep pointing at the
      // original.
      if (component->IsDestroying()) continue;
      const std::string name = component->ClassName();
      std::unique_ptr<Component> twin = ComponentTypes::Make(name);
      // An unregistered class costs the clone only this component; the rest is still copied.
      if (!twin) {
        LogError("clone of '{}': component class '{}' is not registered", source.Path(), name);
        continue;
      }
      twin->enabled_ = component->enabled_;
      copies_[component.get()] = twin.get();
      // Both raw pointers are recorded before `Attach` takes ownership of the twin.
      pairs_.emplace_back(component.get(), twin.get());
      copy->Attach(std::move(twin), false);
    }
    for (const auto& child : source.children_) {
      if (child->IsDestroying()) continue;
      std::unique_ptr<Node> twin = Copy(*child);
      twin->parent_ = copy.get();
      copy->children_.push_back(std::move(twin));
    }
    return copy;
  }

  void CopyFields() {
    for (auto [source, twin] : pairs_) {
      FieldReader reader;
      source->Bind(reader);
      FieldWriter writer(std::move(reader.values), copies_);
      twin->Bind(writer);
    }
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<Component*, Component*>> pairs_;
};

Ref<Node> Node::Clone(Ref<Node> parent, bool keep_world_position) const {
  NodeCopier copier;
  std::unique_ptr<Node> copy = copier.Copy(*this);
  // Only the root is renamed; the children keep their names.
  copy->SetName(Name() + "(Clone)");
  copier.CopyFields();
  // Taken before `Attach`, whose hooks could move the original.
  const glm::mat4 world = LocalToWorld();
  Ref<Node> attached = detail::DetachedTree::Attach(std::move(copy), parent);
  if (keep_world_position) {
    // Column 3 of the matrix is the translation, so only the position is kept; rotation and scale
    // remain local and follow the new parent.
    attached->SetWorldPosition(glm::vec3(world[3]));
  }
  return attached;
}

}  // namespace engine
