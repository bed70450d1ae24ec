/*
 * Shows message boxes, stores uploaded files in a local folder and reads the wanted outcome of a
 * video from the settings. A message box runs as a routine on the companion's host: its buttons
 * write into a shared choice, and the routine waits for that choice or a deadline before it closes
 * the sheet. An upload is finished when its call returns, and its result goes to the event log.
 */
#include "desktop/companion/native/native_common.h"

#include "desktop/companion/companion.h"
#include "desktop/companion/companion_host.h"
#include "desktop/companion/event_log.h"
#include "desktop/companion/sandbox/sandbox_screen.h"
#include "desktop/companion/sandbox/sandbox_text.h"
#include "desktop/companion/stores/cloud_store.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace desktop::companion {

namespace {

// A native message box waits for its OK; on the desktop it also goes by itself, so that nobody's script is stuck
// behind it.
constexpr double kMessageBoxSeconds = 4;
constexpr const char* kMessageIcon = "\uE88E";  // The icon font's info.

// The sheet is taken by value because the routine outlives the statement that starts it.
engine::Routine ShowMessageBoxRoutine(SandboxSheet sheet) {
  SandboxChoice choice = std::make_shared<std::optional<std::string>>();
  engine::Ref<engine::Node> screen = SandboxScreen::ShowSheet(sheet, choice, kMessageBoxSeconds);
  // Without a screen there is nothing to wait for or close.
  if (!screen) co_return;
  const double end = engine::Time::RealtimeSinceStartup() + kMessageBoxSeconds;
  // Named, so that a wait that is over at once does not release its captured choice twice.
  engine::WaitUntil chosen([choice, end] { return *choice || engine::Time::RealtimeSinceStartup() >= end; });
  co_await chosen;
  // Neither a click nor the countdown removes the sheet; this line does.
  SandboxScreen::Close(screen);
}

}  // namespace

void ShowMessageBox(Companion& companion, const std::string& title, const std::string& content) {
  // Recorded before the sheet is built, so the message is kept even if no sheet can be shown.
  companion.Record("message_box", {{"title", title}, {"content", content}});
  engine::LogInfo("companion message box: {} {}", title, content);
  engine::Routines::Start(
      ShowMessageBoxRoutine(SandboxSheet{kMessageIcon, title, content, "", {{SandboxText("OK"), "ok"}}}),
      companion.Host());
}

void UploadFile(Companion& companion, const std::string& file, const std::string& server_path) {
  namespace fs = std::filesystem;
  const fs::path root = companion.Cloud().Path().parent_path() / "veyrin-cloud-files";
  // Resolves the dots by text alone: "a/../b.txt" becomes "b.txt", and "a/../../b" becomes "../b".
  const fs::path relative = fs::path(server_path).lexically_normal();
  // The test for empty comes first because an empty path has no first element to read.
  const bool inside = !relative.empty() && relative.is_relative() && *relative.begin() != "..";
  std::error_code code;
  if (inside) {
    fs::create_directories((root / relative).parent_path(), code);
    // Copies only if the folder was made; otherwise the copy would overwrite the first error in
    // `code`.
    if (!code) fs::copy_file(file, root / relative, fs::copy_options::overwrite_existing, code);
  }
  if (!inside || code) {
    engine::LogError("companion upload of '{}' to '{}': {}", file, server_path,
                     inside ? code.message() : "the server path leaves the file store");
  }
  companion.Events().Write(
      EventLog::Line("upload").Text("file", file).Text("server_path", server_path).Flag("done", inside && !code));
}

VideoMaker::Outcome VideoOutcome() {
  const std::string outcome = engine::Settings::Text("video.outcome");
  // Any text other than "fail" and "stall", an empty one included, means success.
  if (outcome == "fail") return VideoMaker::Outcome::Fail;
  if (outcome == "stall") return VideoMaker::Outcome::Stall;
  return VideoMaker::Outcome::Success;
}

}  // namespace desktop::companion
