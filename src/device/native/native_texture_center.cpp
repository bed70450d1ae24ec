/*
 * Decides whether pictures go through the native library, runs the decode and reports its
 * failures. The switch comes from the preferences at start-up and can be turned on later by the
 * group configuration. A decode copies the input, calls `TextureNativeLib::GetPixels`, copies the
 * returned pixels into a cached byte buffer and converts them into a cached colour buffer that the
 * result points to. Failures travel as a phase text through `onNativeTexErrorInfo` to the handler
 * added in `OnInit`, which sends them to the SDK. The caches are static and unlocked, so decodes
 * must not run in parallel.
 */
#include "device/native/native_texture_center.h"

#include <cstring>
#include <exception>
#include <memory>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "device/native/texture_native_lib.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

constexpr const char* kSwitchKey = "load_picture_test";
constexpr const char* kReportKey = "act_error_track";
constexpr int kPngType = 1;
constexpr uint8_t kOpaque = 255;

}  // namespace

void NativeTextureCenter::OnInit() {
  // Must be read before `IsNeedNative` is asked below, which would otherwise see the default false
  // and skip the library's log.
  mNativeFlag = Game::GamePrefs::GetBool(kNativeTexLoadKey, false);
  GameResponse::NetLoad::onFinishLoadGroupConfig.Add(this, &NativeTextureCenter::OnFinishLoadGroupConfig);
  if (IsNeedNative()) TextureNativeLib::InitEngineLog();
  onNativeTexErrorInfo.Add(this, &NativeTextureCenter::OnNativeTexErrorInfo);
}

void NativeTextureCenter::OnFinishLoadGroupConfig(const std::shared_ptr<FinishLoadGroupConfigArgs>& args) {
  if (!args) return;
  const auto found = args->globalConfig.find(kSwitchKey);
  // Only "B" switches the path on; nothing switches it off again.
  if (found == args->globalConfig.end() || found->second != "B") return;
  mNativeFlag = true;
  Game::GamePrefs::SetBool(kNativeTexLoadKey, true);
}

bool NativeTextureCenter::IsNeedNative() const {
  // Platform and flag are tested first, so that the SDK singleton is not touched where the answer
  // is already no.
  if (engine::Device::Platform() != engine::RuntimePlatform::Android || !mNativeFlag) return false;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  return sdk && sdk->IsNativeLoadSuccess();
}

Native::ImageData NativeTextureCenter::GetNativeImageData(std::span<const uint8_t> bytes) {
  engine::LogInfo("Native LoadImage");
  if (engine::Device::Platform() != engine::RuntimePlatform::Android) return Native::ImageData(false);

  std::string error;
  Native::ImageData result(false);
  // Eight bytes still fail with PHASE_1 and nine go on to the library. The phase numbers name the
  // failed check and do not follow the order in which the checks run.
  if (bytes.size() < kMinEncodedBytes) {
    error = "PHASE_1";
  } else {
    // The library reads its own copy, which goes again whatever happens.
    std::unique_ptr<uint8_t[]> native;
    try {
      native = std::make_unique<uint8_t[]>(bytes.size());
      std::memcpy(native.get(), bytes.data(), bytes.size());
      // The record belongs to the library, so its fields are tested before use: first the pointer,
      // then the state, the pixels and the size.
      const NativeImageData* data = TextureNativeLib::GetPixels(native.get(), static_cast<int32_t>(bytes.size()));
      engine::LogInfo("cur native ptr address: {}", static_cast<int32_t>(reinterpret_cast<intptr_t>(data)));
      if (!data) {
        error = "PHASE_2";
      } else if (data->State != 1) {
        error = "PHASE_6";
      } else if (!data->ImagePixels) {
        error = "PHASE_3";
      } else if (data->ImageWidth <= 0 || data->ImageHeight <= 0) {
        error = "PHASE_4";
      } else {
        const bool png = data->ImageType == kPngType;
        // Both sides are known to be positive here; a negative one would turn into a huge
        // `size_t`. The cast comes before the product, so that it is not computed in `int`.
        const size_t count = static_cast<size_t>(data->ImageWidth) * static_cast<size_t>(data->ImageHeight);
        // A 100 by 50 picture has 5000 pixels: 20000 bytes as PNG, 15000 as any other type.
        std::vector<uint8_t>& pixels = GetBytesContainer(count * (png ? 4 : 3));
        // The library's rows must lie tightly packed, with no padding between them, because one
        // block of the computed length is copied.
        std::memcpy(pixels.data(), data->ImagePixels, pixels.size());
        const std::vector<Color32>* colors =
            png ? TransformByteToColor32(pixels) : TransformByteToColor32OnlyRGB(pixels, kOpaque);
        if (!colors) {
          error = "PHASE_5";
        } else {
          engine::LogInfo("Load Native Texture Success");
          // Assigned as the last step, so that an exception in any step before it leaves the
          // result unsuccessful and without colours.
          result = Native::ImageData(true, data->ImageWidth, data->ImageHeight,
                                     png ? NativeImageType::PNG : NativeImageType::JPEG, colors);
        }
      }
    } catch (const std::exception& failure) {
      error = std::string("PHASE_7: ") + failure.what();
    }
  }
  // Handlers hear of each failed decode, but the engine's error line is written for the first one
  // only. Without a handler neither happens, and the caller sees just the unsuccessful result.
  if (!error.empty() && onNativeTexErrorInfo.HasHandlers()) {
    onNativeTexErrorInfo(error);
    if (!SessionOnlyOnce) {
      SessionOnlyOnce = true;
      engine::LogError("{}", error);
    }
  }
  return result;
}

std::vector<uint8_t>& NativeTextureCenter::GetBytesContainer(size_t length) {
  const std::string key = "Bytes_" + std::to_string(length);
  // The size alone is the key, so 100 by 50 and 50 by 100 pictures of the same type share one
  // buffer and the later overwrites the earlier. References stay valid as the map grows, since
  // `std::map` does not move its entries.
  auto [entry, added] = mCacheByteDict.try_emplace(key);
  if (added) entry->second.resize(length);
  return entry->second;
}

std::vector<Color32>& NativeTextureCenter::GetColor32Container(size_t count) {
  const std::string key = "Color_" + std::to_string(count);
  auto [entry, added] = mCacheColor32Dict.try_emplace(key);
  if (added) entry->second.resize(count);
  return entry->second;
}

const std::vector<Color32>* NativeTextureCenter::TransformByteToColor32(std::span<const uint8_t> bytes) {
  if (bytes.size() % 4 != 0) return nullptr;
  std::vector<Color32>& colors = GetColor32Container(bytes.size() / 4);
  for (size_t i = 0; i < colors.size(); ++i) {
    // Pixel 1 takes bytes 4 to 7; the length check above keeps the last group whole.
    colors[i] = {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]};
  }
  return &colors;
}

const std::vector<Color32>* NativeTextureCenter::TransformByteToColor32OnlyRGB(std::span<const uint8_t> bytes,
                                                                               uint8_t alpha) {
  if (bytes.size() % 3 != 0) return nullptr;
  std::vector<Color32>& colors = GetColor32Container(bytes.size() / 3);
  // Pixel 1 takes bytes 3 to 5, and `alpha` fills the channel that the source lacks.
  for (size_t i = 0; i < colors.size(); ++i) colors[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2], alpha};
  return &colors;
}

void NativeTextureCenter::OnNativeTexErrorInfo(const std::string& error) {
  if (error.empty()) return;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // Device, user and group are gathered at the first report and reused as they were then; only the
  // error text is set anew for each report.
  if (!mSendDict) {
    mSendDict = Game::JsonValue::MakeObject();
    mSendDict->Set("e_object", engine::Device::GraphicsDeviceName());
    mSendDict->Set("e_scenes", sdk ? sdk->GetSDKUserID() : std::string());
    mSendDict->Set("e_group_number", GlobalData::UserGroupId.Get());
  }
  mSendDict->Set("e_atcion", error);
  if (sdk) sdk->SendLaunchEvent(kReportKey, *mSendDict, kReportKey);
  engine::LogInfo("NativeTexError: {}", mSendDict->Dump());
}

}  // namespace Tessary
