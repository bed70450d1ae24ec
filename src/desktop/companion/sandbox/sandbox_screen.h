#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace desktop::companion {

/// What a sandbox screen shows while it covers the game: its icon (a glyph of the icon font), title, text, a small
/// note under the text, and one button per outcome (the button's text, then the outcome it chooses). At most three.
struct SandboxSheet {
  std::string icon;
  std::string title;
  std::string body;
  std::string note;
  std::vector<std::pair<std::string, std::string>> choices;
};

/// The outcome a player tapped on a shown sheet; empty until a button is tapped.
using SandboxChoice = std::shared_ptr<std::optional<std::string>>;

/// The sandbox's own screens, drawn in the game's look over everything the game shows, like the phone's native
/// screens. They live outside the game's window stack, so the game sees only what a phone would: that it was left
/// and came back. Where the layouts are not to be had (tests without assets), nothing is drawn.
class SandboxScreen {
 public:
  /// Shows a sheet; a tap on one of its buttons fills `choice` with the button's outcome. The sheet counts down the
  /// seconds until it ends by itself, when `seconds` is above zero.
  static engine::Ref<engine::Node> ShowSheet(const SandboxSheet& sheet, SandboxChoice choice, double seconds);
  /// Shows the bottom banner, as tall as `height` pixels of the 1080-wide design (the layout's own when 0 or less).
  static engine::Ref<engine::Node> ShowBanner(int height);
  /// Shows a line at the top of the screen for `seconds`, then takes it away by itself.
  static engine::Ref<engine::Node> ShowNote(const std::string& text, double seconds);
  /// Takes a shown screen away; an empty handle is fine.
  static void Close(engine::Ref<engine::Node> screen);

  /// The layouts of the sheet and the banner.
  static constexpr std::string_view kSheetLayout = "ui/prefabs/sandbox/sandbox_sheet";
  static constexpr std::string_view kBannerLayout = "ui/prefabs/sandbox/sandbox_banner";
  static constexpr std::string_view kNoteLayout = "ui/prefabs/sandbox/sandbox_note";
  static constexpr size_t kMostChoices = 3;
};

}  // namespace desktop::companion
