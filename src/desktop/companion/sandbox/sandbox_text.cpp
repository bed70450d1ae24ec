/*
 * Passes the English text to the game's localization lookup as its key.
 */
#include "desktop/companion/sandbox/sandbox_text.h"

#include "facades/player/data_helper.h"

namespace desktop::companion {

std::string SandboxText(std::string_view english) { return Tessary::DataHelper::GetLocalizationText(english); }

}  // namespace desktop::companion
