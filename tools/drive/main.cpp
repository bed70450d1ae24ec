// veyrin-drive: runs the real game headless from a script, for journeys and for looking at screens.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "desktop/drive/driver.h"
#include "desktop/drive/script.h"
#include "desktop/host.h"
#include "engine/core/settings.h"

// Exits with 2 when the script can't be opened or parsed, 1 when the game doesn't start or a
// command fails, and 0 when the script ran through.
int main(int argc, char** argv) {
  CLI::App app(
      "Runs Veyrin headless, one command a line: wait, wait-window, tap, tap-text, tap-at, hold, drag, "
      "pinch, type, back, pause, resume, windows, tree, shot, sdk, paint, open, dismiss, network, checkpoint, monkey.",
      "veyrin-drive");
  desktop::Options options;
  std::string script_name;
  desktop::AddOptions(app, options);
  app.add_option("script", script_name, "the script, or - for standard input")->required();
  (void)engine::Settings::Declare(desktop::AssetsFolder() / "settings.json");
  CLI11_PARSE(app, argc, argv);

  // Declared outside the branch because the parser reads from it further down; for "-" it stays
  // unopened and standard input is read instead.
  std::ifstream file;
  if (script_name != "-") {
    file.open(script_name);
    if (!file) {
      std::fprintf(stderr, "veyrin-drive: cannot read '%s'\n", script_name.c_str());
      return 2;
    }
  }
  // Parsed before the host starts, so a malformed script is reported without launching the game.
  auto script = desktop::drive::ParseScript(script_name == "-" ? std::cin : file, script_name);
  if (!script) {
    std::fprintf(stderr, "veyrin-drive: %s\n", script.message().c_str());
    return 2;
  }
  auto host = desktop::Host::Start(std::move(options), {.headless = true});
  if (!host) {
    std::fprintf(stderr, "veyrin-drive: %s\n", host.message().c_str());
    return 1;
  }
  // The first star unwraps the result, the second the host pointer. The driver is declared after
  // the host and so is destroyed before it.
  desktop::drive::Driver driver(**host, std::cout);
  if (engine::Status ran = driver.Run(*script); !ran) {
    std::fprintf(stderr, "veyrin-drive: %s\n", ran.message().c_str());
    return 1;
  }
  return 0;
}
