// veyrin: the game in a desktop window.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "desktop/host.h"
#include "engine/core/settings.h"

int main(int argc, char** argv) {
  CLI::App app("Veyrin: a calm colour-by-number painting game.", "veyrin");
  desktop::Options options;
  desktop::AddOptions(app, options);
  // Declared before parsing, so that --help can list them.
  (void)engine::Settings::Declare(desktop::AssetsFolder() / "settings.json");
  CLI11_PARSE(app, argc, argv);

  auto host = desktop::Host::Start(std::move(options), {});
  if (!host) {
    std::fprintf(stderr, "veyrin: %s\n", host.message().c_str());
    return 1;
  }
  return (*host)->Run();
}
