/*
 * Tests the looping carousels and the pool that recycles their items. A carousel lays its entries
 * on a loop, measures position as a fraction of the loop's length, and takes items from the pool
 * for the entries in view, returning them as they leave. The pool files items by parent and
 * template name and hands out the last one returned first. The pro variant works on a fixed list
 * of nodes and adds gliding to an index, which is checked by its target as well as by the index it
 * reports.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui_fixture.h"
#include "ui/widgets/carousel/circle_scroll_tool.h"
#include "ui/widgets/carousel/circle_scroll_tool_item.h"
#include "ui/widgets/carousel/circle_scroll_tool_pro.h"
#include "ui/widgets/carousel/special_obj_pool.h"

namespace Tessary::UI {
namespace {

/// A carousel item that keeps what it was last given.
class TagItem final : public CircleScrollToolAbstractItem {
 public:
  // The cast throws unless the entry holds exactly a std::string, so a string literal put into the
  // data would not do.
  void Refresh(const std::any& data) override { shown = std::any_cast<std::string>(data); }
  std::string shown;
};
ENGINE_COMPONENT(TagItem);

class CarouselTest : public engine::UiTest {
 protected:
  engine::Ref<engine::Node> Template(const char* name, bool pooled) {
    engine::Ref<engine::Node> holder = engine::Node::Create("templates", canvas);
    // The inactive holder keeps the template itself out of sight, while copies made under an
    // active parent show.
    holder->SetActive(false);
    engine::Ref<engine::Node> node = engine::Node::Create(name, holder);
    node->SetSizeDelta({200, 100});
    if (pooled) node->AddComponent<SpecialObjectItem>();
    return node;
  }
};

TEST_F(CarouselTest, ThePoolFilesItemsByParentAndTemplateAndHandsBackTheLastReturned) {
  // The pool is a singleton shared between tests; its entries are kept apart by parent, and each
  // test creates its own.
  SpecialObjPool& pool = *SpecialObjPool::Instance();
  engine::Ref<engine::Node> parent = engine::Node::Create("list", canvas);
  engine::Ref<engine::Node> cell = Template("Cell", true);
  engine::Ref<ISpecialObjPoolItem> a = pool.GetItem(parent, cell);
  engine::Ref<ISpecialObjPoolItem> b = pool.GetItem(parent, cell);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->GetNode().Name(), "Cell(Clone)");
  EXPECT_TRUE(a->GetNode().ActiveSelf());
  pool.PushBack(a);
  // Items can be returned by their node as well as by the item itself.
  pool.PushBack(b->NodeRef());
  EXPECT_FALSE(b->GetNode().ActiveSelf());
  EXPECT_EQ(pool.Waiting(*parent, "Cell"), 2u) << "filed under the template's name";
  // b went back last, so it is the first to come out again.
  EXPECT_EQ(pool.GetItem(parent, cell), b);
  EXPECT_FALSE(pool.GetItem({}, cell));
  EXPECT_FALSE(pool.GetItem(parent, Template("Plain", false))) << "no pooled-item component, no item";

  engine::Ref<engine::Node> other = engine::Node::Create("other", canvas);
  engine::Ref<ISpecialObjPoolItem> orphan = pool.GetItem(other, cell);
  // The pool files by the parent an item has when it returns, so a detached item has no place to
  // go.
  orphan->GetNode().SetParent({});
  pool.PushBack(orphan);
  EXPECT_EQ(pool.Waiting(*other, "Cell"), 0u) << "an item without a parent is not filed";
}

TEST_F(CarouselTest, ACarouselShowsOnlyTheEntriesInViewAndKeepsFractionsFinite) {
  engine::Ref<engine::Node> holder = engine::Node::Create("templates", canvas);
  holder->SetActive(false);
  engine::Ref<engine::Node> cell = engine::Node::Create("Tag", holder);
  cell->SetSizeDelta({200, 100});
  cell->AddComponent<TagItem>();
  engine::Ref<engine::Node> node = engine::Node::Create("carousel", canvas);
  node->SetSizeDelta({600, 100});
  engine::Ref<CircleScrollTool> carousel = node->AddComponent<CircleScrollTool>();
  carousel->m_template = cell;
  carousel->Init();
  carousel->SetData({}, 20);
  // An empty carousel gets a length of 1 rather than 0, so that turning distances into fractions
  // never divides by zero.
  EXPECT_FLOAT_EQ(carousel->LoopLength(), 1);

  std::vector<std::any> tags;
  for (int i = 0; i < 10; ++i) tags.emplace_back("tag" + std::to_string(i));
  carousel->SetData(tags, 20);
  // Ten entries of 200 wide plus a gap of 20: 10 * 220 = 2200.
  EXPECT_FLOAT_EQ(carousel->LoopLength(), 2200);
  carousel->SetIndexAtFirst(-1, false);
  const float first = carousel->CurrentAmount();
  carousel->SetIndexAtFirst(10, false);
  EXPECT_FLOAT_EQ(carousel->CurrentAmount(), first) << "an index outside the list counts as 0";
  int shown = 0;
  for (const CircleScrollToolData& entry : carousel->GetData()) {
    // Entries out of view hold no item; those in view must show their own data, even after items
    // have changed hands.
    if (!entry.m_item) continue;
    ++shown;
    EXPECT_EQ(static_cast<TagItem*>(entry.m_item.Get())->shown, std::any_cast<std::string>(entry.m_data));
  }
  EXPECT_GE(shown, 2);
  EXPECT_LE(shown, 4) << "only what overlaps 600 units of a 2200 loop";
  // The number of copies made so far. Later moves may need one more when an extra entry touches
  // the view, but otherwise reuse these.
  const size_t made = node->ChildCount();
  carousel->SetData(tags, 20);
  carousel->SetAmount(0.37f);
  carousel->SetAmount(0.81f);
  EXPECT_LE(node->ChildCount(), made + 1) << "items go back to the pool and come out again";
}

TEST_F(CarouselTest, ATemplateThatIsNoCarouselItemLeavesItsEntriesEmptyAndMakesOneCopyAtMost) {
  engine::Ref<engine::Node> node = engine::Node::Create("carousel", canvas);
  node->SetSizeDelta({600, 100});
  engine::Ref<CircleScrollTool> carousel = node->AddComponent<CircleScrollTool>();
  // The template has the pool's component but not the carousel's, so the pool does hand out a
  // copy, which the carousel then cannot use as an item.
  carousel->m_template = Template("Plain", true);
  carousel->Init();
  carousel->SetData({std::string("a"), std::string("b")}, 20);
  for (float amount : {0.1f, 0.2f, 0.3f}) carousel->SetAmount(amount);
  for (const CircleScrollToolData& entry : carousel->GetData()) EXPECT_FALSE(entry.m_item);
  ASSERT_EQ(node->ChildCount(), 1u) << "the one copy is taken back at every refresh";
  EXPECT_FALSE(node->Child(0)->ActiveSelf()) << "and waits hidden in the pool";
}

TEST_F(CarouselTest, TouchingEdgesOverlap) {
  EXPECT_TRUE(CornersOverlap(CornersOf({100, 100}), [] {
    Corners item = CornersOf({100, 100});
    // Shifted by exactly its own width, so the two rectangles share one edge and no area; that
    // still counts as overlapping.
    for (glm::vec2& corner : item) corner.x += 100;
    return item;
  }()));
}

TEST_F(CarouselTest, TheProCarouselGlidesTheShortWayOrAlwaysLeft) {
  engine::Ref<engine::Node> node = engine::Node::Create("pro", canvas);
  node->SetSizeDelta({600, 100});
  engine::Ref<CircleScrollToolPro> pro = node->AddComponent<CircleScrollToolPro>();
  for (int i = 0; i < 5; ++i) {
    engine::Ref<engine::Node> item = engine::Node::Create("item" + std::to_string(i), node);
    item->SetSizeDelta({180, 100});
    pro->m_rectList.push_back(item);
  }
  int reached = -1;
  pro->m_scrollToItemAct.Set(pro.Get(), [&reached](int index) { reached = index; });
  // With a gap of 20 the loop is 5 * (180 + 20) = 1000 long, which gives an item the fraction 0.18
  // and a step from one to the next 0.2.
  pro->Init(20);
  pro->SetAmount(-0.25f);
  // Amounts wrap into one turn of the loop: -0.25 + 1 = 0.75.
  EXPECT_FLOAT_EQ(pro->CurrentAmount(), 0.75f);

  // Entry fractions are 0.18 * 0.5 + 0.2 * (i - 1): entry 2 sits in the middle at amount 0.21.
  const float middle2 = pro->GetMiddleAmountByIndex(2);
  EXPECT_NEAR(middle2, 0.21f, 1e-5);
  // An index outside the list gives 0 instead of failing.
  EXPECT_EQ(pro->GetMiddleAmountByIndex(9), 0);
  pro->SetAmount(0.1f);
  const float middle4 = pro->GetMiddleAmountByIndex(4);  // 0.5 - 0.69 = -0.19
  pro->MoveToIndex(4, false, false);
  // The target is left unwrapped, below 0, so the glide runs straight on from 0.1 instead of
  // crossing most of the loop to 0.81.
  EXPECT_NEAR(pro->GlideTarget(), middle4, 1e-5) << "0.29 away: the short way";
  Step(40);
  EXPECT_EQ(reached, 4);
  EXPECT_EQ(pro->CurrentIndex(), 4);

  // Each glide starts again from 0.1, so the direction chosen depends on the target alone and not
  // on where the last one ended.
  pro->SetAmount(0.1f);
  pro->MoveToIndex(0, false, false);  // Middle 0.91: 0.81 away, so the other way round, to -0.09.
  EXPECT_NEAR(pro->GlideTarget(), pro->GetMiddleAmountByIndex(0) - 1, 1e-5);
  pro->SetAmount(0.1f);
  pro->MoveToIndex(1, false, true);  // Middle 0.71, leftward only: -0.29.
  EXPECT_NEAR(pro->GlideTarget(), pro->GetMiddleAmountByIndex(1) - 1, 1e-5);
  // The second argument skips the glide: the carousel is there when the call returns, and the
  // index is reported without a step.
  pro->MoveToIndex(3, true, false);
  EXPECT_FALSE(pro->IsGliding());
  EXPECT_EQ(reached, 3);
}

TEST_F(CarouselTest, ThePlainItemShowsItsTextAndTheDemoShowsNothing) {
  // Both "#Tag" references point at the label's id: the carousel uses it as its template, and the
  // item uses it as the label that it writes to.
  auto layout = engine::Layout::Parse(R"(
    <Node name="carousel" class="CircleScrollTool TestExample0" size="600 100" template="#Tag">
      <Node name="templates" active="false">
        <Label id="Tag" class="CircleScrollToolItem" size="200 100" m_tex="#Tag"/>
      </Node>
    </Node>)",
                                      "carousel.xml");
  ASSERT_TRUE(layout) << layout.message();
  auto node = (*layout)->Instantiate(canvas);
  ASSERT_TRUE(node) << node.message();
  Step();
  engine::Ref<CircleScrollTool> carousel = (*node)->GetComponent<CircleScrollTool>();
  EXPECT_TRUE(carousel->GetData().empty()) << "the demo keeps its entries to itself";
  carousel->SetData({std::string("Flowers"), std::string("Animals"), std::string("Mandala")}, 20);
  carousel->SetIndexAtFirst(0, false);
  carousel->Refresh();
  ASSERT_TRUE(carousel->GetData()[0].m_item);
  // The text is read from the copy made for the first entry, which shows that the item's label
  // reference was carried over to the copy and does not still lead to the template.
  EXPECT_EQ(carousel->GetData()[0].m_item->GetNode().GetComponent<engine::Label>()->Text(), "Flowers");
}

}  // namespace
}  // namespace Tessary::UI
