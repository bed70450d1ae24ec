/*
 * Gives the choices and outcomes that cross the bridge fixed integers, so a value must stay the
 * same even when names are reordered. Enums that look alike do not share numbers: cancel is 2 for
 * login, share and account results but 1 for the image picker, so never cast one to another.
 */
#pragma once

#include <string_view>

/// The enumerations that cross the bridge to the native SDK, with the numbers that it sends and stores.
namespace SDK {

enum class SDKTargetLayout : int {
  ADPOS_BOTTOM = 0,
  ADPOS_BOTTOM_LEFT = 1,
  ADPOS_BOTTOM_RIGHT = 2,
  ADPOS_TOP = 3,
  ADPOS_TOP_LEFT = 4,
  ADPOS_TOP_RIGHT = 5,
};

enum class SDKPropertyType : int { SetUserProperty = 0, SetAddedProperty = 1, SetOnceProperty = 2 };

enum class DeviceVibrateLevel : int { level1 = 1, level2 = 2, level3 = 3, level4 = 4 };

enum class GoToSystemSettingType : int { IDFA = 0, Notification = 1, ProjectSetting = 2, Storage = 3 };

// Facebook, Google and Apple have the same numbers in `LogoutPlatformType`, but 0 is Firebase
// there and unnamed here.
enum class LoginPlatformType : int { Facebook = 1, Google = 2, Apple = 3, Unknown = -1 };

enum class LogoutPlatformType : int { Firebase = 0, Facebook = 1, Google = 2, Apple = 3 };

enum class LoginPlatformResult : int { Success = 0, Failed = 1, Cancel = 2 };

// Not the digits of the video-to-album answer, where "1" is the refused access and "2" the
// failure; casting that text's number would swap the two.
enum class SavePhotoResult : int { Success = 0, Failed = 1, Failed_AccessRestrict = 2, Failed_Unknow = -1 };

enum class SetWallPaperResult : int { Success = 0, Failed = 1 };

enum class ShareResult : int { Success = 0, Failed = 1, Cancel = 2 };

enum class AppType : int { Facebook = 0, Morvane_Cobblemere = 1 };

enum class PayResultType : int { Unknown = 0, NormalPay = 1, SubPay = 2, RestorePay = 3 };

enum class AccountResultType : int { Success = 0, Failed = 1, Cancel = 2, Unknown = 3 };

enum class ImagePickResultType : int { Success = 0, Cancel = 1, Failed_FileTooLarge = 2, Failed_Other = 3 };

enum class ImagePickFileType : int { Image = 0, Video = 1, Gif = 2, Unknow = 3 };

/// The layout's name as the native banner calls take it: without "ADPOS_", in lower case ("top_left").
constexpr std::string_view LayoutPositionText(SDKTargetLayout layout) {
  switch (layout) {
    case SDKTargetLayout::ADPOS_BOTTOM:
      return "bottom";
    case SDKTargetLayout::ADPOS_BOTTOM_LEFT:
      return "bottom_left";
    case SDKTargetLayout::ADPOS_BOTTOM_RIGHT:
      return "bottom_right";
    case SDKTargetLayout::ADPOS_TOP:
      return "top";
    case SDKTargetLayout::ADPOS_TOP_LEFT:
      return "top_left";
    case SDKTargetLayout::ADPOS_TOP_RIGHT:
      return "top_right";
  }
  // Reached only by a number outside the six names, such as a cast 9, which then reads as the
  // bottom layout.
  return "bottom";
}

}  // namespace SDK
