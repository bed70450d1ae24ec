#include "list_scroll_figure.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_systems.h"
#include "ui/widgets/lists/scroll_view.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 9;
constexpr int kFrames = 600;
constexpr float kRowHeight = 200;
constexpr float kStretch = 19000;  // What both lists scroll over: the whole of the short one.
constexpr float kSpeed = 37;       // Canvas units a frame, a brisk fling.

constexpr const char* kListLayout = R"(<ScrollView name="bench_list" size="1080 1000" horizontal="false"
    content="#content" viewport="#viewport" template_pool="#templates" item_pool="#pool">
  <Node id="templates" active="false"><ScrollViewItem id="Cell" size="1080 200"/></Node>
  <Node id="pool" active="false"/>
  <Node id="viewport" anchor="top-left" size="1080 1000"><Node id="content" anchor="top-left" size="1080 1000"/></Node>
</ScrollView>)";

/// Median seconds of one frame that scrolls a list of `entries` to and fro over the stretch.
double FrameSeconds(int entries) {
  engine::Ref<engine::Node> canvas = engine::Node::Create("canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->SetSizeDelta(engine::Screen::Size());
  auto layout = engine::Layout::Parse(kListLayout, "bench_list.xml");
  if (!layout) return 0;
  auto node = (*layout)->Instantiate(canvas);
  if (!node) return 0;
  engine::Ref<Tessary::UI::ScrollView> list = (*node)->GetComponent<Tessary::UI::ScrollView>();
  list->Init();
  for (int i = 0; i < entries; ++i) {
    list->AddData(std::make_shared<Tessary::UI::ScrollViewItemData>("Cell", i, glm::vec2(1080, kRowHeight)));
  }
  list->Refresh(true);

  std::vector<double> runs;
  float y = 0;
  float direction = 1;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      y += kSpeed * direction;
      if (y > kStretch || y < 0) {
        direction = -direction;
        y = std::clamp(y, 0.f, kStretch);
      }
      list->SetContentAnchoredPosition({0, y});
      engine::Frame::Run(1.0 / 60);
    }
    runs.push_back(std::chrono::duration<double>(Clock::now() - start).count() / kFrames);
  }
  engine::Destroy(canvas);
  engine::Frame::Run(0);
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace

double ListScrollCostRatio() {
  // The frames run on a fixed step on the phone's design screen, with input and layouts as the game has them.
  static const bool installed = [] {
    engine::InstallUISystems();
    return true;
  }();
  (void)installed;
  const std::optional<double> step = engine::Time::FixedStep();
  engine::Time::SetFixedStep(1.0 / 60);
  engine::Screen::SetSize({1080, 1920});
  const double small = FrameSeconds(100);
  const double large = FrameSeconds(10000);
  engine::Time::SetFixedStep(step);
  return small > 0 ? large / small : 0;
}

}  // namespace bench
