#pragma once

#include <string>

#include "common/events/foreign_types.h"

namespace engine {
class Component;
}  // namespace engine

namespace Tessary::UI {

/// A tap on a featured picture, in the featured tab or on a theme's page. The picture opens for `window`, as a
/// picture of `type`, unless the tap is one of several fingers or too soon after the last, or the picture is locked
/// to a player without Premium; a picture not loaded yet only says that it will be ready soon.
void OpenFeaturedPicture(const std::string& picName, bool isTextureLoad, engine::Component& window, PicTypeInUI type);

}  // namespace Tessary::UI
