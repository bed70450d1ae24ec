/*
 * Decides from the GPU's name whether textures get mipmaps, by looking for listed model numbers
 * within the name of a known family.
 */
#include "framework/device/black_picture_center.h"

#include <algorithm>
#include <span>

#include "framework/device/custom_system_info.h"

namespace Game {
namespace {

constexpr std::string_view kAdrenoWithoutMipmaps[] = {"304", "306", "308", "320", "330", "505", "506"};
constexpr std::string_view kMaliWithoutMipmaps[] = {"450", "G71", "G72", "T720", "T760", "T830", "T860"};

bool HasAny(std::string_view name, std::span<const std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view part) { return name.find(part) != name.npos; });
}

}  // namespace

bool BlackPictureCenter::IsSetMipmap() {
  // Initialised on the first call only; later calls return the stored answer.
  static const bool set = IsSetMipmap(CustomSystemInfo::CustomGPUInfo().GPUName);
  return set;
}

bool BlackPictureCenter::IsSetMipmap(std::string_view gpu_name) {
  // An unknown device keeps mipmaps, as does any family not tested below.
  if (gpu_name.empty()) return true;
  // The family is tested first, so a number counts only within its own list: "Adreno (TM) 306"
  // gives false.
  if (gpu_name.find("Adreno") != gpu_name.npos) return !HasAny(gpu_name, kAdrenoWithoutMipmaps);
  if (gpu_name.find("Mali") != gpu_name.npos) return !HasAny(gpu_name, kMaliWithoutMipmaps);
  return true;
}

}  // namespace Game
