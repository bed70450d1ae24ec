/*
 * Drives the layout loader with XML text held in memory: a test registers texts with Add, and
 * Build finds one by path, has the fixture's finder parse it and instantiates the result as a node
 * tree. Small components defined here take the attributes through Bind, and some append to the
 * shared calls list in Awake, which shows the order of hooks and the values set by then. The
 * finder, style files and asset resolver outlive a single test, so the fixture sets or resets them
 * around each one. A text replaced under a path that was already parsed takes effect only after
 * parsed_ is cleared.
 */
#include "engine/scene/layout.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/button.h"

namespace engine {
namespace {

// Filled by the Awake hooks below in the order they run. SetUp empties it, and a test that builds
// several layouts clears it again before expecting it to be empty.
std::vector<std::string> calls;

// Star's value differs from its position in the list, so reading a name as its index would give 2
// instead of 5 and fail the shape checks.
enum class Shape { Round = 0, Square = 1, Star = 5 };
ENGINE_ENUM(Shape, {{"Round", Shape::Round}, {"Square", Shape::Square}, {"Star", Shape::Star}});

// Has one field for each plain kind of value a layout can write. It shares the names text and tint
// with Label2, which lets tests put both on one node and see which one an attribute reaches.
class Swatch : public Component {
 public:
  bool lit = false;
  int count = 0;
  float speed = 1;
  std::string text;
  glm::vec2 offset{0, 0};
  glm::vec4 box{0, 0, 0, 0};
  Color tint = Color::kWhite;
  Shape shape = Shape::Round;

  void Bind(Fields& fields) override {
    fields("lit", lit)("count", count)("speed", speed)("text", text)("offset", offset)("box", box)("tint", tint);
    fields("shape", shape);
  }
  // Records text along with the node's name, so an entry also proves that the field was set before
  // the hook ran.
  void Awake() override { calls.push_back("create " + GetNode().Name() + " " + text); }
};
ENGINE_COMPONENT(Swatch);

// Has no Awake, so creating one leaves no entry in calls.
class Label2 : public Component {
 public:
  std::string text;
  Color tint = Color::kWhite;
  void Bind(Fields& fields) override { fields("text", text)("tint", tint); }
};
ENGINE_COMPONENT(Label2);

/// Stands for a window: required, optional and listed references, checked when it is created.
class Panel : public Component {
 public:
  // Bound without Optional: with no attribute of this name, the node whose id is lb_title is used,
  // and a layout that has neither is refused.
  Ref<Label2> lb_title;
  Ref<Swatch> swatch;
  Ref<Node> img_icon;
  // Keeps the order in which the attribute lists the ids. The layouts here write items="" to ask
  // for an empty list.
  std::vector<Ref<Swatch>> items;
  void Bind(Fields& fields) override {
    fields("lb_title", lb_title).Optional("swatch", swatch).Optional("img_icon", img_icon)("items", items);
  }
  // Tests lb_title before reading its text, so a reference that was left unbound would show up as
  // "none" in the record rather than be dereferenced.
  void Awake() override {
    calls.push_back("panel title=" + (lb_title ? lb_title->text : std::string("none")) +
                    " items=" + std::to_string(items.size()) + " swatch=" + (swatch ? "yes" : "no"));
  }
};
ENGINE_COMPONENT(Panel);

// An Object that is not a component, so a reference to it is filled from an asset path through the
// resolver instead of from a node.
class Picture : public Object {};

class Frame2 : public Component {
 public:
  Ref<Picture> picture;
  // Holds plain Object references, so the elements accept whatever object the resolver returns,
  // while picture takes only a Picture.
  std::vector<Ref<Object>> pictures;
  void Bind(Fields& fields) override { fields.Optional("picture", picture)("pictures", pictures); }
};
ENGINE_COMPONENT(Frame2);

class LayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    // Answers in three ways: an empty reference for a path nobody added, the cached layout, or the
    // result of parsing. The empty reference is a success value, which keeps "no such layout"
    // apart from a parse error.
    Layouts::SetFinder([this](std::string_view path) -> Result<Ref<Layout>> {
      auto text = files_.find(std::string(path));
      if (text == files_.end()) return Ref<Layout>();
      // The reference itself is tested too, so an entry that has become empty is parsed again
      // rather than handed out.
      if (auto cached = parsed_.find(text->first); cached != parsed_.end() && cached->second) return cached->second;
      // The suffix is added only to the name used in messages; both maps are keyed by the bare
      // path, such as ui/a for ui/a.xml.
      Result<Ref<Layout>> layout = Layout::Parse(text->second, text->first + ".xml");
      // Only a successful parse is stored, so a faulty text is parsed again and reports its error
      // at each lookup.
      if (layout) parsed_[text->first] = *layout;
      return layout;
    });
    Layouts::SetStyleFiles({});
  }
  // The finder captures this fixture and a test's resolver may capture that test's locals, so both
  // are replaced before those objects go away. The scenes, frame state and routines are then
  // cleared so that nothing carries over into the next test.
  void TearDown() override {
    Layouts::SetFinder({});
    detail::SetAssetResolver({});
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
  }

  // Replaces an earlier text under the same path but leaves parsed_ alone, so a test that reuses a
  // path has to clear that map before building again.
  void Add(const std::string& path, std::string text) { files_[path] = std::move(text); }

  // Passes on an error from the lookup unchanged, so tests can compare the message whether
  // finding, parsing or instantiating failed.
  Result<Ref<Node>> Build(const std::string& path) {
    Result<Ref<Layout>> layout = Layouts::Find(path);
    if (!layout) return layout.error();
    return (*layout)->Instantiate();
  }

  std::map<std::string, std::string> files_;
  // Filled by the finder. Holding the references here makes repeated lookups of one path, such as
  // two includes of the same card, share one parsed layout.
  std::map<std::string, Ref<Layout>> parsed_;
};

// Covers short and full forms of the same attribute: scale and rotation with one number or three,
// colours with and without alpha, and an enumeration given by name or by number.
TEST_F(LayoutTest, NodeAttributesAndFieldsOfEveryKind) {
  Add("ui/a", R"(
    <Node name="root" size="400 300">
      <Swatch id="sw" anchor="top" pos="0 -64" size="100 40" lit="true" count="-3" speed="2.5" text="Hi there"
              offset="1 2" box="1 2 3 4" tint="#FF74A8" shape="Star" layer="5" tag="t" scale="2" rotation="30"/>
      <Swatch id="n" shape="1" tint="#33303A80" active="false"/>
      <Node id="fill" anchor="stretch" offsets="10 20 30 40"/>
      <Node id="free" anchor_min="0.25 0" anchor_max="0.75 1" pivot="0 0" scale="1 -1 3" rotation="0 90 0"/>
    </Node>)");
  Result<Ref<Node>> root = Build("ui/a");
  ASSERT_TRUE(root) << root.message();
  EXPECT_EQ((*root)->Name(), "root");
  EXPECT_EQ((*root)->SizeDelta(), glm::vec2(400, 300));

  Ref<Node> sw = (*root)->FindChild("sw");
  ASSERT_TRUE(sw);
  EXPECT_EQ(sw->AnchorMin(), glm::vec2(0.5f, 1));
  EXPECT_EQ(sw->Pivot(), glm::vec2(0.5f, 1)) << "an anchor preset moves the pivot to the same point";
  EXPECT_EQ(sw->AnchoredPosition(), glm::vec2(0, -64));
  EXPECT_EQ(sw->Layer(), 5);
  EXPECT_EQ(sw->Tag(), "t");
  // A single scale number applies to x and y and leaves z at 1, while a single rotation number
  // turns about z.
  EXPECT_EQ(sw->LocalScale(), glm::vec3(2, 2, 1));
  EXPECT_EQ(sw->LocalEulerAngles(), glm::vec3(0, 0, 30));
  EXPECT_EQ(sw->Size(), glm::vec2(100, 40));
  // The root is 300 high with its origin in the middle, so its top edge is at y = 150. The pivot
  // is on the node's own top edge, which gives 150 - 64 = 86.
  EXPECT_FLOAT_EQ(sw->LocalPosition().y, 150 - 64) << "the top edge sits 64 below the parent's";
  Ref<Swatch> swatch = sw->GetComponent<Swatch>();
  EXPECT_TRUE(swatch->lit);
  EXPECT_EQ(swatch->count, -3);
  EXPECT_FLOAT_EQ(swatch->speed, 2.5f);
  EXPECT_EQ(swatch->text, "Hi there");
  EXPECT_EQ(swatch->offset, glm::vec2(1, 2));
  EXPECT_EQ(swatch->box, glm::vec4(1, 2, 3, 4));
  EXPECT_EQ(swatch->tint, Color::Hex(0xFF74A8));
  EXPECT_EQ(swatch->shape, Shape::Star);

  Ref<Node> n = (*root)->FindChild("n");
  EXPECT_FALSE(n->ActiveSelf());
  // The layout writes shape="1", so the number is taken as the enumeration's value, here Square.
  EXPECT_EQ(n->GetComponent<Swatch>()->shape, Shape::Square);
  EXPECT_EQ(n->GetComponent<Swatch>()->tint, Color::Rgba8(0x33, 0x30, 0x3A, 0x80));

  Ref<Node> fill = (*root)->FindChild("fill");
  EXPECT_EQ(fill->OffsetMin(), glm::vec2(10, 20));
  // The four offsets are insets in the order left, bottom, right, top. The last two are measured
  // inwards from the upper right corner, so 30 and 40 become -30 and -40.
  EXPECT_EQ(fill->OffsetMax(), glm::vec2(-30, -40));
  // The stretched node fills its 400 by 300 parent less the insets: 400 - 10 - 30 = 360 and 300 -
  // 20 - 40 = 240.
  EXPECT_EQ(fill->Size(), glm::vec2(360, 240));

  Ref<Node> free = (*root)->FindChild("free");
  EXPECT_EQ(free->AnchorMin(), glm::vec2(0.25f, 0));
  EXPECT_EQ(free->AnchorMax(), glm::vec2(0.75f, 1));
  EXPECT_EQ(free->Pivot(), glm::vec2(0, 0));
  EXPECT_EQ(free->LocalScale(), glm::vec3(1, -1, 3));
  EXPECT_EQ(free->LocalEulerAngles(), glm::vec3(0, 90, 0));
}

TEST_F(LayoutTest, ReferencesBindByIdBeforeAnyHookRuns) {
  Add("ui/panel", R"(
    <Panel name="Win" class="Swatch" items="#b #a" text="from the class">
      <Label2 id="lb_title" text="Title"/>
      <Swatch id="a" text="A"/>
      <Swatch id="b" text="B"/>
    </Panel>)");
  Result<Ref<Node>> root = Build("ui/panel");
  ASSERT_TRUE(root) << root.message();
  // The root's hooks run first, yet every field of the subtree is already set.
  ASSERT_FALSE(calls.empty());
  // The swatch entry is "no" although the layout holds three Swatch components: implicit binding
  // goes by id, and no node has the id swatch. lb_title needs no attribute because a node carries
  // that id.
  EXPECT_EQ(calls.front(), "panel title=Title items=2 swatch=no");
  Ref<Panel> panel = (*root)->GetComponent<Panel>();
  // The attribute says "#b #a", so b comes first even though a stands earlier in the document.
  EXPECT_EQ(panel->items[0]->text, "B");
  EXPECT_EQ(panel->items[1]->text, "A");
  EXPECT_FALSE(panel->img_icon) << "an optional reference may be absent";
  EXPECT_EQ((*root)->GetComponent<Swatch>()->text, "from the class") << "class adds components that share attributes";
}

// Both components have a text field. The plain attribute goes to the one named by the tag, and a
// prefix with the class name reaches the other without touching the first.
TEST_F(LayoutTest, QualifiedAttributesPickOneComponent) {
  Add("ui/q", R"(<Swatch class="Label2" text="both go to the first" Label2.text="second" Label2.tint="red"/>)");
  Result<Ref<Node>> root = Build("ui/q");
  ASSERT_TRUE(root) << root.message();
  EXPECT_EQ((*root)->GetComponent<Swatch>()->text, "both go to the first");
  EXPECT_EQ((*root)->GetComponent<Label2>()->text, "second");
  EXPECT_EQ((*root)->GetComponent<Label2>()->tint, Color::Hex(0xFF0000));
  EXPECT_EQ((*root)->GetComponent<Swatch>()->tint, Color::kWhite);
}

// The id swatch occurs both in the card and in the file that includes it. Each file resolves its
// own, so the repeated id is not a clash, and every check below depends on which of the two was
// chosen.
TEST_F(LayoutTest, IncludesTakePerInstanceValuesAndKeepTheirIdsToThemselves) {
  Add("ui/parts/card", R"(
    <Panel name="Card" size="200 100" items="">
      <Label2 id="lb_title" text="Card title"/>
      <Swatch id="swatch" text="inner"/>
    </Panel>)");
  // The first include overrides attributes of the card's root, replacing its items="". The second
  // uses a set element to reach a node inside the card by its id.
  Add("ui/home", R"(
    <Node name="Home">
      <Swatch id="swatch" text="outer"/>
      <include path="ui/parts/card" id="card1" pos="0 100" items="#swatch"/>
      <include path="ui/parts/card" id="card2">
        <set id="lb_title" text="Second"/>
      </include>
    </Node>)");
  Result<Ref<Node>> root = Build("ui/home");
  ASSERT_TRUE(root) << root.message();
  Ref<Node> card1 = (*root)->FindChild("card1");
  Ref<Node> card2 = (*root)->FindChild("card2");
  ASSERT_TRUE(card1 && card2) << "an include's id names the instance";
  EXPECT_EQ(card1->AnchoredPosition(), glm::vec2(0, 100));
  // The include gives only a position, so the size written on the card's own root still holds.
  EXPECT_EQ(card1->SizeDelta(), glm::vec2(200, 100));
  Ref<Panel> first = card1->GetComponent<Panel>();
  ASSERT_EQ(first->items.size(), 1u);
  EXPECT_EQ(first->items[0]->text, "outer") << "an override's #id is looked up where it was written";
  EXPECT_EQ(first->swatch->text, "inner") << "implicit binding stays inside the included file";
  EXPECT_EQ(first->lb_title->text, "Card title");
  EXPECT_EQ(card2->GetComponent<Panel>()->lb_title->text, "Second");
  EXPECT_EQ(card2->FindChild("lb_title")->GetComponent<Label2>()->text, "Second");
  // Each include builds its own nodes, so changing the title in card2 leaves the one in card1 as
  // it was.
  EXPECT_FALSE(card2->GetComponent<Panel>()->lb_title == first->lb_title);
}

// Values are layered: a style for the tag comes first, then the named styles, then the element's
// own attributes. For the node "both", text goes from "default" to "Title text" to "own", while
// tint goes from ink to accent because nothing later sets it.
TEST_F(LayoutTest, StylesAndThemeColours) {
  Add("ui/theme", R"(
    <styles>
      <color name="ink" value="#33303A"/>
      <color name="accent" value="#FF74A8"/>
      <style tag="Label2" tint="ink" text="default"/>
      <style name="title" text="Title text"/>
      <style name="loud" tint="accent"/>
    </styles>)");
  Add("ui/s", R"(
    <Node>
      <Label2 id="plain"/>
      <Label2 id="title" style="title"/>
      <Label2 id="both" style="title loud" text="own"/>
    </Node>)");
  Layouts::SetStyleFiles({"ui/theme"});
  Result<Ref<Node>> root = Build("ui/s");
  ASSERT_TRUE(root) << root.message();
  auto label = [&](const char* id) { return (*root)->FindChild(id)->GetComponent<Label2>(); };
  EXPECT_EQ(label("plain")->text, "default");
  EXPECT_EQ(label("plain")->tint, Color::Hex(0x33303A));
  EXPECT_EQ(label("title")->text, "Title text");
  EXPECT_EQ(label("both")->text, "own");
  EXPECT_EQ(label("both")->tint, Color::Hex(0xFF74A8));
}

TEST_F(LayoutTest, AssetPathsGoThroughTheResolver) {
  Ref<Picture> picture = New<Picture>();
  Ref<Picture> other = New<Picture>();
  std::vector<std::string> asked;
  // Captures the locals by reference, so it may be called only while this test runs; TearDown
  // replaces it. Returning null means that no asset has this path.
  detail::SetAssetResolver([&](std::string_view path, const std::type_info&) -> Object* {
    asked.emplace_back(path);
    if (path == "art/my picture") return picture.Get();
    if (path == "art/b") return other.Get();
    return nullptr;
  });
  // A single reference takes the whole attribute as its path, spaces included. In a list, spaces
  // separate the entries, so a path that contains one is put in single quotes.
  Add("ui/f", R"(<Frame2 picture="art/my picture" pictures="'art/my picture' art/b"/>)");
  Result<Ref<Node>> root = Build("ui/f");
  ASSERT_TRUE(root) << root.message();
  Ref<Frame2> frame = (*root)->GetComponent<Frame2>();
  EXPECT_TRUE(frame->picture == picture);
  ASSERT_EQ(frame->pictures.size(), 2u);
  EXPECT_TRUE(frame->pictures[1] == Ref<Object>(other));
  EXPECT_EQ(asked.front(), "art/my picture") << "paths are literal, spaces and all";

  Add("ui/missing", R"(<Frame2
    picture="art/none"/>)");
  Result<Ref<Node>> missing = Build("ui/missing");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.message(), "layout 'ui/missing.xml' line 1: 'art/none' does not fit 'picture' of Frame2");
}

TEST_F(LayoutTest, FaultsNameFileAndLineAndLeaveNothingBehind) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"<Node>\n  <Lable/>\n</Node>", "layout 'ui/bad.xml' line 2: unknown class <Lable>"},
      {"<Node>\n\n  <Swatch szie=\"1 2\"/></Node>", "layout 'ui/bad.xml' line 3: unknown attribute 'szie'"},
      {"<Swatch count=\"many\"/>", "layout 'ui/bad.xml' line 1: 'count' wants a whole number, not 'many'"},
      {"<Swatch shape=\"Hexagon\"/>",
       "layout 'ui/bad.xml' line 1: 'shape' wants one of Round, Square, Star, not "
       "'Hexagon'"},
      {"<Node>\n<Panel items=\"\"/>\n</Node>", "layout 'ui/bad.xml' line 2: Panel needs 'lb_title'"},
      {"<Panel lb_title=\"#nobody\" items=\"\"/>", "layout 'ui/bad.xml' line 1: no node '#nobody' in this layout"},
      {"<Node>\n<Panel items=\"\"/>\n<Swatch id=\"lb_title\"/></Node>",
       "layout 'ui/bad.xml' line 2: node '#lb_title' does not fit 'lb_title' of Panel"},
      {"<Node><Node id=\"x\"/>\n<Node id=\"x\"/></Node>", "layout 'ui/bad.xml' line 2: id 'x' is used twice"},
      {"<Node>\n  <Node pos=\"1\"/>\n</Node>", "layout 'ui/bad.xml' line 2: 'pos' wants two numbers, not '1'"},
      {"<Node anchor=\"middle\"/>",
       "layout 'ui/bad.xml' line 1: 'anchor' wants top-left, top, top-right, left, "
       "center, right, bottom-left, bottom, bottom-right or "
       "stretch[-top|-middle|-bottom|-left|-center|-right], not 'middle'"},
      {"<Node>\n<Node>\n</Nod>", "layout 'ui/bad.xml' line 3: Start-end tags mismatch"},
      {"<Node>\n<include path=\"ui/nothing\"/></Node>", "layout 'ui/bad.xml' line 2: no layout 'ui/nothing'"},
      {"<Node>\n<include path=\"ui/bad\"/></Node>", "layout 'ui/bad.xml' line 2: 'ui/bad' includes itself"},
      {"<Node>\n<include/></Node>", "layout 'ui/bad.xml' line 2: an <include> needs a path"},
      {"<Swatch>hello</Swatch>",
       "layout 'ui/bad.xml' line 1: text inside <Swatch> is not used; give it as an attribute"},
      {"<Node style=\"shiny\"/>", "layout 'ui/bad.xml' line 1: unknown style 'shiny'"},
      {"<Node class=\"Swatch Nope\"/>", "layout 'ui/bad.xml' line 1: unknown class 'Nope'"},
      {"<Scene><Node/></Scene>", "layout 'ui/bad.xml' line 1: a scene cannot be instantiated"},
  };
  for (const Case& test : cases) {
    calls.clear();
    // Every case uses the path ui/bad. Without this, a text that parsed and failed only while
    // being instantiated would be served again from the cache in place of the next case.
    parsed_.clear();
    Add("ui/bad", test.text);
    // Taken before the build and compared after it, so a half-built tree left among the scene's
    // roots fails the case.
    const size_t roots = Scenes::Active().RootCount();
    Result<Ref<Node>> root = Build("ui/bad");
    ASSERT_FALSE(root) << test.text;
    EXPECT_EQ(root.message(), test.message) << test.text;
    EXPECT_EQ(Scenes::Active().RootCount(), roots);
    EXPECT_TRUE(calls.empty()) << "no hook runs for a layout that fails: " << test.text;
  }
}

TEST_F(LayoutTest, FaultsInStyleFilesNameTheirOwnFile) {
  Add("ui/theme", "<styles>\n  <style name=\"x\" colour=\"red\"/>\n  <color name=\"bad\" value=\"#12\"/>\n</styles>");
  Add("ui/s", "<Label2 style=\"x\"/>");
  Layouts::SetStyleFiles({"ui/theme"});
  Result<Ref<Node>> root = Build("ui/s");
  ASSERT_FALSE(root);
  EXPECT_EQ(root.message(), "layout 'ui/theme.xml' line 3: a <color> needs a name and a value such as \"#FBF8F4\"");

  Add("ui/theme", "<styles>\n  <style name=\"x\" colour=\"red\"/>\n</styles>");
  // The theme's text has changed, so the layouts cached by the fixture and the styles held by
  // Layouts are both dropped; otherwise the second build could still see the old theme.
  parsed_.clear();
  Layouts::ForgetStyles();
  root = Build("ui/s");
  ASSERT_FALSE(root);
  EXPECT_EQ(root.message(), "layout 'ui/theme.xml' line 2: unknown attribute 'colour'");
}

// Makes small random edits to a layout that uses most features, then requires that each result
// either builds or fails with a message that names a layout.
TEST_F(LayoutTest, DamagedTextNeverCrashes) {
  const std::string good = R"(<Panel name="Win" class="Swatch" items="#b #a" text="t" pos="1 2" anchor="top">
      <Label2 id="lb_title" text="Title" tint="#FFC247"/>
      <Swatch id="a" shape="Star" offset="1 2"/><Swatch id="b" box="1 2 3 4"/>
      <include path="ui/part" id="p" size="3 4"><set id="s" count="4"/></include>
    </Panel>)";
  Add("ui/part", R"(<Node><Swatch id="s"/></Node>)");
  // The fixed seed makes the generator give the same sequence on each run, so a failing round can
  // be repeated. Plain remainders are used because the standard distributions may differ between
  // libraries.
  std::mt19937 random(1234);
  const std::string alphabet = "<>/=\"# '.-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\n";
  int built = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    // Gives one to four edits per round. Each removes at most 8 characters, so at most 32 are lost
    // and the text never becomes empty, which the remainder by its size relies on.
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          text[at] = alphabet[random() % alphabet.size()];
          break;
        case 1:
          // Removes 1 to 8 characters; near the end of the text erase stops at the last one.
          text.erase(at, 1 + random() % 8);
          break;
        default:
          text.insert(at, 1, alphabet[random() % alphabet.size()]);
          break;
      }
    }
    // Parsed directly rather than through the finder, so the damaged text never enters parsed_.
    // The included ui/part still comes from there.
    Result<Ref<Layout>> layout = Layout::Parse(text, "ui/fuzz.xml");
    if (!layout) {
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // message begins with the file name and goes on to a line.
      EXPECT_EQ(layout.message().rfind("layout 'ui/fuzz.xml' line ", 0), 0u) << layout.message();
      continue;
    }
    Result<Ref<Node>> root = (*layout)->Instantiate();
    if (root) {
      ++built;
      // Destroyed at once so that the trees of up to 3000 rounds do not pile up in the scene.
      DestroyImmediate(*root);
    } else {
      // Looser than the check after parsing, because the fault may lie in the included part and
      // then names that file instead.
      EXPECT_NE(root.message().find("layout '"), std::string::npos) << root.message();
    }
    DestroyImmediate(*layout);
  }
  // Guards the test itself: if every damaged text were refused, the loop would never exercise a
  // successful build.
  EXPECT_GT(built, 0);
}

// The loader turns the scene name home into the path scenes/home. A Scene element gives one root
// for each child, while any other top element becomes the only root.
TEST_F(LayoutTest, ScenesLoadFromTheirLayouts) {
  Add("scenes/home", R"(
    <Scene>
      <Swatch name="first" text="one"/>
      <Node name="second"><Swatch text="two"/></Node>
    </Scene>)");
  Add("scenes/single", R"(<Swatch name="only" text="alone"/>)");
  Layouts::InstallSceneLoader();
  ASSERT_TRUE(Scenes::LoadNow("home"));
  EXPECT_EQ(Scenes::Active().Name(), "home");
  ASSERT_EQ(Scenes::Active().RootCount(), 2u);
  EXPECT_EQ(Scenes::Active().RootAt(1).Name(), "second");
  // Hooks run in document order. The inner Swatch has neither name nor id, so its node is called
  // after its tag, and the plain node "second" adds no entry.
  EXPECT_EQ(calls, (std::vector<std::string>{"create first one", "create Swatch two"}));
  ASSERT_TRUE(Scenes::LoadNow("single"));
  // Loading the second scene replaces the first, so its two roots are no longer counted.
  EXPECT_EQ(Scenes::Active().RootCount(), 1u);
  Status missing = Scenes::LoadNow("nowhere");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.message(), "no layout 'scenes/nowhere'");
}

TEST_F(LayoutTest, TemplateNamesTakeASuffix) {
  Add("ui/t", R"(<Swatch name="Item" text="x"/>)");
  Result<Ref<Layout>> layout = Layouts::Find("ui/t");
  ASSERT_TRUE(layout);
  Ref<Node> parent = Node::Create("parent");
  // The suffix is added to the name from the layout, and the new tree is placed under the given
  // parent.
  Result<Ref<Node>> copy = (*layout)->Instantiate(parent, "(Clone)");
  ASSERT_TRUE(copy);
  EXPECT_EQ((*copy)->Name(), "Item(Clone)");
  EXPECT_TRUE((*copy)->Parent() == parent);
}

/// Lists the enumeration fields of a component that have no names for layouts.
class UnnamedEnums final : public Fields {
 public:
  std::vector<std::string> unnamed;

 protected:
  // Called for each field a component binds. It only looks at the type and never writes a value;
  // enum_type is null for fields that are not enumerations, so it is tested before it is
  // dereferenced.
  void Visit(std::string_view name, Need, const Access& access) override {
    if (access.enum_type && EnumNames::NamesOf(*access.enum_type).empty()) unnamed.emplace_back(name);
  }
};

TEST_F(LayoutTest, TheEnginesComponentsNameEveryEnumerationTheyTakeFromLayouts) {
  // The names are listed by hand, so a new component is checked only once it is added here. They
  // are the names layouts use, which can differ from the C++ class: Image creates a UIImage.
  for (const char* name : {"Animator",
                           "AudioSource",
                           "BoxCollider2D",
                           "Button",
                           "Camera",
                           "Canvas",
                           "CanvasGroup",
                           "CanvasScaler",
                           "CircleCollider2D",
                           "ClipPlayer",
                           "ContentSizeFitter",
                           "GridLayoutGroup",
                           "HorizontalLayoutGroup",
                           "Image",
                           "InputField",
                           "Label",
                           "LayoutElement",
                           "MeshRenderer",
                           "ParticleGraphic",
                           "ParticleSystem",
                           "PolygonCollider2D",
                           "QuadCollider",
                           "RawImage",
                           "RectMask",
                           "Rigidbody2D",
                           "ScrollRect",
                           "Selectable",
                           "SkeletonAnimation",
                           "SkeletonGraphic",
                           "Slider",
                           "SpriteRenderer",
                           "Toggle",
                           "ToggleGroup",
                           "TrailRenderer",
                           "VerticalLayoutGroup"}) {
    std::unique_ptr<Component> component = ComponentTypes::Make(name);
    ASSERT_TRUE(component) << name;
    UnnamedEnums check;
    // Bind runs on a component that belongs to no node, so it must do no more than list its
    // fields.
    component->Bind(check);
    // The message is evaluated only when the check fails, and then the list has at least one
    // entry, so front() is valid.
    EXPECT_TRUE(check.unnamed.empty()) << name << " has unnamed " << check.unnamed.front();
  }
  // Complements the loop above by sending real names through a whole layout. The grid node has two
  // components from class, and each attribute must find the one that has it.
  Add("named", R"(<Canvas mode="ScreenSpaceCamera">
    <Image id="bar" type="Filled" fill_method="Horizontal" class="Button" transition="SpriteSwap"/>
    <Label id="title" horizontal="Center" vertical="Middle" font_size="48"/>
    <Node id="grid" class="GridLayoutGroup ContentSizeFitter" constraint="FixedColumnCount" start_corner="LowerRight"
          child_alignment="MiddleCenter" vertical_fit="PreferredSize"/>
  </Canvas>)");
  Result<Ref<Node>> built = Build("named");
  ASSERT_TRUE(built) << built.message();
  EXPECT_EQ((*built)->GetComponent<Canvas>()->Mode(), Canvas::RenderMode::ScreenSpaceCamera);
  Ref<UIImage> bar = (*built)->FindChild("bar")->GetComponent<UIImage>();
  EXPECT_EQ(bar->GetType(), UIImage::Type::Filled);
  EXPECT_EQ(bar->GetFillMethod(), UIImage::FillMethod::Horizontal);
  EXPECT_EQ((*built)->FindChild("bar")->GetComponent<Button>()->GetTransition(), Selectable::Transition::SpriteSwap);
  EXPECT_EQ((*built)->FindChild("title")->GetComponent<Label>()->GetHorizontalAlign(), HorizontalAlign::Center);
  EXPECT_EQ((*built)->FindChild("title")->GetComponent<Label>()->FontSize(), 48) << "apart from the node's size";
  Ref<Node> grid = (*built)->FindChild("grid");
  EXPECT_EQ(grid->GetComponent<GridLayoutGroup>()->GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->GetComponent<GridLayoutGroup>()->ChildAlignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(grid->GetComponent<ContentSizeFitter>()->VerticalFit(), ContentSizeFitter::FitMode::PreferredSize);
}

}  // namespace
}  // namespace engine
