#pragma once

#include <cstdint>

#include "device/native/native_image_data.h"

namespace Tessary {

/// The binding to the native "TextureLoader" library's two entry points, each looked up on its first use. Where
/// the library is linked into the app rather than loaded, `SetEntryPoints` hands them over directly.
class TextureNativeLib {
 public:
  using LogCallback = void (*)(const char* text, int32_t length);
  using InitEngineLogFn = void (*)(LogCallback callback);
  using GetPixelsFn = const NativeImageData* (*)(const uint8_t* data, int32_t length);

  static constexpr const char* kLibraryName = "TextureLoader";

  /// Registers `LogMessageFromCpp` as the library's log; false when the library has no such entry point.
  static bool InitEngineLog();
  /// Decodes the encoded image; null on failure or without the library. The record and its pixels stay the
  /// library's.
  static const NativeImageData* GetPixels(const uint8_t* data, int32_t length);
  /// The library's log lines go to the engine log as errors.
  static void LogMessageFromCpp(const char* text, int32_t length);

  static void SetEntryPoints(InitEngineLogFn initEngineLog, GetPixelsFn getPixels);

 private:
  static void* Symbol(const char* name);
  static inline bool bound = false;
  static inline InitEngineLogFn initEngineLog = nullptr;
  static inline GetPixelsFn getPixels = nullptr;
};

}  // namespace Tessary
