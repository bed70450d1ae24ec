/*
 * Turns picture enum values into fixed strings. The returned pointers refer to string literals, so
 * callers may keep them but must not free them.
 */
#include "data/records/picture_types.h"

namespace Tessary {

const char* PicTextureTypeName(PicTextureType type) {
  switch (type) {
    case PicTextureType::NoPaint_Low:
      return "NoPaint_Low";
    case PicTextureType::Paint_Low:
      return "Paint_Low";
    case PicTextureType::NoPaint_Middle:
      return "NoPaint_Middle";
    case PicTextureType::NoPaint_High:
      return "NoPaint_High";
    case PicTextureType::Paint_High:
      return "Paint_High";
    case PicTextureType::NetImageIcon:
      return "NetImageIcon";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer, because
  // every case above returns.
  return "Unknown";
}

const char* AssetbundleTypeName(AssetbundleType type) {
  switch (type) {
    case AssetbundleType::APScene:
      return "APScene";
    case AssetbundleType::FAData_Line:
      return "FAData_Line";
    case AssetbundleType::FAData_Color:
      return "FAData_Color";
  }
  return "Unknown";
}

const char* PicSourceTypeName(PicSourceType type) {
  switch (type) {
    case PicSourceType::Default:
      return "Default";
    case PicSourceType::Story_Net:
      return "Story_Net";
    case PicSourceType::Story_Cover:
      return "Story_Cover";
    case PicSourceType::ThirdpartPortrait:
      return "ThirdpartPortrait";
    case PicSourceType::ADAppIcon:
      return "ADAppIcon";
  }
  // Unlike the other two functions, an unlisted value gives an empty string here instead of
  // "Unknown".
  return "";
}

}  // namespace Tessary
