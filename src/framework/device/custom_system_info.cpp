/*
 * Collects the graphics device's name and version on the first call and returns the same stored
 * object from then on.
 */
#include "framework/device/custom_system_info.h"

#include "engine/render/gpu.h"

namespace Game {

const CustomGPUInfoStruct& CustomSystemInfo::CustomGPUInfo() {
  static const CustomGPUInfoStruct info = [] {
    CustomGPUInfoStruct facts;
    facts.GPUName = engine::Gpu::DeviceName();
    facts.GraphicVersion = engine::Gpu::DeviceVersion();
    return facts;
  }();
  return info;
}

}  // namespace Game
