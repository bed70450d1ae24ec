#pragma once

#include <functional>
#include <string>

namespace Tessary::UI {

/// Asks before an action that throws a picture's progress away, such as deleting or restarting it: the box titled
/// with the localised `titleKey` warns of the loss, and `onOk` runs only on yes. A tap beside the box dismisses it.
void ConfirmLosingProgress(const std::string& titleKey, std::function<void()> onOk);

}  // namespace Tessary::UI
