#include "desktop/drive/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "desktop/companion/companion.h"
#include "desktop/companion/media/video_maker.h"
#include "desktop/host.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/file.h"
#include "engine/io/http.h"
#include "engine/io/image.h"
#include "engine/io/load_request.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/messages.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/label.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_manager.h"
#include "painting/canvas/paint_controller.h"
#include "painting/playback/paint_playback_controller.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/paint/paint_runtime_data.h"
#include "picture/tasks/task_managers.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/paint/block_item.h"
#include "ui/paint/block_panel.h"
#include "ui/paint/panel_paint_view_third.h"

namespace desktop::drive {
namespace {

std::mutex exceptions_mutex;

/// How close to the screen's edge a tap may come, how many of a room's pixels are tried for one, and how many times the
/// view may be moved to bring a room out.
constexpr float kEdgePoints = 8;
constexpr size_t kMostTapCandidates = 4000;
constexpr int kMostViewMoves = 6;
/// The zoom of one pinch where a drag cannot free a room, and the time a view change takes to settle.
constexpr float kZoomStep = 2;
constexpr double kViewSettleSeconds = 0.5;
/// How long `paint` waits for a picture that is still loading, in frames that keep to real time while it loads.
constexpr int kMostLoadFrames = 60 * 60;

/// The centre of a node's rectangle in screen points, through its canvas; none for a node on no canvas.
std::optional<glm::vec2> ScreenCentre(const engine::Node& node) {
  const engine::Canvas* canvas = engine::Canvas::Of(node);
  if (!canvas) return std::nullopt;
  const auto corners = node.WorldCorners();
  return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

bool Matches(const engine::Node& node, const std::string& wanted) {
  if (node.Name() == wanted) return true;
  const std::string path = node.Path();
  if (path == wanted) return true;
  return path.size() > wanted.size() && path.compare(path.size() - wanted.size(), wanted.size(), wanted) == 0 &&
         path[path.size() - wanted.size() - 1] == '/';
}

/// Visits the active nodes of every scene in draw order, so the last match is the one drawn on top.
template <typename F>
void ForEachActive(F&& visit) {
  engine::Scenes::ForEachRoot([&](engine::Node& root) {
    root.Walk(false, [&](const engine::Node& node) {
      visit(node);
      return true;
    });
  });
}

/// The classes of the shown windows, bottom first.
std::vector<std::string> ShownWindows() {
  std::vector<std::string> classes;
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!manager) return classes;
  for (const auto& window : manager->GetAllShownWindows().value_or(std::vector<engine::Ref<Game::UI::BaseWindow>>{})) {
    if (window) classes.push_back(window->ClassName());
  }
  return classes;
}

/// Whether a window of that class is shown and the screen has settled: no window is still entering or leaving (a
/// leaving one is no longer counted as shown, but is still there, locked). Until then a tap may be lost, on a window
/// that takes none yet or on one that fades out over it, such as the loading screen over the painting.
bool WindowSettled(const std::string& windowClass) {
  const std::vector<std::string> shown = ShownWindows();
  if (std::find(shown.begin(), shown.end(), windowClass) == shown.end()) return false;
  bool moving = false;
  ForEachActive([&](const engine::Node& node) {
    const engine::Ref<Game::UI::BaseWindow> window = node.GetComponent<Game::UI::BaseWindow>();
    moving = moving || (window && window->IsLock());
  });
  return !moving;
}

/// Whether a picture worker has a task queued or running: loading and finding a picture's regions run in real time.
template <typename Manager>
bool Busy() {
  const engine::Ref<Manager> manager = Manager::Instance();
  return manager && (manager->GetTaskQueueCount() > 0 || manager->GetCurrentRunningTaskName());
}
bool PictureWorkersBusy() {
  return Busy<Tessary::PaintTaskManager>() || Busy<Tessary::CompressTaskManager>() ||
         Busy<Tessary::TextureCreatTaskManager>();
}
/// Whether the companion's encoder is making a video, which also runs in real time.
bool VideoBusy() {
  companion::Companion* companion = companion::Companion::Current();
  return companion && companion->Video().Busy();
}

}  // namespace

Driver::Driver(Host& host, std::ostream& out) : host_(host), out_(out) {
  engine::Time::SetFixedStep(kFrameSeconds);
  log_listener_ = engine::log::AddThreadedListener([this](const engine::LogLine& line) {
    if (line.type != engine::LogType::Exception && line.type != engine::LogType::Error) return;
    std::lock_guard lock(exceptions_mutex);
    (line.type == engine::LogType::Exception ? exceptions_ : errors_).push_back(line.text);
  });
}

Driver::~Driver() { engine::log::RemoveListener(log_listener_); }

bool Driver::ExceptionLogged() const {
  std::lock_guard lock(exceptions_mutex);
  return !exceptions_.empty();
}

size_t Driver::ErrorCount() const {
  std::lock_guard lock(exceptions_mutex);
  return errors_.size();
}

std::optional<std::string> Driver::FaultLogged(size_t errorsBefore) const {
  std::lock_guard lock(exceptions_mutex);
  if (!exceptions_.empty()) return "an exception was logged: " + exceptions_.front();
  if (errors_.size() > errorsBefore) return "an error was logged: " + errors_[errorsBefore];
  return std::nullopt;
}

void Driver::Frame(bool realTime) {
  const auto start = std::chrono::steady_clock::now();
  if (!host_.Step()) ended_ = true;
  // The replay's video frames are read back from what the picture's camera draws, so they need drawn frames.
  if (const engine::Ref<Tessary::PaintPlaybackController> playback =
          Tessary::PaintPlaybackController::InstanceNotAutoCreate();
      playback && playback->IsRecordFrameEnable()) {
    engine::RenderSystem::DrawFrame();
  }
  // Files are read and decoded on the engine's I/O threads in real time as well: a script's frames must not run
  // ahead of them, or a wait would end before a picture that a window loads from its file has come.
  if (realTime || engine::WebRequest::InFlight() > 0 || engine::LoadRequest::InFlight() > 0 || PictureWorkersBusy() ||
      VideoBusy()) {
    std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
  }
}

void Driver::Frames(double seconds) {
  const int count = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-9)));
  for (int i = 0; i < count; ++i) Frame();
}

glm::vec2 Driver::ShotToScreen(glm::vec2 shot) const { return host_.GetWindow().WindowToScreen(shot); }

glm::vec2 Driver::ScreenToShot(glm::vec2 screen) const {
  const engine::IntRect viewport = host_.GetWindow().ScreenViewport();
  const glm::ivec2 drawable = host_.GetWindow().DrawableSize();
  const glm::vec2 scale(viewport.width / engine::Screen::Width(), viewport.height / engine::Screen::Height());
  return {viewport.x + screen.x * scale.x, drawable.y - (viewport.y + screen.y * scale.y)};
}

engine::Result<glm::vec2> Driver::NodePoint(const std::string& wanted) const {
  const engine::Node* found = nullptr;
  ForEachActive([&](const engine::Node& node) {
    if (Matches(node, wanted) && ScreenCentre(node)) found = &node;
  });
  if (!found) return engine::Error{"no visible node '" + wanted + "'"};
  return *ScreenCentre(*found);
}

engine::Result<glm::vec2> Driver::TextPoint(const std::string& text) const {
  const engine::Node* found = nullptr;
  ForEachActive([&](const engine::Node& node) {
    auto label = node.GetComponent<engine::Label>();
    if (label && label->Enabled() && label->Text() == text && ScreenCentre(node)) found = &node;
  });
  if (!found) return engine::Error{"no visible text '" + text + "'"};
  return *ScreenCentre(*found);
}

void Driver::Press(glm::vec2 screen, double hold_seconds) {
  engine::Input::FeedMouseMove(screen);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, true, screen);
  Frame();
  if (hold_seconds > 0) Frames(hold_seconds);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, false, screen);
  Frame();
  Frame();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to) {
  constexpr int kSteps = 12;  // About a fifth of a second, as a finger moves.
  engine::Input::FeedMouseMove(from);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, true, from);
  Frame();
  for (int i = 1; i <= kSteps; ++i) {
    engine::Input::FeedMouseMove(from + (to - from) * (static_cast<float>(i) / kSteps));
    Frame();
  }
  engine::Input::FeedMouseButton(engine::MouseButton::Left, false, to);
  Frame();
  Frame();
}

void Driver::PrintTree() const {
  ForEachActive([&](const engine::Node& node) {
    const engine::Canvas* canvas = engine::Canvas::Of(node);
    std::string line = node.Path();
    if (canvas) {
      const auto corners = node.WorldCorners();
      const glm::vec2 top_left = ScreenToShot(canvas->WorldToScreen(corners[1]));
      const glm::vec2 bottom_right = ScreenToShot(canvas->WorldToScreen(corners[3]));
      line += fmt::format(" [{:.0f} {:.0f} {:.0f} {:.0f}]", top_left.x, top_left.y, bottom_right.x - top_left.x,
                          bottom_right.y - top_left.y);
    }
    if (auto label = node.GetComponent<engine::Label>(); label && label->Enabled()) {
      line += " \"" + label->Text() + "\"";
    }
    out_ << line << '\n';
  });
}

engine::Status Driver::Shot(const std::string& file) const {
  auto image = engine::RenderSystem::Capture(engine::PixelFormat::RGBA32);
  if (!image) return image.error();
  auto png = engine::EncodePng(*image);
  if (!png) return png.error();
  const std::filesystem::path path(file);
  if (path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
  }
  return engine::WriteFileAtomic(path, std::span<const uint8_t>(*png));
}

void Driver::SelectColor(int groupId) {
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  engine::Ref<Tessary::UI::Panel_PaintView_Third> screen =
      windows && windows->IsWindowShown<Tessary::UI::Panel_PaintView_Third>()
          ? windows->GetWindow<Tessary::UI::Panel_PaintView_Third>()
          : engine::Ref<Tessary::UI::Panel_PaintView_Third>();
  engine::Ref<Tessary::UI::BlockPanel> palette = screen ? screen->Palette() : engine::Ref<Tessary::UI::BlockPanel>();
  engine::Ref<Tessary::UI::BlockItem> item =
      palette ? palette->FindItem(groupId) : engine::Ref<Tessary::UI::BlockItem>();
  if (item) {
    // The swatch is tapped where the player sees it, once the palette has been slid to it.
    if (!palette->IsItemFullVisible(item)) {
      palette->AdjustItemToMiddle(item, false, {});
      Frame();
    }
    if (std::optional<glm::vec2> point = ScreenCentre(item->rectTransform())) {
      Press(*point, 0);
      Frames(0.5);
      return;
    }
  }
  // Without the painting screen, what its palette would raise.
  auto click = std::make_shared<Tessary::ClickColorBlockArgs>();
  click->groupId = groupId;
  Tessary::UIResponse::onClickColorBlock(click);
  Frame();
}

std::optional<glm::vec2> Driver::RoomTapPoint(const Tessary::Room& room, int width) const {
  using Tessary::PaintController;
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return std::nullopt;
  const glm::vec2 screen = engine::Screen::Size();
  // A point that the hit test gives to this room, on the screen and under no button or panel.
  auto tappable = [&](glm::vec2 point) {
    if (point.x < kEdgePoints || point.y < kEdgePoints || point.x > screen.x - kEdgePoints ||
        point.y > screen.y - kEdgePoints) {
      return false;
    }
    const Tessary::PaintCheckResult hit = controller->CheckPaintPos(point);
    return hit.room && hit.room->roomID == room.roomID && engine::EventSystem::RaycastAll(point).empty();
  };
  const glm::ivec2 center = PaintController::CenterGridOf(room, width);
  if (const glm::vec2 point = controller->GridPosToScreenPos(center.x, center.y); tappable(point)) return point;
  // The centre may lie outside the room (a ring, a crescent) or under a button: the nearest other pixel then, from a
  // sample of the room's pixels spread over all of it.
  size_t pixels = 0;
  room.ForEachGrid(false, [&](int32_t) { ++pixels; });
  const size_t stride = std::max<size_t>(1, pixels / kMostTapCandidates);
  std::optional<glm::vec2> best;
  float bestDistance = 0;
  size_t at = 0;
  room.ForEachGrid(false, [&](int32_t index) {
    if (at++ % stride != 0) return;
    const glm::ivec2 grid(index % width, index / width);
    const float distance = glm::length(glm::vec2(grid - center));
    if (best && distance >= bestDistance) return;
    const glm::vec2 point = controller->GridPosToScreenPos(grid.x, grid.y);
    if (!tappable(point)) return;
    best = point;
    bestDistance = distance;
  });
  return best;
}

void Driver::BringRoomIntoView(const Tessary::Room& room, int width) {
  using Tessary::PaintController;
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return;
  // As a player would: the picture is dragged from the middle of the screen until the room is there, and zoomed in
  // where a drag alone cannot move the room clear of the buttons.
  const glm::vec2 middle = engine::Screen::Size() * 0.5f;
  const glm::ivec2 center = PaintController::CenterGridOf(room, width);
  const glm::vec2 before = controller->GridPosToScreenPos(center.x, center.y);
  glm::vec2 move = middle - before;
  const float most = engine::Screen::Width() * 0.4f;
  if (glm::length(move) > most) move *= most / glm::length(move);
  Drag(middle, middle + move);
  Frames(kViewSettleSeconds);
  const glm::vec2 after = controller->GridPosToScreenPos(center.x, center.y);
  if (glm::length(after - before) < glm::length(move) * 0.5f) {
    engine::Input::FeedPinch(after, kZoomStep);
    for (int i = 0; i < engine::Input::kPinchFrames + 2; ++i) Frame();
    Frames(kViewSettleSeconds);
  }
}

engine::Status Driver::PaintRooms(int count) {
  using Tessary::PaintController;
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return engine::Error{"paint: no picture is being painted"};
  // The picture's regions are still being found: wait for them, as a player watches the loading.
  for (int frame = 0;
       controller->CurrentState() == PaintController::State::ProcessingTexture && frame < kMostLoadFrames; ++frame) {
    Frame();
  }
  if (controller->CurrentState() != PaintController::State::Ready) {
    return engine::Error{"paint: no picture is being painted"};
  }
  for (int painted = 0; count == Paint::kAll || painted < count; ++painted) {
    if (controller->CurrentState() != PaintController::State::Ready) break;  // Finished.
    const auto runtime = controller->GetCurrentRuntimeData();
    const auto model = controller->GetCurrentPaintTextureData();
    const auto groups = runtime->GetRemainGroups(false);
    if (groups.empty()) break;
    // The selected colour while it has rooms left, else the next colour that has.
    auto group = groups.front();
    for (const auto& remaining : groups) {
      if (remaining->groupID == controller->GetCurrentSelectedGroupID()) group = remaining;
    }
    if (group->groupID != controller->GetCurrentSelectedGroupID()) SelectColor(group->groupID);
    const std::shared_ptr<Tessary::Room> room = model->GetRoom(group->remainRooms.front()->roomID);
    if (!room)
      return engine::Error{"paint: the picture has no room " + std::to_string(group->remainRooms.front()->roomID)};
    std::optional<glm::vec2> point = RoomTapPoint(*room, model->width);
    for (int tries = 0; !point && tries < kMostViewMoves; ++tries) {
      BringRoomIntoView(*room, model->width);
      point = RoomTapPoint(*room, model->width);
    }
    if (!point)
      return engine::Error{fmt::format("paint: room {} cannot be brought into view to be tapped", room->roomID)};
    const size_t before = runtime->GetRemainRooms(false).size();
    Press(*point, 0);
    if (runtime->GetRemainRooms(false).size() >= before) {
      return engine::Error{fmt::format("paint: the tap on room {} painted nothing", room->roomID)};
    }
  }
  return {};
}

engine::Status Driver::Execute(const Command& command) {
  if (const auto* wait = std::get_if<Wait>(&command)) {
    Frames(wait->seconds);
  } else if (const auto* window = std::get_if<WaitWindow>(&command)) {
    const int frames = std::max(1, static_cast<int>(std::ceil(window->seconds / kFrameSeconds)));
    for (int i = 0;; ++i) {
      if (WindowSettled(window->window_class)) return {};
      if (i == frames)
        return engine::Error{fmt::format("no window {} after {} s", window->window_class, window->seconds)};
      Frame();
    }
  } else if (const auto* tap = std::get_if<Tap>(&command)) {
    auto point = NodePoint(tap->node);
    if (!point) return point.error();
    Press(*point, 0);
  } else if (const auto* tap_text = std::get_if<TapText>(&command)) {
    auto point = TextPoint(tap_text->text);
    if (!point) return point.error();
    Press(*point, 0);
  } else if (const auto* tap_at = std::get_if<TapAt>(&command)) {
    Press(ShotToScreen(tap_at->point), 0);
  } else if (const auto* hold = std::get_if<Hold>(&command)) {
    auto point = NodePoint(hold->node);
    if (!point) return point.error();
    Press(*point, hold->seconds);
  } else if (const auto* drag = std::get_if<drive::Drag>(&command)) {
    Drag(ShotToScreen(drag->from), ShotToScreen(drag->to));
  } else if (const auto* pinch = std::get_if<Pinch>(&command)) {
    engine::Input::FeedPinch(ShotToScreen(pinch->center), pinch->factor);
    for (int i = 0; i < engine::Input::kPinchFrames + 2; ++i) Frame();
  } else if (const auto* type = std::get_if<Type>(&command)) {
    engine::Input::FeedText(type->text);
    Frame();
  } else if (std::holds_alternative<Back>(command)) {
    engine::Input::FeedKey(engine::Key::Escape, true);
    Frame();
    engine::Input::FeedKey(engine::Key::Escape, false);
    Frame();
  } else if (std::holds_alternative<Pause>(command) || std::holds_alternative<Resume>(command)) {
    host_.SetPaused(std::holds_alternative<Pause>(command));
    Frame();
  } else if (std::holds_alternative<Windows>(command)) {
    for (const std::string& shown : ShownWindows()) out_ << shown << '\n';
  } else if (std::holds_alternative<Tree>(command)) {
    PrintTree();
  } else if (const auto* shot = std::get_if<drive::Shot>(&command)) {
    return Shot(shot->file);
  } else if (const auto* sdk = std::get_if<Sdk>(&command)) {
    engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), sdk->message, sdk->text);
    Frame();
  } else if (const auto* paint = std::get_if<drive::Paint>(&command)) {
    return PaintRooms(paint->count);
  } else if (const auto* open = std::get_if<Open>(&command)) {
    return OpenPicture(open->picture);
  } else if (std::holds_alternative<Dismiss>(command)) {
    return DismissPopups();
  } else if (const auto* network = std::get_if<Network>(&command)) {
    engine::Device::SetReachability(network->reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                       : engine::NetworkReachability::NotReachable);
    Frame();
  } else if (const auto* checkpoint = std::get_if<Checkpoint>(&command)) {
    return AwaitCheck(checkpoint->file, checkpoint->seconds);
  } else if (const auto* monkey = std::get_if<drive::Monkey>(&command)) {
    return Monkey(monkey->seconds, monkey->seed);
  }
  return {};
}

engine::Status Driver::AwaitCheck(const std::string& file, double seconds) {
  const std::filesystem::path path(file);
  // The trial may take the file away as soon as it is there, even before this looks again.
  if (std::ofstream mark(path); !mark) return engine::Error{"checkpoint: cannot leave " + file};
  std::error_code error;
  out_.flush();
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds)));
  for (int i = 0; i < frames; ++i) {
    if (!std::filesystem::exists(path, error)) return {};
    Frame(true);
  }
  return engine::Error{fmt::format("checkpoint: {} was not taken away within {} s", file, seconds)};
}

engine::Status Driver::Run(const std::vector<Line>& script) {
  for (const Line& line : script) {
    if (ended_) return engine::Error{fmt::format("line {}: {}: the game has ended", line.number, line.text)};
    engine::Status status = Execute(line.command);
    {
      std::lock_guard lock(exceptions_mutex);
      if (status && !exceptions_.empty()) status = engine::Error{"exception logged: " + exceptions_.front()};
      exceptions_.clear();
    }
    if (!status) return engine::Error{fmt::format("line {}: {}: {}", line.number, line.text, status.message())};
  }
  host_.Quit();
  std::lock_guard lock(exceptions_mutex);
  if (!exceptions_.empty()) return engine::Error{"exception logged while closing: " + exceptions_.front()};
  return {};
}

}  // namespace desktop::drive
