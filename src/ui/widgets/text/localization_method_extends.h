#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

/// Shortcuts that put a localised text on a label.
namespace LocalizationMethodExtends {

/// Sets a label's text by its key through its localisation agent, which it adds when the label has none. Nothing
/// happens without a label.
void SetLocalizationText(engine::Ref<engine::Label> label, const std::string& key, bool replaceSpace = false);
void SetLocalizationText(engine::Ref<engine::Label> label, const std::string& key,
                         const std::vector<std::string>& args);
/// The translation between a prefix and a suffix that stay as written.
void SetLocalizationText(engine::Ref<engine::Label> label, const std::string& prefix, const std::string& key,
                         const std::string& suffix, const std::vector<std::string>& args);

}  // namespace LocalizationMethodExtends

using LocalizationMethodExtends::SetLocalizationText;

}  // namespace Tessary::UI
