#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "framework/text/text_format.h"
#include "framework/time/date_time.h"

namespace engine {
class Camera;
class Canvas;
class Tween;
}  // namespace engine

namespace CFrameWork {

/// What a canvas or an effect offers so that a window can renumber its drawing order.
class IRenderOrder {
 public:
  virtual ~IRenderOrder() = default;
  virtual int sortingOrder() const = 0;
  virtual void sortingOrder(int order) = 0;
  /// The order the component was authored with.
  virtual int originalValue() const = 0;
};

/// Names and values of an enumeration, in ascending order of value, for `ForeachEnum`, `GetEnumCount` and
/// `StrToEnum`. Specialise it next to the enumeration:
///
///   template <> struct CFrameWork::EnumTable<PropType> {
///     static constexpr std::array kEntries = {std::pair{PropType::Coin, "Coin"}, std::pair{PropType::Hint, "Hint"}};
///   };
template <typename T>
struct EnumTable;

/// Text, number and scene tools shared by every screen. Main thread only.
class StaticTool {
 public:
  // Text and patterns. An invalid pattern matches nothing.

  /// Whether "(part)+" matches somewhere in `text`; `part` is a pattern, not escaped.
  static bool IsStringInclude(std::string_view text, std::string_view part);
  static bool RegexMatchTest(std::string_view text, std::string_view pattern);
  /// The first match, or the empty text.
  static std::string RegexCatchTest(std::string_view text, std::string_view pattern);
  template <typename... Texts>
  static std::string StrAppend(const Texts&... texts) {
    std::string joined;
    (joined.append(Game::ToText(texts)), ...);
    return joined;
  }
  template <typename... Args>
  static std::string StrAppendFormat(std::string_view format, const Args&... args) {
    return Game::FormatText(format, args...);
  }
  /// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name; opaque black for anything else.
  static engine::Color StringToColor(std::string_view text);
  static std::string GetFileNameWithoutExtension(std::string_view path);
  /// The sum of the characters' advances in the named font at that size and the normal style; 0 for no such font.
  static float GetStringHorizontal(std::string_view text, std::string_view font, int size);

  // Numbers, time and waits.

  static float Remap(float in_min, float in_max, float out_min, float out_max, float v) {
    return (out_max - out_min) * (v - in_min) / (in_max - in_min) + out_min;
  }
  static float FloatLerp(float a, float b, float t) { return a + (b - a) * t; }
  static glm::vec2 Vector2Lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * t; }
  static glm::vec3 Lerp_Vector3(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }
  static glm::vec3 V2ToV3(glm::vec2 v) { return {v.x, v.y, 0}; }
  static glm::vec2 V3ToV2(glm::vec3 v) { return {v.x, v.y}; }
  static bool IsSameDay(YTime::DateTime a, YTime::DateTime b) { return a.Date() == b.Date(); }
  /// A wait of that many seconds of game time.
  static engine::Seconds GetYieldInstruction(double seconds) { return engine::Seconds(seconds); }

  // Scene objects. Each does nothing, or answers none, for a missing node.

  template <typename T>
  static engine::Ref<T> GetOrAddComponent(engine::Ref<engine::Node> node) {
    if (!node) return {};
    if (auto found = node->GetComponent<T>()) return found;
    return node->AddComponent<T>();
  }
  /// Puts `child` under `target` keeping its local values; `reset` then zeroes its position and rotation and sets its
  /// scale to one; `same_layer` gives it and its descendants the target's layer.
  static void AddChildToTarget(engine::Ref<engine::Node> target, engine::Ref<engine::Node> child, bool reset,
                               bool same_layer);
  /// Sets the layer on the node and every descendant.
  static void SetLayer(engine::Ref<engine::Node> node, int layer);
  /// The same with the layer of that name; nothing for an empty name or one that no layer has.
  static void SetLayer(engine::Ref<engine::Node> node, std::string_view layer_name);
  /// A child at a path of names, else the first descendant of that name, depth-first in order.
  static engine::Ref<engine::Node> FindDeepChild(engine::Ref<engine::Node> node, std::string_view name);
  /// Adds each ancestor's `T`, from the parent up, that the list does not hold yet.
  template <typename T>
  static void GetAllComponentsInParent(engine::Ref<engine::Node> node, std::vector<engine::Ref<T>>& list) {
    if (!node) return;
    for (engine::Node* up = node->ParentPtr(); up; up = up->ParentPtr()) {
      auto found = up->GetComponent<T>();
      if (found && std::find(list.begin(), list.end(), found) == list.end()) list.push_back(found);
    }
  }
  static void GetRenderOrderObj(engine::Ref<engine::Node> node, bool include_inactive, bool sort,
                                std::vector<IRenderOrder*>& list);
  static void GetSortedPanel(engine::Ref<engine::Node> node, bool include_inactive,
                             std::vector<engine::Ref<engine::Canvas>>& list);
  /// Stretches the node over its parent's whole rectangle.
  static void FillInCanvas(engine::Ref<engine::Node> node);
  /// Stretches the node over its parent, `margin` in from the left and right edges.
  static void FullCanvasAndSetLeftRight(engine::Ref<engine::Node> node, float margin);
  /// Renumbers a window's drawing order: its panel canvas first at `min_panel_depth`, then the render-order parts
  /// under `window`, by their authored order, each one more.
  static void ReCalcRenderOrder(engine::Ref<engine::Node> window, engine::Ref<engine::Canvas> panel,
                                int min_panel_depth);

  /// Stops a running tween where it is, or at its end when `complete`; nothing for none.
  static void KillTweener(const engine::Tween& tween, bool complete);
  /// Whether the pointer is over a UI element.
  static bool IsPointerInUI();

  // Coordinates. Screen points are pixels from the bottom-left corner; the UI root canvas, the UI camera and the
  // canvas sizes come from the window manager.

  /// The UI root canvas's size in canvas units; (0, 0) while there is no window manager.
  static glm::vec2 GetCanvasSize();
  /// The window manager's design resolution; (0, 0) while there is none.
  static glm::vec2 GetDesignCanvasSize();
  static float GetCanvasScaleRatioX() { return GetCanvasSize().x / GetDesignCanvasSize().x; }
  static glm::vec2 WorldToView(engine::Ref<engine::Camera> camera, glm::vec3 point);
  static glm::vec2 ViewToScreen(glm::vec2 view);
  /// The point of the UI root's rectangle under a screen point, in the root's own space.
  static glm::vec2 ScreenToCanvas(engine::Ref<engine::Camera> camera, glm::vec2 screen);
  static glm::vec3 ViewToWorld(glm::vec2 view);
  static glm::vec3 ScreenToWorld(glm::vec2 screen);
  static glm::vec3 ScreenToWorld(engine::Ref<engine::Camera> camera, glm::vec2 screen);
  /// A point of the canvas, measured from its centre, as a viewport point of the active canvas size.
  static glm::vec2 CanvasToViewPos(glm::vec2 canvas);
  static glm::vec3 CanvasToWorld(glm::vec2 canvas);
  static glm::vec2 WorldToCanvas(engine::Ref<engine::Camera> camera, glm::vec3 point);
  static glm::vec3 UIWorldPos_To_UICanvasLocalPos(glm::vec3 point);
  static glm::vec3 UICanvasLocalPos_To_UIWorldPos(glm::vec3 point);
  /// How long one canvas unit of the UI root is in the world; 1 without a root canvas.
  static float GetUICanvasLengthToWorldLengthRatio();
  static float ScreenLengthToWorldLength(float size, engine::Ref<engine::Camera> camera);
  static float ScreenSizeToWorldSize(float size, engine::Ref<engine::Camera> camera, glm::vec3 worldPoint);
  /// Screen pixels as world units at a depth in the camera's view; 0 without a camera.
  static float ScreenSizeToWorldSize(float size, engine::Ref<engine::Camera> camera, float viewDepth);

  // Enumerations; see `EnumTable`.

  template <typename T, typename Action>
  static void ForeachEnum(Action&& action) {
    for (const auto& [value, name] : EnumTable<T>::kEntries) action(value);
  }
  template <typename T>
  static int GetEnumCount() {
    return static_cast<int>(EnumTable<T>::kEntries.size());
  }
  /// The value named by the text, or by its number; the default value after an error line for anything else.
  template <typename T>
  static T StrToEnum(std::string_view text) {
    for (const auto& [value, name] : EnumTable<T>::kEntries) {
      if (name == text) return value;
    }
    for (const auto& [value, name] : EnumTable<T>::kEntries) {
      if (Game::ToText(value) == text) return value;
    }
    engine::LogError("Enum try parse error '{}' names no value", text);
    return T{};
  }
};

}  // namespace CFrameWork
