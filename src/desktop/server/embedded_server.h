#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "desktop/server/local_server.h"
#include "engine/core/result.h"

namespace desktop::server {

/// Where a server that keeps its data in `data_dir` writes its request log, one JSON line a request.
std::filesystem::path RequestLogPath(const std::filesystem::path& data_dir);

/// The server's options from the settings ("server.*", "api.payload_key", "api.client_key"; "server.faults" lists
/// TARGET=FAULT items, such as daily=delay:6, *=stall for every API method, or
/// /release/1.0/ImageDatas/a.npic=status:500), with the content and CDN folders beside the program unless the settings
/// name them, the clock of the device (or "server.clock"), and the request log in the data folder ("data.dir") when
/// there is one.
engine::Result<ServerOptions> OptionsFromSettings(const std::filesystem::path& program_dir,
                                                  std::map<std::string, std::string> configOverrides);

/// Starts the local server inside the game when "api.url" or "cdn.urls" is empty, and points the empty ones, and
/// "promo.url" and "retention.url" when empty, at it. When the settings name other servers for both, starts none and
/// answers null. Call it once the settings are applied; the server lives as long as the answer.
engine::Result<std::unique_ptr<LocalServer>> StartEmbeddedServer(const std::filesystem::path& program_dir,
                                                                 std::map<std::string, std::string> configOverrides);

}  // namespace desktop::server
