/*
 * Checks nodes without a window: hook order, deferred destruction, rectangle layout, reparenting,
 * cloning and lookups. Probe components append their tag and the hook's name to one shared list,
 * so a single vector comparison covers both which hooks ran and in what order. Start, update and
 * queued destruction happen when a test calls Frame::Run, so a test changes the tree, runs a frame
 * and then compares. Scenes, frames, routines and kept objects are global state, which the fixture
 * clears after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Shared by all probes. Tests also clear it halfway, so that the next comparison covers just the
// events that follow.
std::vector<std::string> calls;

class Probe : public Component {
 public:
  std::string tag = "p";
  Ref<Node> target;
  void Bind(Fields& fields) override { fields("tag", tag).Optional("target", target); }
  void Awake() override { calls.push_back(tag + ".create"); }
  void OnEnable() override { calls.push_back(tag + ".enable"); }
  void Start() override { calls.push_back(tag + ".start"); }
  void Update() override { calls.push_back(tag + ".update"); }
  void OnDisable() override { calls.push_back(tag + ".disable"); }
  void OnDestroy() override { calls.push_back(tag + ".destroy"); }
};
ENGINE_COMPONENT(Probe);

/// Destroys its own node from inside its update, as windows do from their own callbacks.
class SelfDestroyer : public Component {
 public:
  void Update() override { Destroy(NodeRef()); }
};

class NodeTest : public testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    Time::SetFixedStep(1.0 / 60);
  }
  // Runs even after a failed check, so nodes and routines left by one test do not tick in the next
  // one's frames.
  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
  }
};

bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(NodeTest, HooksRunInOrderAndWaitForActivity) {
  Ref<Node> parent = Node::Create("parent");
  parent->SetActive(false);
  Ref<Node> child = Node::Create("child", parent);
  Ref<Probe> probe = child->AddComponent<Probe>();
  EXPECT_TRUE(calls.empty()) << "creation waits until the node is active";
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.create", "p.enable"}));
  // Start waits for the first frame and runs once before the first update, so two frames add one
  // start and two updates.
  Frame::Run(0);
  Frame::Run(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.create", "p.enable", "p.start", "p.update", "p.update"}));
  calls.clear();
  // Switching off the parent silences the child through the hierarchy. The child's own flag stays
  // true, which is why ActiveSelf and ActiveInHierarchy differ below.
  parent->SetActive(false);
  Frame::Run(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.disable"}));
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  calls.clear();
  // Destroy only queues the node: the child reference still holds until the frame has run. No
  // second disable is logged, as the probe was already disabled with its parent.
  Destroy(parent);
  EXPECT_TRUE(child);
  Frame::Run(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.destroy"}));
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
}

TEST_F(NodeTest, ANodeDestroyedFromItsOwnUpdateGoesAtTheEndOfTheFrame) {
  Ref<Node> node = Node::Create("doomed");
  node->AddComponent<SelfDestroyer>();
  // The probe sits on the same node, so its last entry shows that destroying the node from a
  // sibling component's update still runs the destroy hook.
  node->AddComponent<Probe>();
  Frame::Run(0);
  EXPECT_FALSE(node);
  EXPECT_EQ(calls.back(), "p.destroy");
  EXPECT_EQ(Frame::LiveCount(), 0u);
}

TEST_F(NodeTest, AnchorsPivotAndSizeGiveRectanglesAndWorldCorners) {
  Ref<Node> canvas = Node::Create("canvas");
  canvas->SetSizeDelta({1080, 1920});
  Ref<Node> bar = Node::Create("bar", canvas);
  bar->SetAnchors({0, 1}, {1, 1});  // Stretched along the top edge.
  bar->SetPivot({0.5f, 1});
  // Across the stretched axis the size is a difference from the anchor span: 1080 - 40 = 1040.
  // Vertically both anchors meet, so 200 is the height itself.
  bar->SetSizeDelta({-40, 200});
  bar->SetAnchoredPosition({0, -20});
  EXPECT_EQ(bar->Size(), glm::vec2(1040, 200));
  // The canvas is centred on the origin, so its top is at 960. The bar's top pivot hangs 20 below,
  // at 940, and its bottom is at 740; half of 1040 gives x from -520 to 520.
  const auto corners = bar->WorldCorners();
  EXPECT_TRUE(Near(corners[0], {-520, 740, 0}));  // bottom-left
  EXPECT_TRUE(Near(corners[2], {520, 940, 0}));   // top-right
  EXPECT_EQ(bar->OffsetMin(), glm::vec2(20, -220));
  EXPECT_EQ(bar->OffsetMax(), glm::vec2(-20, -20));

  // Sets the final width whatever the anchors are. The centred pivot then puts the right edge at
  // 150, which the canvas scale of 2 turns into 300, and the top goes from 940 to 1880.
  bar->SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(bar->Size().x, 300);
  canvas->SetLocalScale({2, 2, 5});
  EXPECT_TRUE(Near(bar->WorldCorners()[2], {300, 1880, 0})) << "scale z changes nothing in the plane";
  EXPECT_FLOAT_EQ(canvas->LocalScale().z, 5);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPositionUnlessAskedNot) {
  Ref<Node> a = Node::Create("a");
  a->SetLocalPosition({100, 50, 0});
  Ref<Node> b = Node::Create("b");
  b->SetLocalPosition({-10, 0, 0});
  b->SetLocalScale({2, 2, 1});
  Ref<Node> item = Node::Create("item", a);
  item->SetLocalPosition({10, 10, 0});
  // The world position is 100 + 10 and 50 + 10, so (110, 60). Under b that becomes (110 + 10) / 2
  // = 60 and 60 / 2 = 30.
  item->SetParent(b);
  EXPECT_TRUE(Near(item->WorldPosition(), {110, 60, 0}));
  EXPECT_TRUE(Near(item->LocalPosition(), {60, 30, 0}));
  // With false the local position is kept instead, so the item moves in the world.
  item->SetParent(a, false);
  EXPECT_TRUE(Near(item->LocalPosition(), {60, 30, 0}));
  EXPECT_EQ(item->SiblingIndex(), 0);
  Ref<Node> second = Node::Create("second", a);
  item->SetAsLastSibling();
  EXPECT_EQ(item->SiblingIndex(), 1);
  EXPECT_EQ(second->SiblingIndex(), 0);
  a->SetParent(item);  // A cycle: refused.
  EXPECT_FALSE(a->ParentPtr());
}

TEST_F(NodeTest, ClonesRemapInnerReferencesAndKeepOuterOnes) {
  Ref<Node> outside = Node::Create("outside");
  Ref<Node> root = Node::Create("item");
  Ref<Node> icon = Node::Create("icon", root);
  Ref<Probe> probe = root->AddComponent<Probe>();
  probe->tag = "orig";
  probe->target = icon;
  Ref<Probe> outer = icon->AddComponent<Probe>();
  outer->tag = "icon";
  outer->target = outside;
  // Drops the hooks of the originals, which ran inside AddComponent while the tags were still "p".
  calls.clear();

  Ref<Node> copy = root->Clone(outside);
  EXPECT_EQ(copy->Name(), "item(Clone)");
  auto copied = copy->GetComponent<Probe>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->tag, "orig");
  // The target lay inside the cloned tree, so it must point to the copy's own icon; the icon's
  // target lay outside it and stays as it was.
  EXPECT_TRUE(copied->target == copy->FindChild("icon"));
  EXPECT_FALSE(copied->target == icon);
  EXPECT_TRUE(copy->FindChild("icon")->GetComponent<Probe>()->target == outside);
  EXPECT_EQ(calls, (std::vector<std::string>{"orig.create", "orig.enable", "icon.create", "icon.enable"}))
      << "fields are copied before the hooks run";
  EXPECT_NE(copy->InstanceId(), root->InstanceId());
}

TEST_F(NodeTest, FindsByNamePathAndComponentInHierarchyOrder) {
  Ref<Node> root = Node::Create("UI Root");
  Ref<Node> panel = Node::Create("panel", root);
  // Made before the shallow one and under an earlier sibling, so a plain depth-first search would
  // meet this one first.
  Ref<Node> deep = Node::Create("target", Node::Create("inner", panel));
  Ref<Node> shallow = Node::Create("target", root);
  EXPECT_TRUE(root->FindDescendant("target") == shallow) << "direct children first";
  EXPECT_TRUE(Scenes::Find("UI Root/panel/inner/target") == deep);
  // Scenes::Find skips inactive branches: the path now fails, and the bare name gives the shallow
  // node.
  panel->SetActive(false);
  EXPECT_FALSE(Scenes::Find("UI Root/panel"));
  EXPECT_TRUE(Scenes::Find("target") == shallow);
  deep->AddComponent<Probe>()->tag = "hidden";
  EXPECT_FALSE(root->GetComponentInChildren<Probe>());
  // Passing true includes components on inactive nodes.
  EXPECT_TRUE(root->GetComponentInChildren<Probe>(true));
}

}  // namespace
}  // namespace engine
