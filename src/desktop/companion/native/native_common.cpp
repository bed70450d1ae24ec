#include "desktop/companion/native/native_common.h"

#include "desktop/companion/companion.h"
#include "desktop/companion/event_log.h"
#include "desktop/companion/stores/cloud_store.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace desktop::companion {

void ShowMessageBox(Companion& companion, const std::string& title, const std::string& content) {
  companion.Record("message_box", {{"title", title}, {"content", content}});
  engine::LogInfo("companion message box: {} {}", title, content);
  // TODO: UIManager::ShowWindow — the native message box with its title, text and OK button.
}

void UploadFile(Companion& companion, const std::string& file, const std::string& server_path) {
  namespace fs = std::filesystem;
  const fs::path root = companion.Cloud().Path().parent_path() / "veyrin-cloud-files";
  const fs::path relative = fs::path(server_path).lexically_normal();
  const bool inside = !relative.empty() && relative.is_relative() && *relative.begin() != "..";
  std::error_code code;
  if (inside) {
    fs::create_directories((root / relative).parent_path(), code);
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
  if (outcome == "fail") return VideoMaker::Outcome::Fail;
  if (outcome == "stall") return VideoMaker::Outcome::Stall;
  return VideoMaker::Outcome::Success;
}

}  // namespace desktop::companion
