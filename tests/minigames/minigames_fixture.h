#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/events/keyed/c_event_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/image.h"
#include "engine/io/resources.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/frame/total_game_ctrl.h"
#include "minigames/slots.h"

namespace Tessary::minigames_test {

/// Writes the frame as drawn into $VEYRIN_RENDER_SHOTS, when set, for looking at.
inline void SaveShot(const std::string& name) {
  const char* folder = std::getenv("VEYRIN_RENDER_SHOTS");
  if (!folder || !*folder) return;
  engine::Result<engine::Image> image = engine::RenderSystem::Capture();
  ASSERT_TRUE(image) << image.message();
  auto png = engine::EncodePng(*image);
  ASSERT_TRUE(png) << png.message();
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

/// Keeps the exit requests that the mini-games' bus carries.
class ExitListener final : public engine::Object {
 public:
  void OnExitRequest(const Game::IEventData& data) {
    if (auto info = Game::Translate<ExitGameInfo>(data)) exits.push_back(*info);
  }
  std::vector<ExitGameInfo> exits;
};

/// The puzzles' frame as the main scene holds it, with a puzzle entered from the app's resources, and the finger
/// of a player dragging on the screen.
class StorageGameTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedStep(1.0 / 60);
    engine::Screen::SetSize(ScreenSize());
    engine::Input::Reset();
    engine::InstallUISystems();
    engine::Resources::Install();
    const engine::Status loaded = engine::Scenes::LoadNow("storage_game");
    ASSERT_TRUE(loaded) << loaded.message();
    frame = StorageGame_EngineGameCtrl::Instance();
    ASSERT_TRUE(frame);
    CGameSettings::storageGameResLoadType = StorageGameResourcesLoadType::Resources;
    listener = engine::New<ExitListener>();
    CFrameWork::CEventManager::Instance()->RegistEvent(static_cast<int>(CFrameWork::CEventType::RequestExitGame),
                                                       listener.Get(), &ExitListener::OnExitRequest);
  }

  void TearDown() override {
    CFrameWork::CEventManager::Instance()->RemoveEvent(static_cast<int>(CFrameWork::CEventType::RequestExitGame),
                                                       listener.Get(), &ExitListener::OnExitRequest);
    if (TotalGameCtrl::Instance()->CurGame() != CGame::None) {
      TotalGameCtrl::Instance()->TryExitGame(ExitGameReason::ReturnMenu);
    }
    CGameSettings::enterGame = CGame::None;
    CGameSettings::storageGameType = StorageGameType::SortBook;
    CGameSettings::storageGameResLoadType = StorageGameResourcesLoadType::Ab;
    engine::Tweens::Clear();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::Destroy(listener);
  }

  /// The screen the puzzle is fitted to: a phone's unless a test says otherwise.
  virtual glm::vec2 ScreenSize() const { return {1080, 1920}; }

  const std::vector<ExitGameInfo>& Exits() const { return listener->exits; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(0);
  }

  /// Enters a puzzle as a starter does and runs frames until the enter has ended; answers its record.
  std::optional<EnterGameProcess> Enter(StorageGameType type) {
    CGameSettings::enterGame = CGame::StorageGame;
    CGameSettings::storageGameType = type;
    std::optional<EnterGameProcess> result;
    if (!TotalGameCtrl::Instance()->TryEnterGameByGameSetting([&](const EnterGameProcess& p) { result = p; },
                                                              [this](float value) { progress.push_back(value); })) {
      return std::nullopt;
    }
    // The template is read off the main thread; frames run until it has come.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!result && std::chrono::steady_clock::now() < deadline) {
      engine::Frame::Run(0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return result;
  }

  /// The screen point of a world point through the puzzles' camera.
  glm::vec2 ScreenOf(glm::vec3 world) const {
    const glm::vec3 screen = frame->GetStorageCamera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  void Press(glm::vec2 point) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
    engine::Frame::Run(0);
  }
  void MoveTo(glm::vec2 point) {
    engine::Input::FeedMouseMove(point);
    engine::Frame::Run(0);
  }
  void Release(glm::vec2 point) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
    engine::Frame::Run(0);
  }
  /// Presses `item` at `point` and drags it sideways by `worldStep` each frame until it has taken `slot`, at most
  /// `frames` times; the finger stays down. Answers where the finger is.
  template <typename Item>
  glm::vec2 DragSideways(const Item& item, glm::vec2 point, int slot, float worldStep, int frames = 400) {
    Press(point);
    const float step = (slot < item.index ? -1.0f : 1.0f) * (ScreenOf({worldStep, 0, 0}).x - ScreenOf({0, 0, 0}).x);
    for (int i = 0; i < frames && item.index != slot; ++i) {
      point.x += step;
      MoveTo(point);
    }
    return point;
  }

  engine::Ref<StorageGame_EngineGameCtrl> frame;
  std::vector<float> progress;
  engine::Ref<ExitListener> listener;
};

/// A puzzle's test drawn in a headless window, on a phone or, with the parameter true, on a tablet. The win's
/// animation is not played: `finish` keeps the end that the play window would run after it.
template <typename GameTest>
class LookTest : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    auto window = engine::Window::Open(
        {.size = Tablet() ? glm::ivec2{768, 1024} : glm::ivec2{540, 960}, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    GameTest::SetUp();
    engine::RenderSystem::Install();
    MinigameSlots::winSkeletonOpen = [this](std::function<void()> end) {
      finish = std::move(end);
      return true;
    };
  }
  void TearDown() override {
    MinigameSlots::winSkeletonOpen = nullptr;
    GameTest::TearDown();
    window_.reset();
  }
  glm::vec2 ScreenSize() const override { return Tablet() ? glm::vec2{1536, 2048} : glm::vec2{1080, 1920}; }

  bool Tablet() const { return this->GetParam(); }
  /// The device in the shots' names.
  std::string Device() const { return Tablet() ? "tablet" : "phone"; }

  std::function<void()> finish;
  std::unique_ptr<engine::Window> window_;
};

}  // namespace Tessary::minigames_test
