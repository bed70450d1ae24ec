#pragma once

#include <string>
#include <tuple>

#include "framework/json/json_record.h"

namespace Game {

/// The graphics device facts that support messages carry; the field names are their JSON keys.
struct CustomGPUInfoStruct {
  std::string GPUName;
  std::string GraphicVersion;
  VEYRIN_JSON_FIELDS(CustomGPUInfoStruct, GPUName, GraphicVersion)
};

class CustomSystemInfo {
 public:
  /// Read from the engine once, on first use.
  static const CustomGPUInfoStruct& CustomGPUInfo();
};

}  // namespace Game
