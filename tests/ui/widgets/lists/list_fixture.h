#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/layout.h"
#include "engine/ui_fixture.h"
#include "support/log_lines.h"
#include "ui/widgets/lists/scroll_view.h"

namespace Tessary::UI {

/// A list cell that counts its hooks.
class TestCell : public ScrollViewItem {
 public:
  int creates = 0;
  int inits = 0;
  int activates = 0;
  int recycles = 0;
  int binds = 0;

 protected:
  void OnCreate() override { ++creates; }
  void OnInit() override {
    ScrollViewItem::OnInit();
    ++inits;
  }
  void OnActivate() override { ++activates; }
  void OnRecycle() override { ++recycles; }
  void OnRefreshData(int, const std::any&) override { ++binds; }
};

/// A graphic that only catches touches, since layouts cannot name the abstract base.
class HitArea final : public engine::Graphic {};

/// The lines logged while it lives.
using LogCapture = Tessary::testing::LogLines;

/// Lists built from layouts as the game writes them, on the 1080 x 1920 test screen. The standard list is 1080 wide
/// and 1000 high, centred on the screen, so its viewport spans screen y 460 to 1460.
class ListTest : public engine::UiTest {
 protected:
  /// The list layout with the given root tag and attributes, one "Cell" template of 1080 x 200 (`cell` sets it
  /// otherwise) and the viewport `viewport` in size.
  static std::string ListXml(std::string_view tag, std::string_view attributes, std::string_view cell = "1080 200",
                             std::string_view viewport = "1080 1000");

  template <typename L = ScrollView>
  engine::Ref<L> Make(const std::string& xml, engine::Ref<engine::Node> parent = {}) {
    auto layout = engine::Layout::Parse(xml, "test_list.xml");
    EXPECT_TRUE(layout) << layout.message();
    if (!layout) return {};
    auto node = (*layout)->Instantiate(parent ? parent : canvas);
    EXPECT_TRUE(node) << node.message();
    if (!node) return {};
    return (*node)->GetComponent<L>();
  }

  /// A vertical list of `count` cells of 1080 x `height`, laid out and shown.
  engine::Ref<ScrollView> VerticalList(int count, float height = 200, std::string_view attributes = "");

  static void Fill(ScrollView& list, int count, glm::vec2 size, std::string_view templateName = "Cell");
  /// The data indexes of the shown items, head to tail.
  static std::vector<int> Shown(ScrollView& list);
  /// The items under the list's pool and content, made so far.
  static int ItemsMade(ScrollView& list);
  static float Y(ScrollView& list) { return list.ContentPosition().y; }
  /// Moves the content by code, as a finger or a fling would, and runs a frame.
  static void ScrollTo(ScrollView& list, float y) {
    list.SetContentAnchoredPosition({list.ContentPosition().x, y});
    Step();
  }
};

}  // namespace Tessary::UI
