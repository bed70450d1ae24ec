/*
 * Turns the device's system language into a starting CDN host index, reading the language on each
 * call and keeping no state.
 */
#include "net/http/net_cdn_planner.h"

#include "engine/core/device.h"

namespace Tessary::FD::Net {

ENGINE_COMPONENT(NetCDNPlanner);

int NetCDNPlanner::GetBetterCDNIndex() const {
  switch (engine::Device::Language()) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional:
      return 1;
    default:
      return 0;
  }
}

}  // namespace Tessary::FD::Net
