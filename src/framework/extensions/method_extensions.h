#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Graphic;
class ScrollRect;
class SpriteRenderer;
class UIImage;
}  // namespace engine

namespace CFrameWork {

/// A colour in bytes.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

/// Small operations on nodes, graphics, texts and lists, each first argument the thing acted on. Those on scene
/// objects do nothing, or answer none, for a missing one; they belong to the main thread.
class MethodExtensions {
 public:
  /// The direct children that pass `filter` (all without one); none for a missing node.
  static std::optional<std::vector<engine::Ref<engine::Node>>> GetChilds(
      engine::Ref<engine::Node> node, const std::function<bool(const engine::Node&)>& filter = {});
  /// Appends every descendant, depth first, each before its own children.
  static void GetAllChildRecurse(engine::Ref<engine::Node> node, std::vector<engine::Ref<engine::Node>>& list);
  /// Runs a routine to its end at once, every wait skipped and every inner routine run to its end in turn.
  static void ExecuteToEnd(engine::Routine routine);

  static void SetPositionX(engine::Ref<engine::Node> node, float x);
  static void SetPositionY(engine::Ref<engine::Node> node, float y);
  static void SetPositionZ(engine::Ref<engine::Node> node, float z);
  static void SetPositionXY(engine::Ref<engine::Node> node, float x, float y);
  static void SetLocalPositionX(engine::Ref<engine::Node> node, float x);
  static void SetLocalPositionY(engine::Ref<engine::Node> node, float y);
  static void SetLocalPositionZ(engine::Ref<engine::Node> node, float z);
  static void SetAnchoredPositionX(engine::Ref<engine::Node> node, float x);
  static void SetAnchoredPositionY(engine::Ref<engine::Node> node, float y);

  /// The graphic's alpha, kept within 0 to 1.
  static void SetAlpha(engine::Ref<engine::Graphic> graphic, float alpha);
  /// The sprite renderer's alpha as given.
  static void SetAlpha(engine::Ref<engine::SpriteRenderer> renderer, float alpha);
  /// 0 for a missing graphic.
  static float GetAlpha(engine::Ref<engine::Graphic> graphic);
  /// Shows the named sprite of the named atlas (`SpriteTools`); true when there was one. With none the image is
  /// left without a sprite; a missing image is left alone and answers false.
  static bool SetSprite(engine::Ref<engine::UIImage> image, std::string_view spriteName, std::string_view atlasName);
  /// Lets the scroll rect scroll exactly when its content is wider or taller than its viewport.
  static void CheckIfCanScroll(engine::Ref<engine::ScrollRect> scrollRect);

  /// Each channel × 255, rounded down, low 8 bits kept.
  static Color32 ToColor32(engine::Color color);
  static engine::Color ToColor(Color32 color);
  /// The nearest whole number, halves to even; the number of a text, or 0 when it is none.
  static int ToInt(double value);
  static int ToInt(std::string_view text);
  static float ToFloat(double value) { return static_cast<float>(value); }
  static float ToFloat(std::string_view text);
  /// "0" and "1", else "true" or "false" in any case; false for anything else.
  static bool ToBool(std::string_view text);

  /// Cools the button down for `interval` seconds after a click (`ButtonManager`).
  static void AddClickInterval(engine::Ref<engine::Button> button, float interval);

  /// The clones of the elements that are there, in order.
  template <typename T>
  static std::vector<std::shared_ptr<T>> CloneAll(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> clones;
    for (const std::shared_ptr<T>& item : list) {
      if (item) clones.push_back(std::make_shared<T>(item->Clone()));
    }
    return clones;
  }
  /// Copies the first elements of `source` into `destination`, as many as both hold.
  template <typename T>
  static void CopyFrom(std::span<T> destination, std::span<const T> source) {
    std::copy_n(source.begin(), std::min(destination.size(), source.size()), destination.begin());
  }
  /// Appends to `result`, in order, each element that passes `predicate` (all without one).
  template <typename T>
  static void FindAllNonAlloc(const std::vector<T>* list, const std::function<bool(const T&)>& predicate,
                              std::vector<T>* result) {
    if (!list || !result) return;
    for (const T& item : *list) {
      if (!predicate || predicate(item)) result->push_back(item);
    }
  }
  /// Sorts by a comparison that answers a number: positive puts a after b, negative before, 0 is a tie.
  template <typename T>
  static void fSort(std::vector<T>* list, const std::function<float(const T&, const T&)>& comparison = {}) {
    if (!list) return;
    if (!comparison) {
      std::sort(list->begin(), list->end());
      return;
    }
    std::stable_sort(list->begin(), list->end(),
                     [&comparison](const T& a, const T& b) { return comparison(a, b) < 0; });
  }

  template <typename T>
  static engine::Ref<T> GetOrAddComponent(engine::Ref<engine::Node> node) {
    if (!node) return {};
    if (engine::Ref<T> found = node->GetComponent<T>()) return found;
    return node->AddComponent<T>();
  }
  template <typename T>
  static void DestroyImmediateComponentIfExist(engine::Ref<engine::Node> node) {
    if (!node) return;
    if (engine::Ref<T> found = node->GetComponent<T>()) engine::DestroyImmediate(found);
  }
};

}  // namespace CFrameWork
