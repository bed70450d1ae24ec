/*
 * Changes single coordinates, scale or alpha of nodes and graphics, re-parents nodes, and cuts,
 * swaps and shuffles integer lists. The node methods read the current vector, replace one
 * component and write it back, so the other components survive. The shuffles depend on nothing but
 * the list and the seed.
 */
#include "framework/extensions/base_extensions.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <random>

#include "engine/ui/graphics/graphic.h"

namespace CFrameWork {

void BaseExtensions::ChangeAnchorPositionX(engine::Ref<engine::Node> node, float x) {
  if (node) node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}

void BaseExtensions::ChangeAnchorPositionY(engine::Ref<engine::Node> node, float y) {
  if (node) node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

void BaseExtensions::ChangePositionX(engine::Ref<engine::Node> node, float x) {
  if (node) node->SetWorldX(x);
}

void BaseExtensions::ChangePositionY(engine::Ref<engine::Node> node, float y) {
  if (node) node->SetWorldY(y);
}

void BaseExtensions::ChangePositionZ(engine::Ref<engine::Node> node, float z) {
  if (!node) return;
  glm::vec3 position = node->WorldPosition();
  position.z = z;
  node->SetWorldPosition(position);
}

void BaseExtensions::ChangeLocalPositionX(engine::Ref<engine::Node> node, float x) {
  if (!node) return;
  glm::vec3 position = node->LocalPosition();
  position.x = x;
  node->SetLocalPosition(position);
}

void BaseExtensions::ChangeLocalPositionY(engine::Ref<engine::Node> node, float y) {
  if (!node) return;
  glm::vec3 position = node->LocalPosition();
  position.y = y;
  node->SetLocalPosition(position);
}

void BaseExtensions::ChangeScaleY(engine::Ref<engine::Node> node, float y) {
  if (!node) return;
  glm::vec3 scale = node->LocalScale();
  scale.y = y;
  node->SetLocalScale(scale);
}

void BaseExtensions::ChangeColorAlpha(engine::Ref<engine::Graphic> graphic, float alpha) {
  if (graphic) graphic->SetAlpha(alpha);
}

float BaseExtensions::GetAlpha(engine::Ref<engine::Graphic> graphic) { return graphic ? graphic->Alpha() : 0.f; }

void BaseExtensions::SetParentIdentity(engine::Ref<engine::Node> node, engine::Ref<engine::Node> parent,
                                       bool anchored) {
  if (!node) return;
  // The world placement is kept for the moment, but position, scale and rotation are each
  // overwritten below.
  node->SetParent(parent, true);
  if (anchored) {
    node->SetAnchoredPosition({0, 0});
  } else {
    node->SetLocalPosition({0, 0, 0});
  }
  // One relative to the parent; a scaled parent still scales the node.
  node->SetLocalScale({1, 1, 1});
  // No rotation in the world: undo the parent's.
  glm::quat parent_rotation(1, 0, 0, 0);
  if (parent) {
    glm::mat3 turn(parent->LocalToWorld());
    for (int axis = 0; axis < 3; ++axis) {
      // The matrix also carries scale, which must go before it can be read as a rotation. An axis
      // of zero length cannot be normalised and is left alone.
      if (glm::length(turn[axis]) > 0) turn[axis] = glm::normalize(turn[axis]);
    }
    parent_rotation = glm::quat_cast(turn);
  }
  // The parent's rotation times its own inverse is no rotation. Without a parent this is the
  // identity.
  node->SetLocalRotation(glm::inverse(parent_rotation));
}

std::vector<int> BaseExtensions::SubList(const std::vector<int>& list, int start, int end) {
  std::vector<int> items;
  if (end < start) return items;
  // Both ends are included and cut to the list: from {5, 6, 7, 8}, 1 to 2 gives {6, 7}, -1 to 1
  // gives {5, 6} and 2 to 9 gives {7, 8}.
  for (int i = std::max(start, 0); i <= end && i < static_cast<int>(list.size()); ++i) items.push_back(list[i]);
  return items;
}

void BaseExtensions::ListSwap(std::vector<int>& list, int i, int j) {
  const int size = static_cast<int>(list.size());
  if (i == j || i < 0 || j < 0 || i >= size || j >= size) return;
  std::swap(list[i], list[j]);
}

void BaseExtensions::DisruptList(std::vector<int>& list, int seed) {
  // The Mersenne twister's output is fixed by the standard, and the draw below is our own, so the order is the same
  // everywhere; std::shuffle and the standard distributions may differ between libraries.
  std::mt19937 random(static_cast<uint32_t>(seed));
  // Each round fixes the item at i - 1 by swapping it with one at 0 to i - 1, itself included.
  // Three items take two draws, the first from 0 to 2 and the second from 0 to 1. Changing the
  // number or order of draws would change the result for every seed.
  for (size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[random() % i]);
}

void BaseExtensions::DisruptList_Special(std::vector<int>& list, int seed) {
  if (list.empty()) return;
  const int last = list.back();
  DisruptList(list, seed);
  // The value is always found, since a shuffle loses nothing, and among duplicates any match will
  // do. If {1, 2, 3} is shuffled to {3, 1, 2}, the swap gives {2, 1, 3}.
  const auto at = std::find(list.begin(), list.end(), last);
  std::iter_swap(at, list.end() - 1);
}

}  // namespace CFrameWork
