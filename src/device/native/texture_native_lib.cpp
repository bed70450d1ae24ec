/*
 * Finds the library's functions by name and forwards calls to them, or uses the pointers given to
 * `SetEntryPoints`. Without a function, `InitEngineLog` answers false and `GetPixels` null, so
 * callers need no check of their own before calling.
 */
#include "device/native/texture_native_lib.h"

#include <dlfcn.h>

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace Tessary {

void* TextureNativeLib::Symbol(const char* name) {
  // The static makes `dlopen` run once; a failed load is remembered as null and not tried again.
  static void* library = dlopen((std::string("lib") + kLibraryName + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
  return library ? dlsym(library, name) : nullptr;
}

void TextureNativeLib::SetEntryPoints(InitEngineLogFn initEngineLogFn, GetPixelsFn getPixelsFn) {
  initEngineLog = initEngineLogFn;
  getPixels = getPixelsFn;
  // From here on no lookup by name takes place, even for a pointer handed over as null.
  bound = true;
}

bool TextureNativeLib::InitEngineLog() {
  if (!bound && !initEngineLog) initEngineLog = reinterpret_cast<InitEngineLogFn>(Symbol("InitEngineLog"));
  if (!initEngineLog) return false;
  initEngineLog(&TextureNativeLib::LogMessageFromCpp);
  return true;
}

const NativeImageData* TextureNativeLib::GetPixels(const uint8_t* data, int32_t length) {
  if (!bound && !getPixels) getPixels = reinterpret_cast<GetPixelsFn>(Symbol("GetPixels"));
  return getPixels ? getPixels(data, length) : nullptr;
}

void TextureNativeLib::LogMessageFromCpp(const char* text, int32_t length) {
  if (!text || length <= 0) return;
  // The length bounds the view, so the text needs no terminating zero.
  engine::LogError("{}", std::string_view(text, static_cast<size_t>(length)));
}

}  // namespace Tessary
