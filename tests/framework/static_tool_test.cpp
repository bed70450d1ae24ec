/*
 * Checks the helpers for texts, enumerations, nodes, drawing order and lists, mostly by plain
 * calls with exact results. Tests that make nodes use a fixture that clears scenes, frames,
 * routines and kept objects afterwards. Much of the checking is done at the edges, with malformed
 * patterns, unknown names, empty references and positions past the end, where a helper answers
 * with a neutral value or leaves its input alone.
 */
#include "framework/extensions/static_tool.h"

#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/extensions/base_extensions.h"
#include "support/test_fonts.h"

namespace Game {
// The values start above 0 and leave a gap, so a value cannot be mistaken for a place in the
// table, and Fruit{} equals no entry.
enum class Fruit { Apple = 1, Pear = 4 };
}  // namespace Game

// Has to stand before the first use of the table for Fruit, as a specialisation must be declared
// before it is needed. ForeachEnum visits the entries in the order given here.
template <>
struct CFrameWork::EnumTable<Game::Fruit> {
  static constexpr std::array kEntries = {std::pair{Game::Fruit::Apple, std::string_view("Apple")},
                                          std::pair{Game::Fruit::Pear, std::string_view("Pear")}};
};

namespace CFrameWork {
namespace {

using engine::Node;

class SceneTest : public testing::Test {
 protected:
  void TearDown() override {
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
  }
};

// A stand-alone participant in the drawing order: authored is the value to sort by and never
// changes, while order takes the number that renumbering hands out.
struct Part : engine::Component, IRenderOrder {
  explicit Part(int authored) : authored(authored) {}
  int sortingOrder() const override { return order; }
  void sortingOrder(int value) override { order = value; }
  int originalValue() const override { return authored; }
  int authored;
  int order = 0;
};

TEST(StaticTool, PatternsAndTexts) {
  EXPECT_TRUE(StaticTool::IsStringInclude("abcabc", "bc"));
  EXPECT_TRUE(StaticTool::IsStringInclude("a1b", "[0-9]"));
  // A pattern that cannot be compiled counts as no match.
  EXPECT_FALSE(StaticTool::IsStringInclude("abc", "(unclosed"));
  // As a regular expression a* would match an empty text, yet an empty text gives false here, and
  // so does an empty pattern.
  EXPECT_FALSE(StaticTool::RegexMatchTest("", "a*"));
  EXPECT_FALSE(StaticTool::RegexMatchTest("abc", ""));
  // Only the first match is returned, so the later 7 is left out.
  EXPECT_EQ(StaticTool::RegexCatchTest("id: 42, 7", "[0-9]+"), "42");
  EXPECT_EQ(StaticTool::RegexCatchTest("none", "[0-9]+"), "");
  // A boolean is written with a capital, True. In the line below, d2 pads the number to two
  // digits, so 3 becomes 03.
  EXPECT_EQ(StaticTool::StrAppend("a", 1, true, 2.5f), "a1True2.5");
  EXPECT_EQ(StaticTool::StrAppendFormat("{0}/{1:d2}", "p", 3), "p/03");
  EXPECT_EQ(StaticTool::StringToColor("#FF0000"), engine::Color::Hex(0xFF0000));
  EXPECT_EQ(StaticTool::StringToColor("not a colour"), engine::Color::kBlack);
  // Only the last extension goes, and either kind of slash ends the directory part.
  EXPECT_EQ(StaticTool::GetFileNameWithoutExtension("pics/cat.v2.png"), "cat.v2");
  EXPECT_EQ(StaticTool::GetFileNameWithoutExtension("C:\\a\\b"), "b");
  // Neither function clamps: 15 is 1.5 times the range 0 to 10, so 100 + 1.5 x 100 = 250, and
  // likewise 2 + 1.5 x 2 = 5.
  EXPECT_FLOAT_EQ(StaticTool::Remap(0, 10, 100, 200, 15), 250);
  EXPECT_FLOAT_EQ(StaticTool::FloatLerp(2, 4, 1.5f), 5);
  EXPECT_TRUE(StaticTool::IsSameDay(*YTime::DateTime::FromParts(2024, 3, 5, 0, 1),
                                    *YTime::DateTime::FromParts(2024, 3, 5, 23, 59)));
  // Month and day agree and only the year differs, so the whole date has to be compared.
  EXPECT_FALSE(StaticTool::IsSameDay(*YTime::DateTime::FromParts(2024, 3, 5), *YTime::DateTime::FromParts(2023, 3, 5)));
}

TEST(StaticTool, TheWidthOfATextIsTheSumOfItsAdvances) {
  const auto font = engine::TestFont();
  ASSERT_TRUE(font);
  const std::string name(engine::kDefaultFontSet);
  const float a = StaticTool::GetStringHorizontal("a", name, 40);
  const float w = StaticTool::GetStringHorizontal("W", name, 40);
  EXPECT_GT(a, 0);
  EXPECT_NE(a, w);
  // Exact equality, so no kerning between neighbouring letters may enter the sum.
  EXPECT_FLOAT_EQ(StaticTool::GetStringHorizontal("aWa", name, 40), 2 * a + w);
  // Twice the letters at twice the size: 2 x 2 = 4.
  EXPECT_FLOAT_EQ(StaticTool::GetStringHorizontal("aa", name, 80), 4 * a) << "advances scale with the size";
  EXPECT_EQ(StaticTool::GetStringHorizontal("", name, 40), 0);
  EXPECT_EQ(StaticTool::GetStringHorizontal("aa", "no such font", 40), 0);
}

TEST(StaticTool, EnumerationsThroughTheirTable) {
  std::vector<Game::Fruit> seen;
  StaticTool::ForeachEnum<Game::Fruit>([&](Game::Fruit fruit) { seen.push_back(fruit); });
  EXPECT_EQ(seen, (std::vector{Game::Fruit::Apple, Game::Fruit::Pear}));
  EXPECT_EQ(StaticTool::GetEnumCount<Game::Fruit>(), 2);
  EXPECT_EQ(StaticTool::StrToEnum<Game::Fruit>("Pear"), Game::Fruit::Pear);
  // Digits are read as the value, not as a place in the table: 4 is Pear's value. A name that is
  // not listed gives the zero value, which callers have to tell from a real entry themselves.
  EXPECT_EQ(StaticTool::StrToEnum<Game::Fruit>("4"), Game::Fruit::Pear);
  EXPECT_EQ(StaticTool::StrToEnum<Game::Fruit>("Plum"), Game::Fruit{});
}

TEST_F(SceneTest, FindsAddsAndReparentsNodes) {
  auto root = Node::Create("root");
  auto box = Node::Create("box", root);
  auto deep = Node::Create("deep", Node::Create("inner", box));
  // A bare name is found at any depth below the root, while a path names every step on the way.
  EXPECT_EQ(StaticTool::FindDeepChild(root, "deep"), deep);
  EXPECT_EQ(StaticTool::FindDeepChild(root, "box/inner/deep"), deep);
  EXPECT_FALSE(StaticTool::FindDeepChild(root, ""));
  EXPECT_FALSE(StaticTool::FindDeepChild({}, "deep"));

  // Set before loose is attached, because attaching passes the target's layer on. The leaf is
  // there to show that the layer reaches below the attached node, and the odd position and scale
  // are there to be reset.
  root->SetLayer(5);
  auto loose = Node::Create("loose");
  Node::Create("leaf", loose);
  loose->SetLocalPosition({3, 4, 0});
  loose->SetLocalScale({2, 2, 2});
  StaticTool::AddChildToTarget(root, loose, true, true);
  EXPECT_EQ(loose->Parent(), root);
  EXPECT_EQ(loose->LocalPosition(), glm::vec3(0));
  EXPECT_EQ(loose->LocalScale(), glm::vec3(1));
  EXPECT_EQ(loose->ChildAt(0).Layer(), 5);

  // Defined for this test only; Layers::Reset below takes it back, as TearDown does not touch the
  // layers.
  ASSERT_TRUE(engine::Layers::Define(9, "Sticker"));
  StaticTool::SetLayer(loose, "Sticker");
  EXPECT_EQ(loose->Layer(), 9);
  EXPECT_EQ(loose->ChildAt(0).Layer(), 9);
  StaticTool::SetLayer(loose, "");
  StaticTool::SetLayer(loose, "no such layer");
  EXPECT_EQ(loose->ChildAt(0).Layer(), 9) << "an empty or unknown name changes nothing";
  engine::Layers::Reset();

  auto first = StaticTool::GetOrAddComponent<engine::Canvas>(box);
  EXPECT_EQ(StaticTool::GetOrAddComponent<engine::Canvas>(box), first);
  // Only box, two levels above deep, has a canvas, so the climb must pass the inner node and
  // collect that one.
  std::vector<engine::Ref<engine::Canvas>> above;
  StaticTool::GetAllComponentsInParent(deep, above);
  EXPECT_EQ(above, (std::vector{first}));
}

TEST_F(SceneTest, RenumbersAWindowsDrawingOrder) {
  auto window = Node::Create("window");
  auto panel = window->AddComponent<engine::Canvas>();
  // The parts are made in the order 9, -3, 2, so the numbers 301 to 303 can only come from sorting
  // by the authored value. The panel takes the base number 300.
  auto late = Node::Create("late", window)->AddComponent<Part>(9);
  auto early = Node::Create("early", window)->AddComponent<Part>(-3);
  auto hidden = Node::Create("hidden", window);
  auto middle = hidden->AddComponent<Part>(2);
  // An inactive part is numbered along with the others, so it has its place when it is shown
  // later.
  hidden->SetActive(false);
  StaticTool::ReCalcRenderOrder(window, panel, 300);
  EXPECT_EQ(panel->SortingOrder(), 300);
  EXPECT_EQ(early->order, 301);
  EXPECT_EQ(middle->order, 302);
  EXPECT_EQ(late->order, 303);
  std::vector<IRenderOrder*> sorted;
  // With these flags the hidden part is left out, so two of the three remain, the lowest number
  // first.
  StaticTool::GetRenderOrderObj(window, false, true, sorted);
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0]->sortingOrder(), 301);
}

TEST_F(SceneTest, StretchesOverTheParent) {
  auto parent = Node::Create("parent");
  parent->SetSizeDelta({400, 300});
  auto child = Node::Create("child", parent);
  child->SetSizeDelta({10, 10});
  child->SetAnchoredPosition({7, 7});
  StaticTool::FillInCanvas(child);
  EXPECT_EQ(child->Size(), glm::vec2(400, 300));
  EXPECT_EQ(child->AnchoredPosition(), glm::vec2(0));
  // 24 comes off each side, so the width is 400 - 2 x 24 = 352. The right offset is negative
  // because it counts rightwards from the parent's right edge.
  StaticTool::FullCanvasAndSetLeftRight(child, 24);
  EXPECT_EQ(child->Size().x, 400 - 48);
  EXPECT_EQ(child->OffsetMin().x, 24);
  EXPECT_EQ(child->OffsetMax().x, -24);
}

TEST_F(SceneTest, ExtensionsOnNodesAreSafeWithoutOne) {
  auto node = Node::Create("node");
  BaseExtensions::ChangeLocalPositionX(node, 5);
  BaseExtensions::ChangeLocalPositionY(node, 6);
  BaseExtensions::ChangeScaleY(node, 3);
  EXPECT_EQ(node->LocalPosition(), glm::vec3(5, 6, 0));
  EXPECT_EQ(node->LocalScale(), glm::vec3(1, 3, 1));
  BaseExtensions::ChangePositionZ(node, 2);
  EXPECT_EQ(node->WorldPosition().z, 2);
  // An empty reference is accepted: the change does nothing and the alpha reads as 0.
  BaseExtensions::ChangeAnchorPositionY({}, 1);
  EXPECT_EQ(BaseExtensions::GetAlpha({}), 0);

  auto parent = Node::Create("parent");
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalPosition({10, 0, 0});
  // The parent is turned by 90 degrees so that the two meanings of identity differ. The node's
  // right still points along world x afterwards, so its rotation is reset in the world; a local
  // reset would make it point along y.
  BaseExtensions::SetParentIdentity(node, parent);
  EXPECT_EQ(node->Parent(), parent);
  EXPECT_NEAR(node->WorldPosition().x, 10, 1e-4);
  const glm::vec3 right = node->TransformPoint({1, 0, 0}) - node->WorldPosition();
  EXPECT_NEAR(right.x, 1, 1e-4);
  EXPECT_NEAR(right.y, 0, 1e-4);
}

TEST(BaseExtensions, ListsAndSeededShuffles) {
  const std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The third argument is an end position and not a count: from 2 to 1 there is nothing, where a
  // count of 1 would give one element. An end of 20 is cut to the length of the list.
  EXPECT_EQ(BaseExtensions::SubList(list, 8, 20), (std::vector<int>{8, 9}));
  EXPECT_EQ(BaseExtensions::SubList(list, 2, 1), std::vector<int>{});
  std::vector<int> swapped = list;
  BaseExtensions::ListSwap(swapped, 0, 9);
  // Position 10 is one past the end, so this swap is skipped and the first one stands.
  BaseExtensions::ListSwap(swapped, 0, 10);
  EXPECT_EQ(swapped.front(), 9);
  EXPECT_EQ(swapped.back(), 0);

  std::vector<int> a = list, b = list, c = list;
  // Equal seeds must agree and different ones part, and the permutation check below shows that no
  // element is lost or doubled.
  BaseExtensions::DisruptList(a, 42);
  BaseExtensions::DisruptList(b, 42);
  BaseExtensions::DisruptList(c, 43);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, list);
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), list.begin()));
  // Fixed by the standard generator and our own draw, so every device and build agrees.
  EXPECT_EQ(a, (std::vector<int>{1, 3, 9, 7, 6, 0, 8, 4, 5, 2}));
  // This variant keeps the last element in place. Fifty seeds are tried because a plain shuffle of
  // ten would leave the 9 last about once in ten and could pass a single try by luck.
  for (int seed = 0; seed < 50; ++seed) {
    std::vector<int> kept = list;
    BaseExtensions::DisruptList_Special(kept, seed);
    EXPECT_EQ(kept.back(), 9);
    EXPECT_TRUE(std::is_permutation(kept.begin(), kept.end(), list.begin()));
  }
  std::vector<int> empty;
  // An empty list has no last element to keep; returning normally is the whole check.
  BaseExtensions::DisruptList_Special(empty, 1);
}

}  // namespace
}  // namespace CFrameWork
