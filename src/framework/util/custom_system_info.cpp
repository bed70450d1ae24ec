#include "framework/util/custom_system_info.h"

namespace Game {

const CustomGPUInfoStruct& CustomSystemInfo::CustomGPUInfo() {
  static const CustomGPUInfoStruct info = [] {
    CustomGPUInfoStruct facts;
    // TODO: engine::GraphicsDevice::Name — the renderer's device name, once the engine reports it.
    // TODO: engine::GraphicsDevice::Version — the graphics API and driver version text.
    return facts;
  }();
  return info;
}

}  // namespace Game
