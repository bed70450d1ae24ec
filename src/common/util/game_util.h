#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/core/object.h"
#include "framework/time/date_time.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace Game::UI {
class UICamera;
}

namespace Tessary {

/// Dates and time stamps, day comparison, digests, memory, the canvas and screen sizes, coordinate conversion,
/// layers, child layout and a fade, used across the app.
class GameUtil {
 public:
  static constexpr glm::vec2 kDesignCanvas{1080, 1920};
  static constexpr glm::vec2 kPadDesignCanvas{1536, 1920};
  static constexpr float kOriginalAspect = 0.5625f;
  /// A canvas at least this wide for its height is laid out as a tablet.
  static constexpr float kPadAspect = 0.65f;

  // Dates. The local epoch is 1970-01-01 00:00 UTC in the device's zone.
  static bool IsSameDay(YTime::DateTime time1, YTime::DateTime time2);
  /// 0 on the same day, 1 when the day of `time1` is EARLIER than that of `time2`, -1 when it is later: the
  /// reverse of a usual comparator, which its callers rely on.
  static int CompareDay(YTime::DateTime time1, YTime::DateTime time2);
  static int64_t GetTimestampFromDateTime(YTime::DateTime date);
  static int64_t GetCurrentTimestamp();
  static YTime::DateTime GetDateTimeFromTimestamp(int64_t seconds);
  /// The date of a text of whole seconds; false and 1970-01-01 for any other text.
  static bool TryGetDateTimeFromTimestamp(std::string_view text, YTime::DateTime& date);
  static YTime::DateTime ParseToDateTime(std::string_view text, YTime::DateTime fallback);

  /// The MD5 of the bytes as 32 lower-case hexadecimal digits, or in Base64; empty for no bytes.
  static std::string ComputeMD5FromBytes(std::span<const uint8_t> bytes, bool toBase64);
  /// Where start-up and painting ask for unused memory to be freed. Here owners free their own as they let go, and
  /// the store cannot tell an unused asset, so there is nothing more to do.
  static void ClearMemory(bool unloadUnusedAssets);

  // Canvas and screen.
  static glm::vec2 GetUICanvasSize();
  static float GetProportion_DesignSizeAndCanvasSize();
  static glm::vec2 GetCanvasRatio();
  static glm::vec2 GetPadCanvasRatio();
  static float GetOriginalAspect() { return kOriginalAspect; }
  static float GetCurAspect();
  static bool IsIPad();
  /// A phone with a notch, whose top and bottom bands grow by 88 units.
  static bool IsIPhoneX();
  static bool IsIPadWithoutPhysicalHomeButton() { return false; }
  static glm::vec2 GetIOSDevicePT() { return {0, 0}; }
  static bool IsWifi();
  static void ShowSystemMessageBox(const std::string& title, const std::string& content);

  // Coordinates, through the window manager's root canvas.
  static engine::Ref<Game::UI::UICamera> GetUICamera();
  static glm::vec2 TransformUIWorldPos_To_ScreenPos(glm::vec3 uiWorld);
  static glm::vec3 TransformScreenPos_To_UIWorldPos(glm::vec2 screen);
  /// A world position seen by `camera` (the main camera when none) to the UI world.
  static glm::vec3 TransformWorldPos_To_UIWorldPos(glm::vec3 world, engine::Ref<engine::Camera> camera = {});
  /// A size in screen points as a world size at `worldPos` in the camera's view.
  static glm::vec2 ScreenSizeToWorldSize(glm::vec2 screenSize, glm::vec3 worldPos, engine::Ref<engine::Camera> camera);

  static void SetLayerDeep(engine::Ref<engine::Node> node, int layer);
  /// Places the active children in a row, `spacing` apart, the row centred on the parent's middle.
  static void LayoutAllChildPos(engine::Ref<engine::Node> parent, float spacing, bool useTextSize);
  /// Places the active children one after another from the left, after `leftPadding`.
  static void LayoutAllChildFromLeftToRight(engine::Ref<engine::Node> parent, float spacing, float leftPadding,
                                            bool useTextSize);

  /// Fades the object's canvas group from `from` to `to` in `duration`, inserted at the start of `sequence` (a new
  /// one when none is given); the group takes no input until a fade to 1 ends. Unless `skipSkeletons`, each skeleton
  /// among the children fades on a group of its own.
  static engine::Sequence DoFadeAnim(engine::Ref<engine::Node> node, float from, float to, float duration,
                                     std::optional<engine::Sequence> sequence = std::nullopt,
                                     bool skipSkeletons = false);

  GameUtil() = delete;
};

}  // namespace Tessary
