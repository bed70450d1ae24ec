/*
 * Answers the game's share, album and wallpaper requests by writing files through the companion's
 * media folder. Chosen reads the wished outcome from a setting, Store writes the file only if that
 * wish is a success and tells what came of it, and the public methods turn the outcome into a
 * reply code or, for the wallpaper, a bool. The codes differ by side and by request, so an outcome
 * becomes text only at the very end.
 */
#include "desktop/companion/flows/sharing.h"

#include <functional>

#include "desktop/companion/event_log.h"
#include "desktop/companion/media/media_folder.h"
#include "desktop/companion/sandbox/sandbox_screen.h"
#include "desktop/companion/sandbox/sandbox_text.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace desktop::companion {
namespace {

constexpr double kNoteSeconds = 3;  // How long the line that says where a file went stays on screen.

}  // namespace

// Outcomes without a code of their own come out as failures: AccessRestricted and Unknown give "0"
// on Android and "1" on iOS.
std::string Sharing::ShareCode(Side side, Outcome outcome) {
  // Android reads "1" as a success, "2" as a cancel and "0" as a failure; iOS counts from "0" for a success.
  if (side == Side::Android) return outcome == Outcome::Success ? "1" : outcome == Outcome::Cancel ? "2" : "0";
  return outcome == Outcome::Success ? "0" : outcome == Outcome::Cancel ? "2" : "1";
}

// Text that matches none of the four words, an empty setting included, gives Success, so a failure
// has to be asked for by name.
Sharing::Outcome Sharing::Chosen(const char* setting) {
  const std::string text = engine::Settings::Text(setting);
  if (text == "failed") return Outcome::Failed;
  if (text == "cancel") return Outcome::Cancel;
  if (text == "access_restricted") return Outcome::AccessRestricted;
  if (text == "unknown") return Outcome::Unknown;
  return Outcome::Success;
}

// A wished success can still end as Failed, when the callback returns an error. The callback runs
// before Store returns, which is why callers can capture their arguments by reference.
Sharing::Outcome Sharing::Store(Outcome wanted, const std::function<engine::Result<std::filesystem::path>()>& store,
                                std::string_view what) {
  // Any other wish ends here before the callback runs, so no file is written, but the event log
  // still gets its line with done false.
  if (wanted != Outcome::Success) {
    companion_.Events().Write(EventLog::Line(what).Flag("done", false));
    return wanted;
  }
  auto stored = store();
  if (!stored) {
    engine::LogError("companion {}: {}", what, stored.message());
    companion_.Events().Write(EventLog::Line(what).Flag("done", false));
    return Outcome::Failed;
  }
  engine::LogInfo("companion {}: {}", what, stored->string());
  SandboxScreen::ShowNote(SandboxText("Saved to {0}", stored->string()), kNoteSeconds);
  companion_.Events().Write(EventLog::Line(what).Flag("done", true).Text("path", stored->string()));
  return Outcome::Success;
}

void Sharing::SharePicture(Side side, const std::string& path) {
  const Outcome outcome = Store(
      Chosen("share.result"), [&] { return companion_.Media().Share(path); }, "share_picture");
  companion_.Reply("OnSharePictureResult", ShareCode(side, outcome));
}

void Sharing::ShareVideo(Side side, const std::string& path) {
  const Outcome outcome = Store(
      Chosen("share.result"), [&] { return companion_.Media().Share(path); }, "share_video");
  companion_.Reply("OnShareVideoResult", ShareCode(side, outcome));
}

void Sharing::SavePicture(Side side, std::span<const uint8_t> bytes) {
  const Outcome outcome = Store(
      Chosen("album.result"), [&] { return companion_.Media().SavePicture(bytes); }, "album_picture");
  std::string code;
  if (side == Side::Android) {
    // The number of the result itself: 0 saved, 1 failed, 2 refused access, -1 unknown.
    code = outcome == Outcome::Success            ? "0"
           : outcome == Outcome::AccessRestricted ? "2"
           : outcome == Outcome::Unknown          ? "-1"
                                                  : "1";
  } else {
    // On iOS an empty text means success, and Cancel, Failed and Unknown share "2"; only the
    // Android codes above tell Unknown apart.
    code = outcome == Outcome::Success ? "" : outcome == Outcome::AccessRestricted ? "1" : "2";
  }
  companion_.Reply("OnSaveToPhotoAlbumResultMessage", code);
}

void Sharing::SaveVideo(Side, const std::string& path) {
  const Outcome outcome = Store(
      Chosen("album.result"), [&] { return companion_.Media().SaveVideo(path); }, "album_video");
  // Both sides: empty text is a success, "1" a refused access and "2" a failure; there is no unknown result.
  companion_.Reply("OnSaveVideoToAlbumResultMessage", outcome == Outcome::Success            ? ""
                                                      : outcome == Outcome::AccessRestricted ? "1"
                                                                                             : "2");
}

bool Sharing::SetWallpaper(std::span<const uint8_t> bytes) {
  // Only "failed" counts here, so "cancel" or "unknown" still sets the wallpaper.
  const Outcome wanted = engine::Settings::Text("wallpaper.result") == "failed" ? Outcome::Failed : Outcome::Success;
  return Store(
             wanted, [&] { return companion_.Media().SetWallpaper(bytes); }, "wallpaper") == Outcome::Success;
}

}  // namespace desktop::companion
