#pragma once

#include <cstdint>
#include <vector>

#include "picture/model/color32.h"

namespace Tessary {

enum class NativeImageType : int { UnKnown = 0, PNG = 1, JPEG = 2 };

/// What the native "TextureLoader" library hands back by pointer (64-bit, little-endian): the decode state, the
/// image's kind and size, and the library's own pixel rows.
struct NativeImageData {
  int32_t State;      ///< 1 when decoded.
  int32_t ErrorCode;  ///< The library's own code; not read.
  int32_t ImageType;  ///< 1: PNG, four bytes a pixel (r g b a); otherwise three (r g b).
  int32_t ImageWidth;
  int32_t ImageHeight;
  const uint8_t* ImagePixels;
  const char* Description;  ///< Not read.
};
static_assert(sizeof(void*) != 8 || sizeof(NativeImageData) == 40, "the library's record layout");

namespace Native {

/// The result of a native decode. The colours belong to a buffer that the next decode of the same pixel count
/// reuses: use or copy them before that.
struct ImageData {
  bool IsSuccess = false;
  int ImageWidth = 2048;
  int ImageHeight = 2048;
  NativeImageType ImageType = NativeImageType::UnKnown;
  const std::vector<Color32>* ColorInfo = nullptr;

  explicit ImageData(bool isSuccess) : IsSuccess(isSuccess) {}
  ImageData(bool isSuccess, int width, int height, NativeImageType type, const std::vector<Color32>* colors)
      : IsSuccess(isSuccess), ImageWidth(width), ImageHeight(height), ImageType(type), ColorInfo(colors) {}
};

}  // namespace Native
}  // namespace Tessary
