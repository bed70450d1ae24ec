#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/core/input.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui_state.h"

namespace engine {

/// A 1080 x 1920 screen with one root canvas at scale 1, the UI systems in the frame and a fixed 1/60 s step.
/// The canvas's world origin is the screen's centre, so a box at anchored position p covers the screen around
/// (540, 960) + p.
class UiTest : public testing::Test {
 protected:
  void SetUp() override {
    StartUiState();
    canvas = MakeCanvas("canvas");
  }

  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
    Input::Reset();
    EventSystem::Reset();
    LayoutRebuilder::Reset();
  }

  static Ref<Node> MakeCanvas(std::string name, Ref<Node> parent = {}) {
    Ref<Node> node = Node::Create(std::move(name), parent);
    node->AddComponent<Canvas>();
    if (!parent) node->SetSizeDelta(Screen::Size());
    return node;
  }

  /// A graphic of `size` centred on the screen point `center`, under `parent` (the canvas by default).
  template <typename G = Graphic>
  Ref<Node> Box(std::string name, glm::vec2 center, glm::vec2 size, Ref<Node> parent = {}) {
    Ref<Node> node = Node::Create(std::move(name), parent ? parent : canvas);
    node->SetSizeDelta(size);
    const glm::vec3 world = Canvas::Of(*node)->ScreenToWorld(center);
    node->SetWorldPosition(world);
    node->AddComponent<G>();
    return node;
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Frame::Run(1.0 / 60);
  }

  static void Press(glm::vec2 point) {
    Input::FeedMouseButton(MouseButton::Left, true, point);
    Step();
  }
  static void MoveTo(glm::vec2 point) {
    Input::FeedMouseMove(point);
    Step();
  }
  static void Release(glm::vec2 point) {
    Input::FeedMouseButton(MouseButton::Left, false, point);
    Step();
  }
  static void Tap(glm::vec2 point) {
    Press(point);
    Release(point);
  }
  /// Presses at `from`, moves to `to` in `steps` frames and lets go there.
  static void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
  }

  Ref<Node> canvas;
};

}  // namespace engine
