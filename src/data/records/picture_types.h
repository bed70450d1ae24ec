#pragma once

namespace Tessary {

/// The texture kinds that key the texture caches and name the texture files.
enum class PicTextureType : int {
  NoPaint_Low = 0,     ///< The thumbnail.
  Paint_Low = 1,       ///< The painted thumbnail.
  NoPaint_Middle = 2,  ///< The line image at 1024 x 1024.
  NoPaint_High = 3,    ///< The full line image.
  Paint_High = 4,      ///< The painted full image.
  NetImageIcon = 5,    ///< A server UI image.
};

enum class PicAspectType : int { Normal = 0, Wallpaper = 1 };

/// Where a server UI image comes from; only `NetImageIcon` textures use anything but `Default`.
enum class PicSourceType : int { Default = 0, Story_Net = 1, Story_Cover = 2, ThirdpartPortrait = 3, ADAppIcon = 4 };

/// Which content list a picture belongs to.
enum class PicDataType : int { Normal = 0, Storybook = 1, Daily = 2, Bonus = 3, Feature = 4 };

/// The kind of picture, as the server gives it. There is no 5.
enum class PictureSelfType : int { Pure = 0, TextureMap = 1, Jigsaw = 2, Animate = 3, Blend = 4, Wallpaper = 6 };

enum class PicUnlockType : int { None = 0, Video = 1, Unknown = 2 };

enum class PictureGroupType : int { Unknown = 0, Jigsaw = 1 };

/// Which downloadable file of a picture an MD5 entry is about.
enum class PicMD5Type : int { ImageData = 0, ImageIcon = 1, ImageIcon_Wallpaper = 2 };

/// The asset bundles of animated pictures.
enum class AssetbundleType : int { APScene = 0, FAData_Line = 1, FAData_Color = 2 };

const char* PicTextureTypeName(PicTextureType type);
const char* AssetbundleTypeName(AssetbundleType type);
const char* PicSourceTypeName(PicSourceType type);

}  // namespace Tessary
