#include "framework/util/custom_system_info.h"

#include "engine/core/device.h"
#include "engine/render/gpu.h"

namespace Game {

const CustomGPUInfoStruct& CustomSystemInfo::CustomGPUInfo() {
  static const CustomGPUInfoStruct info = [] {
    CustomGPUInfoStruct facts;
    facts.GPUName = engine::Device::GraphicsDeviceName();
    facts.GraphicVersion = engine::Gpu::DeviceVersion();
    return facts;
  }();
  return info;
}

}  // namespace Game
