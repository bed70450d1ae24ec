/*
 * Links nodes by writing `parent_` and `children_` directly, so nothing runs until `Attach` hands
 * the finished tree to a parent or to the active scene.
 */
#include "engine/scene/detached_tree.h"

#include "engine/scene/node.h"

namespace engine::detail {

std::unique_ptr<Node> DetachedTree::MakeNode(std::string name) {
  std::unique_ptr<Node> node(new Node);
  node->SetName(std::move(name));
  return node;
}

Component& DetachedTree::AddComponent(Node& node, std::unique_ptr<Component> component) {
  Component& added = *component;
  node.Attach(std::move(component), false);
  return added;
}

Node& DetachedTree::AddChild(Node& parent, std::unique_ptr<Node> child) {
  // Taken before the move empties `child`; the node itself stays where it is.
  Node& added = *child;
  child->parent_ = &parent;
  parent.children_.push_back(std::move(child));
  return added;
}

Ref<Node> DetachedTree::Attach(std::unique_ptr<Node> root, Ref<Node> parent) {
  Node* raw = root.get();
  if (Node* target = parent.Get()) {
    target->Adopt(std::move(root), -1);
  } else {
    Scene& scene = Scenes::Active();
    scene.roots_.push_back(std::move(root));
    raw->SetScene(&scene);
    // Comes last, once the tree is among the roots and knows its scene.
    raw->UpdateActivity(true);
  }
  return Ref<Node>(raw);
}

}  // namespace engine::detail
