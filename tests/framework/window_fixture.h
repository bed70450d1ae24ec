#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui_state.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/window_animation.h"
#include "framework/windows/window_listener.h"

namespace Game::UI {

/// Every hook of the test windows, in the order they ran: "Plain.OnBeforeShow".
inline std::vector<std::string> hooks;

/// A window that writes each of its hooks down. `B` picks the band, the mask and whether it may be the top window.
template <UIWindowType kType = UIWindowType::Normal, UIWindowBgMaskMode kMask = UIWindowBgMaskMode::None>
class LoggingWindow : public BaseWindow {
 public:
  bool allow_top = true;
  bool dont_destroy = false;
  std::function<void(BaseWindow&)> on_before_show;

  void Note(const std::string& hook) { hooks.push_back(ShortTypeName(typeid(*this)) + "." + hook); }

 protected:
  void OnInitProperty(UIWindowProperty& property) override {
    Note("OnInitProperty");
    property.windowType = kType;
    property.bgMaskMode = kMask;
    property.allowBecomeTopWindow = allow_top;
    property.dontDestroy = dont_destroy;
  }
  void OnAwake() override { Note("OnAwake"); }
  void OnInit() override { Note("OnInit"); }
  void OnInitEnd() override { Note("OnInitEnd"); }
  void OnStart() override { Note("OnStart"); }
  void OnBeforeShow(const UIWindowContextData& data) override {
    Note("OnBeforeShow" + (data.name.empty() ? "" : ":" + data.name));
    if (on_before_show) on_before_show(*this);
  }
  void OnShow(const UIWindowContextData&) override { Note("OnShow"); }
  void OnAfterShow(const UIWindowContextData&) override { Note("OnAfterShow"); }
  void OnBeforeHide(const UIWindowContextData&) override { Note("OnBeforeHide"); }
  void OnHide(const UIWindowContextData&) override { Note("OnHide"); }
  void OnAfterHide(const UIWindowContextData&) override { Note("OnAfterHide"); }
  void OnClickButton(engine::Ref<engine::Node> button) override { Note("OnClickButton:" + button->Name()); }
  void OnClickBgMask() override { Note("OnClickBgMask"); }
  void OnResetWindow(const UIWindowContextData& data) override { Note("OnResetWindow:" + data.name); }
  void OnAndroidBackDown() override { Note("OnAndroidBackDown"); }
  void OnDestroyWindow() override { Note("OnDestroyWindow"); }
};

/// Plays its enter and exit animations as tweens of a third of a second.
template <typename Base>
class Animated : public Base, public IWindowAnimation {
 public:
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override {
    this->Note("EnterAnimation");
    engine::Tween::Scale(this->NodeRef(), 1, kSeconds).OnComplete(std::move(onComplete));
  }
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override {
    this->Note("ExitAnimation");
    engine::Tween::Scale(this->NodeRef(), 1, kSeconds).OnComplete(std::move(onComplete));
  }
  static constexpr float kSeconds = 1.0f / 3;
};

/// A 1080 x 1920 screen at a fixed 1/60 s step, with an assets folder of its own that holds a UI root and the
/// test windows' layouts, and the UI systems in the frame.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    hooks.clear();
    engine::StartUiState();
    root_ = fs::temp_directory_path() / ("veyrin-windows-" + std::to_string(getpid()));
    fs::remove_all(root_);
    Write("ui/prefabs/common/ui_root.xml", R"(<Node name="UI Root">
  <Canvas name="Canvas" class="CanvasScaler" reference_resolution="1080 1920"/>
  <Node name="UICamera" class="UICamera"/>
</Node>)");
    engine::Resources::SetRoot(root_);
    engine::Resources::Install();
    engine::Layouts::SetStyleFiles({});
  }

  void TearDown() override {
    engine::ClearUiState();
    std::filesystem::remove_all(root_);
  }

  void Write(const std::string& path, std::string_view text) {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  /// A full-screen window with a canvas of its own and a button "btn" of 200 x 200 in its middle.
  void WriteWindow(const std::string& path, const std::string& extra = "") {
    Write(path, R"(<Canvas override_sorting="true" anchor="stretch">
  <Button name="btn" class="HitBox" size="200 200"/>)" +
                    extra + R"(
</Canvas>)");
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Frame::Run(1.0 / 60);
  }
  static void Tap(glm::vec2 point) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
    Step();
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
    Step();
  }
  static void PressBack() {
    engine::Input::FeedKey(engine::Key::Escape, true);
    Step();
    engine::Input::FeedKey(engine::Key::Escape, false);
    Step();
  }
  static UIManager& Manager() { return *UIManager::Instance(); }
  static std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

  static constexpr glm::vec2 kCentre{540, 960};

  std::filesystem::path root_;
};

}  // namespace Game::UI
