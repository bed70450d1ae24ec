#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

/// Sets a label's text by its key through its localisation agent, which it adds when the label has none. Nothing
/// happens without a label.
void SetLocalizationText(engine::Ref<engine::Label> label, const std::string& key, bool replaceSpace = false);
void SetLocalizationText(engine::Ref<engine::Label> label, const std::string& key,
                         const std::vector<std::string>& args);

}  // namespace Tessary::UI
