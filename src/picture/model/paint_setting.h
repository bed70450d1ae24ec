#pragma once

#include <cstdint>

namespace Tessary {

/// How colour groups built by colour are ordered in the palette. The names say it: largest total area first,
/// fewest regions first, most regions first, largest average region first.
enum class RoomGroupSortType : int32_t {
  总面积最大的排前面 = 0,
  块数最少的排前面 = 1,
  色块最多的排前面 = 2,
  色块平均像素数量大的排前面 = 3,
};

enum class RoomGroupHighlightBlinkType : int32_t { None = 0, EveryTime = 1, EveryTimeNotSame = 2, Once = 3 };

enum class RoomNumberShowType : int32_t { Normal = 0, AlwaysShowBigNumber = 1 };

/// The settings of painting, process-wide, set when a picture is entered. Main thread only.
struct PaintSetting {
  static inline bool kPaintTween = true;
  /// Fill animation allowed; copied from the player's switch for every picture.
  static inline bool AllowPaintTween = true;
  static inline bool AllowUsePremultipliedLineTex = true;
  static inline RoomGroupSortType roomGroupSortType = RoomGroupSortType::色块最多的排前面;
  static inline RoomGroupHighlightBlinkType roomGroupHighlightBlinkType = RoomGroupHighlightBlinkType::None;
  static inline RoomNumberShowType roomNumberShowType = RoomNumberShowType::Normal;
  /// Grey of the picture background in playback, 0 to 1.
  static inline float bgGrayFactor = 0.0f;
  static inline float paintScale_Min = 0.8f;
  static inline float paintScale_Max = 15.0f;
  static inline float paintScale_Min_APScene = 0.8f;
  static inline float paintScale_Max_APScene = 8.0f;
  /// The largest radius, in pixels, searched around a tap that hit no region.
  static inline int32_t paintHitCheckRadius = 51;
  static inline bool UseNewResetLogic = false;

  /// The colour groups' order that the configuration gives every picture (`ServerConfigHelper` answers it too).
  static constexpr RoomGroupSortType kConfiguredRoomGroupSortType = RoomGroupSortType::色块最多的排前面;
  /// The highlight's blink under the player's flash switch: at every tap, or never.
  static constexpr RoomGroupHighlightBlinkType BlinkTypeOf(bool flashSwitch) {
    return flashSwitch ? RoomGroupHighlightBlinkType::EveryTime : RoomGroupHighlightBlinkType::None;
  }
};

}  // namespace Tessary
