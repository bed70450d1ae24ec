#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/layout.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/widgets/lists/list_fixture.h"
#include "ui/widgets/lists/reuse_loop_list.h"

namespace Tessary::UI {
namespace {

/// An entry of a vertical list shown with the "test/row" layout, or with `path`.
class RowEntry final : public ReuseLoopItemData {
 public:
  explicit RowEntry(float length, std::string path = "test/row")
      : ReuseLoopItemData(false, length), path_(std::move(path)) {}
  std::string GetResourcePathFromEnum() override { return path_; }

 private:
  std::string path_;
};

class RowItem final : public ReuseLoopListItem {
 public:
  void OnInit() override { ++made; }
  void OnRefresh(RefreshMode) override { ++refreshes; }
  static inline int made = 0;
  int refreshes = 0;
};
ENGINE_COMPONENT(RowItem);

/// A vertical list with a window of 500.
class ReuseLoopListTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RowItem::made = 0;
    engine::Layouts::SetFinder([this](std::string_view path) -> engine::Result<engine::Ref<engine::Layout>> {
      if (path != "test/row") return engine::Ref<engine::Layout>();
      if (!row_) {
        auto parsed = engine::Layout::Parse(R"(<Node name="Row" class="RowItem" size="1080 100"/>)", "row.xml");
        if (!parsed) return parsed;
        row_ = *parsed;
      }
      return row_;
    });
    engine::Ref<engine::Node> node = Box<HitArea>("list", {540, 960}, {1080, 500});
    rect = node->AddComponent<engine::ScrollRect>();
    content = engine::Node::Create("content", node);
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({1080, 0});
    rect->SetContent(content);
    rect->SetHorizontal(false);
    rect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    list = node->AddComponent<ReuseLoopList>();
    list->Initialization(rect, content, false, 500);
  }
  void TearDown() override {
    engine::Layouts::SetFinder({});
    ListTest::TearDown();
  }
  std::vector<float> Shown() const {
    std::vector<float> places;
    for (const auto& item : list->showItems()) places.push_back(item->Data()->AnchorPosition());
    return places;
  }
  /// Scrolls to `y` as a finger moving along (`along`) or across the list would.
  void ScrollTo(float y, bool along = true) {
    content->SetAnchoredPosition({0, y});
    rect->SetVelocity(along ? glm::vec2(0, 800) : glm::vec2(800, 10));
    rect->on_value_changed.Raise({0, 0});
  }

  engine::Ref<engine::ScrollRect> rect;
  engine::Ref<engine::Node> content;
  engine::Ref<ReuseLoopList> list;
  engine::Ref<engine::Layout> row_;
};

TEST_F(ReuseLoopListTest, EntriesStackDownTheAxisAndSpacesPushLaterOnesDown) {
  std::vector<std::shared_ptr<RowEntry>> entries{std::make_shared<RowEntry>(100), std::make_shared<RowEntry>(-200),
                                                 std::make_shared<RowEntry>(50)};
  list->AppendData(entries[0]);
  list->AppendSpace(40);
  list->AppendData(entries[1]);
  list->AppendData(entries[2]);
  list->AppendData(nullptr);
  EXPECT_FLOAT_EQ(entries[0]->AnchorPosition(), 0);
  EXPECT_FLOAT_EQ(entries[1]->AnchorPosition(), -140);
  EXPECT_FLOAT_EQ(entries[1]->Length(), 200) << "lengths are kept as sizes";
  EXPECT_FLOAT_EQ(entries[2]->AnchorPosition(), -340);
  EXPECT_FLOAT_EQ(list->GetCurrentHeight(), 390);
  EXPECT_FLOAT_EQ(content->Size().y, 390);
  EXPECT_EQ(list->GetCurrentData()->m_list.size(), 3u);
  entries[0]->SetAnchorPosition(25);
  EXPECT_FLOAT_EQ(entries[0]->AnchorPosition(), -25) << "a vertical entry never lies above the top";
}

TEST_F(ReuseLoopListTest, OnlyTheEntriesInTheWindowGetItemsAsTheListScrolls) {
  auto data = std::make_shared<ReuseLoopData>();
  float at = 0;
  for (float length : {100.f, 200.f, 300.f, 100.f, 300.f}) {
    auto entry = std::make_shared<RowEntry>(length);
    entry->SetAnchorPosition(at);
    at += length;
    data->m_list.push_back(entry);
  }
  data->m_contentHeight = at;
  list->SetData(data);
  EXPECT_EQ(Shown(), std::vector<float>({0, -100, -300})) << "the entry at -600 starts below the window";
  EXPECT_EQ(RowItem::made, 3);
  EXPECT_FLOAT_EQ(list->showItems()[1]->GetNode().AnchoredPosition().y, -100) << "placed at its entry";

  ScrollTo(400, false);
  EXPECT_EQ(Shown(), std::vector<float>({0, -100, -300})) << "a sideways fling refreshes nothing";
  ScrollTo(400);
  EXPECT_EQ(Shown(), std::vector<float>({-300, -600, -700}));
  EXPECT_EQ(RowItem::made, 3) << "the items of the rows that left came back for the new ones";
  ScrollTo(0);
  EXPECT_EQ(Shown(), std::vector<float>({-300, 0, -100})) << "the kept item first, then the new ones in order";

  LogCapture log;
  data->m_list.resize(2);
  EXPECT_FALSE(list->Refresh(ReuseLoopList::RefreshMode::Min));
  EXPECT_TRUE(log.Has("0>?2:2")) << "the window runs past the shortened data";
}

TEST_F(ReuseLoopListTest, AnEntryWithoutATemplateStopsTheRefresh) {
  LogCapture log;
  list->AppendData(std::make_shared<RowEntry>(100));
  list->AppendData(std::make_shared<RowEntry>(100, ""));
  list->AppendData(std::make_shared<RowEntry>(100));
  EXPECT_TRUE(list->Refresh(ReuseLoopList::RefreshMode::Max));
  EXPECT_EQ(list->showItems().size(), 1u) << "the entry before the bad one is shown";
  EXPECT_TRUE(log.Has("ReuseItem Path NUll!"));
  list->AppendData(std::make_shared<RowEntry>(100, "test/missing"));
  list->ClearData();
  EXPECT_FALSE(list->Refresh(ReuseLoopList::RefreshMode::Max));
  EXPECT_TRUE(log.Has("Refresh but m_data or m_data.list is null!"));
}

}  // namespace
}  // namespace Tessary::UI
