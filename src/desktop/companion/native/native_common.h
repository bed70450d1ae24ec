#pragma once

#include <string>
#include <string_view>

#include "desktop/companion/media/video_maker.h"

// What the two native sides do alike.
namespace desktop::companion {

class Companion;

/// The native SDK's version as the companion reports it.
inline constexpr std::string_view kCompanionVersion = "veyrin-desktop-companion 1.0";

/// The native message box: recorded, logged and shown.
void ShowMessageBox(Companion& companion, const std::string& title, const std::string& content);
/// The cloud file store: a copy of the file under `server_path` in the folder beside the cloud documents. A path
/// that climbs out of that folder is refused.
void UploadFile(Companion& companion, const std::string& file, const std::string& server_path);
/// The outcome that "video.outcome" asks of the next video.
VideoMaker::Outcome VideoOutcome();

}  // namespace desktop::companion
