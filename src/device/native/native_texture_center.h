#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/native/native_image_data.h"
#include "engine/core/event.h"
#include "framework/json/json_value.h"
#include "framework/singleton/singleton.h"

namespace Tessary {

struct FinishLoadGroupConfigArgs;

/// The native decode of PNG and JPEG files on Android: whether it is switched on (the server's "load_picture_test"
/// A/B value, remembered in the preferences), the library's log, the conversion of its pixels into colour arrays
/// and the report of failed decodes. Main thread.
class NativeTextureCenter final : public Game::Singleton<NativeTextureCenter> {
 public:
  static constexpr const char* kNativeTexLoadKey = "Native_Tex_Load_Key";
  /// Shorter inputs are no picture at all.
  static constexpr size_t kMinEncodedBytes = 9;

  /// Raised with the error text of a failed decode.
  static inline engine::Event<const std::string&> onNativeTexErrorInfo;

  /// Android, switched on, and the native library loaded.
  bool IsNeedNative() const;
  bool NativeFlag() const { return mNativeFlag; }

  /// Decodes an encoded picture with the native library; never throws. Off Android the result is unsuccessful.
  static Native::ImageData GetNativeImageData(std::span<const uint8_t> bytes);

  /// Buffers kept for the rest of the run, one for each size.
  static std::vector<uint8_t>& GetBytesContainer(size_t length);
  static std::vector<Color32>& GetColor32Container(size_t count);
  /// Groups of four bytes as r, g, b, a; null for a length that is no multiple of 4.
  static const std::vector<Color32>* TransformByteToColor32(std::span<const uint8_t> bytes);
  /// Groups of three bytes as r, g, b with `alpha`; null for a length that is no multiple of 3.
  static const std::vector<Color32>* TransformByteToColor32OnlyRGB(std::span<const uint8_t> bytes, uint8_t alpha);

 private:
  friend class Game::Singleton<NativeTextureCenter>;
  NativeTextureCenter() = default;
  void OnInit() override;
  void OnFinishLoadGroupConfig(const std::shared_ptr<FinishLoadGroupConfigArgs>& args);
  void OnNativeTexErrorInfo(const std::string& error);

  bool mNativeFlag = false;
  /// The payload of the error reports, made on the first.
  std::optional<Game::JsonValue> mSendDict;
  static inline bool SessionOnlyOnce = false;
  static inline std::map<std::string, std::vector<uint8_t>> mCacheByteDict;
  static inline std::map<std::string, std::vector<Color32>> mCacheColor32Dict;
};

}  // namespace Tessary
