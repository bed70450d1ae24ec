/*
 * Runs the PopupLookTest cases once per entry of kLookDevices, named after the device.
 */
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {

INSTANTIATE_TEST_SUITE_P(Devices, PopupLookTest, testing::ValuesIn(kLookDevices),
                         [](const testing::TestParamInfo<LookDevice>& info) { return std::string(info.param.name); });

}  // namespace Tessary::UI
