/*
 * Turns the settings into server options and, when an address is left empty, runs the server
 * inside the game's own process. StartEmbeddedServer looks at the address settings first, then
 * builds the options, starts the server and writes its address back into the settings that need
 * it. Code that reads those addresses must therefore run after it. The first bad setting or failed
 * step ends the start and goes back to the caller as an error.
 */
#include "desktop/server/embedded_server.h"

#include "desktop/options.h"
#include "desktop/server/local_server.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace desktop::server {
namespace {

std::string Text(std::string_view key) { return engine::Settings::Has(key) ? engine::Settings::Text(key) : ""; }

// An empty setting counts the same as an absent one, as Text gives an empty string for both.
std::filesystem::path Folder(std::string_view key, const std::filesystem::path& fallback) {
  const std::string folder = Text(key);
  return folder.empty() ? fallback : std::filesystem::path(folder);
}

}  // namespace

std::filesystem::path RequestLogPath(const std::filesystem::path& data_dir) {
  return data_dir / "server" / "requests.jsonl";
}

engine::Result<ServerOptions> OptionsFromSettings(const std::filesystem::path& program_dir,
                                                  std::map<std::string, std::string> configOverrides) {
  ServerOptions options;
  // For "/opt/game/bin" the root is "/opt/game". A trailing slash would change that, since
  // parent_path then drops only the slash.
  const std::filesystem::path root = program_dir.parent_path();
  options.contentDir = Folder("server.content_dir", root / "content");
  options.cdnDir = Folder("server.cdn_dir", root / "cdn");
  if (const std::string bind = Text("server.bind"); !bind.empty()) options.bind = bind;
  if (engine::Settings::Has("server.port")) options.port = static_cast<int>(engine::Settings::Int("server.port"));
  if (engine::Settings::Has("server.encrypt")) options.encrypt = engine::Settings::Bool("server.encrypt");
  options.payloadKey = Text("api.payload_key");
  options.clientKey = Text("api.client_key");
  options.configOverrides = std::move(configOverrides);
  if (engine::Settings::Has("server.faults")) {
    for (const std::string& item : engine::Settings::List("server.faults")) {
      // The last '=' splits the item, so a target may hold one itself: "/a=b.png=cut" gives target
      // "/a=b.png" and fault "cut".
      const size_t equals = item.rfind('=');
      if (equals == std::string::npos || equals == 0) {
        return engine::Error{"setting 'server.faults': '" + item + "' is not TARGET=FAULT"};
      }
      auto fault = ParseFault(std::string_view(item).substr(equals + 1));
      if (!fault) return engine::Error{"setting 'server.faults': " + fault.message()};
      options.faults[item.substr(0, equals)] = *fault;
    }
  }
  if (const std::string data = Text("data.dir"); !data.empty()) options.requestLog = RequestLogPath(data);
  options.utcOffset = engine::DeviceClock::UtcOffset();
  std::chrono::system_clock::time_point now = engine::DeviceClock::NowUtc();
  if (const std::string clock = Text("server.clock"); !clock.empty()) {
    auto start = ParseDate(clock);
    if (!start) return engine::Error{"setting 'server.clock': " + start.message()};
    now = *start;
  }
  // Only the distance to the system clock is kept, so the server's time runs on: a start one hour
  // back is stored as -3600.
  options.clockOffset = std::chrono::duration_cast<std::chrono::seconds>(now - std::chrono::system_clock::now());
  return options;
}

engine::Result<std::unique_ptr<LocalServer>> StartEmbeddedServer(const std::filesystem::path& program_dir,
                                                                 std::map<std::string, std::string> configOverrides) {
  const bool apiElsewhere = !Text("api.url").empty();
  const bool cdnElsewhere = engine::Settings::Has("cdn.urls") && !engine::Settings::List("cdn.urls").empty();
  if (apiElsewhere && cdnElsewhere) return std::unique_ptr<LocalServer>();
  auto options = OptionsFromSettings(program_dir, std::move(configOverrides));
  if (!options) return options.error();
  auto server = LocalServer::Start(std::move(*options));
  if (!server) return server.error();
  const std::string base = (*server)->BaseUrl();
  // Whichever of the two is not named elsewhere is the local server, as their settings say.
  for (auto [key, elsewhere] : {std::pair{"api.url", apiElsewhere}, std::pair{"cdn.urls", cdnElsewhere}}) {
    if (elsewhere) continue;
    // On failure the server's pointer goes out of scope here, and its destructor stops the server
    // that is already listening.
    if (engine::Status set = engine::Settings::Set(key, base); !set) return set.error();
  }
  // These are filled in only when present and empty; an absent key stays absent.
  for (std::string_view key : {"promo.url", "retention.url"}) {
    if (engine::Settings::Has(key) && Text(key).empty()) {
      if (engine::Status set = engine::Settings::Set(key, base); !set) return set.error();
    }
  }
  return server;
}

}  // namespace desktop::server
