#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/ui/widgets/button.h"
#include "ui_fixture.h"

namespace engine {
namespace {

std::vector<std::string> heard;
Event<int> announcement;

/// A window that ends itself from inside its own callbacks, each of which then runs on to its end.
class SelfEndingWindow : public Component {
 public:
  enum class Way { Click, Tween, Routine, Event };
  Way way = Way::Click;

  void Awake() override {
    switch (way) {
      case Way::Click:
        GetNode().GetComponentInChildren<Button>()->on_click.Add(this, &SelfEndingWindow::OnClick);
        break;
      case Way::Tween:
        Tween::Scale(NodeRef(), glm::vec3(2), 0.1f).OnComplete(this, &SelfEndingWindow::End);
        break;
      case Way::Routine:
        StartRoutine(EndLater(NodeRef()));
        break;
      case Way::Event:
        announcement.Add(this, &SelfEndingWindow::OnAnnouncement);
        break;
    }
  }
  void OnDestroy() override { heard.push_back("destroyed"); }

 private:
  void OnClick() { End(); }
  void OnAnnouncement(int) { End(); }
  void End() {
    Destroy(NodeRef());
    // The node is still whole until the frame ends, so the callback may go on using it.
    heard.push_back("after " + GetNode().Name());
  }
  static Routine EndLater(Ref<Node> node) {
    co_await Seconds(0.05);
    node->GetComponent<SelfEndingWindow>()->End();
    co_await NextFrame{};
    heard.push_back("never: the routine stops with its owner");
  }
};

class SelfDestructionTest : public UiTest, public testing::WithParamInterface<SelfEndingWindow::Way> {};

TEST_P(SelfDestructionTest, AWindowEndsFromInsideItsOwnCallbackAndGoesAtTheFramesEnd) {
  heard.clear();
  Ref<Node> window = Box("window", {540, 960}, {600, 400});
  Ref<Node> button = Box("button", {540, 960}, {200, 100}, window);
  button->AddComponent<Button>();
  // Awake waits for an active node, so the way is chosen before it runs.
  window->SetActive(false);
  window->AddComponent<SelfEndingWindow>()->way = GetParam();
  window->SetActive(true);

  for (int frame = 0; frame < 30 && window; ++frame) {
    if (GetParam() == SelfEndingWindow::Way::Click && frame == 1) Tap({540, 960});
    if (GetParam() == SelfEndingWindow::Way::Event && frame == 1) announcement.Raise(7);
    Step();
  }
  EXPECT_FALSE(window);
  EXPECT_FALSE(button);
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[0], "after window");
  EXPECT_EQ(heard.back(), "destroyed");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "destroyed"), 1);
  announcement.Raise(8);  // The handler's owner is gone: nothing runs.
  Step(3);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "destroyed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, SelfDestructionTest,
                         testing::Values(SelfEndingWindow::Way::Click, SelfEndingWindow::Way::Tween,
                                         SelfEndingWindow::Way::Routine, SelfEndingWindow::Way::Event));

}  // namespace
}  // namespace engine
