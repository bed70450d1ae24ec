// The driver's random play: taps, drags, pinches, back keys, pauses and network drops, the same for the same seed.
// Each act is printed as the script line that does it again, so that what the play finds can be replayed.

#include <array>
#include <random>

#include <fmt/format.h>

#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/widgets/button.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_manager.h"
#include "painting/canvas/paint_controller.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/tips/top_tip_window.h"
#include "ui/popups/tips/tip_windows.h"

namespace desktop::drive {
namespace {

/// Draws from the seed the same way with every standard library, whose distributions may differ.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  double Between(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }
  size_t Below(size_t count) { return engine_() % count; }

 private:
  std::mt19937 engine_;
};

enum class Act { TapAnywhere, TapButton, Drag, Pinch, Back, Pause, NetworkDrop, Paint, Wait };

struct Weighted {
  Act act;
  int weight;
};

/// Buttons are tapped more often than blank spots, which mostly do nothing.
constexpr std::array kActs = {
    Weighted{Act::TapAnywhere, 22}, Weighted{Act::TapButton, 34}, Weighted{Act::Drag, 12},
    Weighted{Act::Pinch, 6},        Weighted{Act::Back, 10},      Weighted{Act::Pause, 3},
    Weighted{Act::NetworkDrop, 3},  Weighted{Act::Paint, 5},      Weighted{Act::Wait, 5},
};

/// How long the play rests after an act, how long a pause or a network drop lasts, and how many rooms one paint
/// act fills.
constexpr double kMostRestSeconds = 1.2;
constexpr double kMostPauseSeconds = 3;
constexpr double kMostDropSeconds = 20;
constexpr int kMostPaintedRooms = 12;
/// How many rounds of `dismiss` and back keys may be spent to bring the player home, and the wait after each.
constexpr int kMostHomeRounds = 30;
constexpr double kHomeRoundSeconds = 1.5;

Act Draw(Dice& dice) {
  int total = 0;
  for (const Weighted& act : kActs) total += act.weight;
  int at = static_cast<int>(dice.Below(total));
  for (const Weighted& act : kActs) {
    if (at < act.weight) return act.act;
    at -= act.weight;
  }
  return Act::Wait;
}

bool TouchesTheScreen(Act act) {
  return act == Act::TapAnywhere || act == Act::TapButton || act == Act::Drag || act == Act::Pinch || act == Act::Paint;
}

double GameSeconds() { return static_cast<double>(engine::Time::FrameCount()) * Driver::kFrameSeconds; }

/// The centres of the buttons that a tap would reach now, in screen points.
std::vector<glm::vec2> TappableButtons() {
  std::vector<glm::vec2> points;
  const glm::vec2 screen = engine::Screen::Size();
  engine::Scenes::ForEachRoot([&](engine::Node& root) {
    root.Walk(false, [&](const engine::Node& node) {
      auto button = node.GetComponent<engine::Button>();
      if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return true;
      const engine::Canvas* canvas = engine::Canvas::Of(node);
      if (!canvas) return true;
      const auto corners = node.WorldCorners();
      const glm::vec2 centre = canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
      if (centre.x > 0 && centre.y > 0 && centre.x < screen.x && centre.y < screen.y) points.push_back(centre);
      return true;
    });
  });
  return points;
}

/// The classes of the shown windows, bottom first, on one line.
std::string ShownWindows() {
  std::string shown;
  if (engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate()) {
    for (const auto& window :
         manager->GetAllShownWindows().value_or(std::vector<engine::Ref<Game::UI::BaseWindow>>{})) {
      if (window) shown += " " + window->ClassName();
    }
  }
  return shown;
}

}  // namespace

bool Driver::AtHome() const {
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!manager || !manager->IsWindowShown<Tessary::UI::GameMainWindow>()) return false;
  // No other screen and no pop-up over it; the bar that tells of a slow or lost connection may lie over any screen.
  for (const auto& window : manager->GetAllShownWindows().value_or(std::vector<engine::Ref<Game::UI::BaseWindow>>{})) {
    if (!window || dynamic_cast<const Tessary::UI::GameMainWindow*>(window.Get()) ||
        dynamic_cast<const Tessary::UI::TopTipWindow*>(window.Get())) {
      continue;
    }
    const Game::UI::UIWindowType type = window->WindowProperty().windowType;
    if (type >= Game::UI::UIWindowType::Normal && type <= Game::UI::UIWindowType::Popup2) return false;
  }
  return true;
}

engine::Status Driver::Monkey(double seconds, uint32_t seed) {
  Dice dice(seed);
  // A link a button opens is only noted: the play stays in the game.
  engine::Device::SetRecordOpenedUrls(true);
  const glm::vec2 shot = host_.GetWindow().DrawableSize();
  const double end = GameSeconds() + seconds;
  std::optional<double> online_at;  // While the network is down, when it comes back.
  // Does the act, and prints the line that does it again, then the windows where they changed.
  std::string shown = ShownWindows();
  auto act = [&](const std::string& line) {
    out_ << line << std::endl;
    auto command = ParseCommand(line);
    engine::Status done = command ? Execute(*command) : engine::Status(command.error());
    if (std::string now = ShownWindows(); now != shown) {
      shown = std::move(now);
      out_ << "# shown:" << shown << std::endl;
    }
    return done;
  };
  auto point = [&] { return glm::vec2(dice.Between(0, shot.x), dice.Between(0, shot.y)); };
  out_ << fmt::format("# monkey {} {}", seconds, seed) << std::endl;
  // What the player does not cause by a real fault is no error: any error line from here on is a finding.
  const size_t errorsBefore = ErrorCount();
  auto fault = [&]() -> std::optional<engine::Error> {
    if (std::optional<std::string> found = FaultLogged(errorsBefore)) {
      return engine::Error{fmt::format("monkey {} {}: {}", seconds, seed, *found)};
    }
    return std::nullopt;
  };
  while (GameSeconds() < end) {
    if (online_at && GameSeconds() >= *online_at) {
      (void)act("network on");
      online_at.reset();
    }
    if (ended_) return engine::Error{fmt::format("monkey {} {}: the game has ended", seconds, seed)};
    engine::Status done;
    Act drawn = Draw(dice);
    // The play never says yes to leaving the game: while that is asked, every touch of the screen (a tap, a drag or
    // a pinch, any of which may end on the quit button) becomes the back key.
    if (engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
        manager && manager->IsWindowShown<Tessary::UI::Panel_QuitGameTip>() && TouchesTheScreen(drawn)) {
      drawn = Act::Back;
    }
    switch (drawn) {
      case Act::TapAnywhere: {
        const glm::vec2 at = point();
        done = act(fmt::format("tap-at {:.0f} {:.0f}", at.x, at.y));
        break;
      }
      case Act::TapButton: {
        const std::vector<glm::vec2> buttons = TappableButtons();
        if (buttons.empty()) break;
        const glm::vec2 at = ScreenToShot(buttons[dice.Below(buttons.size())]);
        done = act(fmt::format("tap-at {:.0f} {:.0f}", at.x, at.y));
        break;
      }
      case Act::Drag: {
        const glm::vec2 from = point(), to = point();
        done = act(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        break;
      }
      case Act::Pinch: {
        const glm::vec2 at = point();
        done = act(fmt::format("pinch {:.0f} {:.0f} {:.2f}", at.x, at.y, dice.Between(0.4, 2.5)));
        break;
      }
      case Act::Back:
        done = act("back");
        break;
      case Act::Pause:
        (void)act("pause");
        (void)act(fmt::format("wait {:.2f}", dice.Between(0.1, kMostPauseSeconds)));
        done = act("resume");
        break;
      case Act::NetworkDrop:
        if (online_at) break;
        online_at = GameSeconds() + dice.Between(1, kMostDropSeconds);
        done = act("network off");
        break;
      case Act::Paint: {
        const auto count = 1 + dice.Below(kMostPaintedRooms);
        const engine::Ref<Tessary::PaintController> controller = Tessary::PaintController::InstanceNotAutoCreate();
        if (!controller || controller->CurrentState() != Tessary::PaintController::State::Ready) break;
        done = act(fmt::format("paint {}", count));
        break;
      }
      case Act::Wait:
        break;
    }
    // An act that cannot be done (a room out of reach, say) is part of the play; a logged exception is a finding.
    if (!done) out_ << "# " << done.message() << std::endl;
    if (auto found = fault()) return *found;
    (void)act(fmt::format("wait {:.2f}", dice.Between(0.05, kMostRestSeconds)));
  }
  // Then home, as a player finds the way back: the network and the game back, pop-ups closed, back keys.
  out_ << "# home" << std::endl;
  (void)act("network on");
  (void)act("resume");
  for (int round = 0; round < kMostHomeRounds && !ended_; ++round) {
    if (AtHome()) return fault() ? engine::Status(*fault()) : engine::Status();
    if (engine::Status dismissed = act("dismiss"); !dismissed) out_ << "# " << dismissed.message() << std::endl;
    if (AtHome()) return fault() ? engine::Status(*fault()) : engine::Status();
    (void)act("back");
    (void)act(fmt::format("wait {}", kHomeRoundSeconds));
  }
  if (auto found = fault()) return *found;
  if (ended_) return engine::Error{fmt::format("monkey {} {}: the game has ended", seconds, seed)};
  return engine::Error{
      fmt::format("monkey {} {}: the home screen is not reached again; shown:{}", seconds, seed, ShownWindows())};
}

}  // namespace desktop::drive
