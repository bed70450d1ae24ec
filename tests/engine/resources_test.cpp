/*
 * Loads assets by path through the `Resources` store, straight from a location through
 * `FileRequest`, and as bare `LoadRequest` jobs, and checks what comes back. The `ResourcesTest`
 * cases read files that `WriteFiles` puts under `root_`; some add more with `Write` just before
 * asking for them. A load has work on an I/O thread and a finish on the main thread, so tests wait
 * with `WaitFor` or run frames before they look at the result. The texture budget and the
 * in-flight count belong to the whole process, so a test that changes the budget puts it back.
 */
#include "engine/io/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/io/file_request.h"
#include "engine/io/image.h"
#include "engine/io/load_request.h"
#include "engine/io/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resource_root_fixture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Shows a text asset that a layout names by path.
class Note : public Component {
 public:
  Ref<TextAsset> source;
  // Items are separated by spaces, and quotes keep an item with a space whole: `'ui/parts/a b'
  // Data/Language` makes two items, not three. The element type is `Object`, so the file decides
  // what each item loads as.
  std::vector<Ref<Object>> extras;
  void Bind(Fields& fields) override { fields("source", source)("extras", extras); }
};
ENGINE_COMPONENT(Note);

class Tinted : public Component {
 public:
  Color tint;
  void Bind(Fields& fields) override { fields("tint", tint); }
};
ENGINE_COMPONENT(Tinted);

// Creates the folder first, since a file stream does not make folders. Binary mode keeps the bytes
// as given, which the PNG data needs, and the temporary stream closes at the end of the statement,
// so the file is complete when the next line loads it.
void Write(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class ResourcesTest : public ResourceRootTest {
 protected:
  // Five files, a number that the test of `LoadAll` relies on; one more here changes its count.
  // Runs from the fixture's `SetUp`, when `root_` exists but the store has not been pointed at it
  // yet.
  void WriteFiles() override {
    Write(root_ / "Data/Language.txt", "hello=Hello");
    Write(root_ / "ui/my panel.xml",
          R"(<Note name="Panel" source="Data/Language" extras="'ui/parts/a b' Data/Language"/>)");
    Write(root_ / "ui/parts/a b.xml", R"(<Node name="Part"/>)");
    Write(root_ / "ui/parts/holder.xml", R"(<Node><include path="ui/parts/a b" id="inner"/></Node>)");
    Write(root_ / "ui/broken.xml", "<Node>\n  <Node>\n</Node");
  }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionOncePerType) {
  Ref<TextAsset> language = Resources::Load<TextAsset>("Data/Language");
  ASSERT_TRUE(language);
  EXPECT_EQ(language->Text(), "hello=Hello");
  EXPECT_TRUE(Resources::Load<TextAsset>("Data/Language") == language) << "the store keeps what it loaded";

  Ref<Layout> panel = Resources::Load<Layout>("ui/my panel");
  ASSERT_TRUE(panel) << "paths may hold spaces";
  EXPECT_EQ(panel->File(), "ui/my panel.xml");
  EXPECT_TRUE(Cast<Layout>(Resources::Load("ui/my panel", typeid(Object))) == panel)
      << "a request for any type takes the loader made for the extension";
  // One file can be held under two types at a time: the same path gives a `Layout` above and the
  // raw XML here.
  Ref<TextAsset> as_text = Resources::Load<TextAsset>("ui/my panel");
  ASSERT_TRUE(as_text);
  EXPECT_EQ(as_text->Text().substr(0, 5), "<Note");

  // Some of these lead to a real file and must still fail: `Data/../Data/Language` ends inside the
  // root, and `Data/Language.txt` exists, but a path goes without its extension.
  for (const char* path : {"Data/Nothing", "", "../etc/passwd", "Data/../Data/Language", "/Data/Language",
                           "Data\\Language", "Data/Language.txt"}) {
    EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
  }
  EXPECT_FALSE(Resources::Load<Layout>("Data/Language")) << "a text file is no layout";
  EXPECT_TRUE(Resources::Exists("ui/parts/a b"));
  EXPECT_FALSE(Resources::Exists("ui/parts/a"));
}

TEST_F(ResourcesTest, ABrokenFileIsAnErrorThatNamesIt) {
  Result<Ref<Object>> broken = Resources::TryLoad("ui/broken", typeid(Layout));
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.message(), "layout 'ui/broken.xml' line 3: Error parsing end element tag");
  EXPECT_FALSE(Resources::Load<Layout>("ui/broken"));
  Result<Ref<Node>> copy = Resources::Instantiate("ui/broken");
  ASSERT_FALSE(copy);
  EXPECT_EQ(copy.message(), broken.message());
}

TEST_F(ResourcesTest, TemplatesResolveIncludesAndAssetPathsInTheStore) {
  Result<Ref<Node>> panel = Resources::Instantiate("ui/my panel");
  ASSERT_TRUE(panel) << panel.message();
  EXPECT_EQ((*panel)->Name(), "Panel(Clone)");
  Ref<Note> note = (*panel)->GetComponent<Note>();
  EXPECT_TRUE(note->source == Resources::Load<TextAsset>("Data/Language"));
  ASSERT_EQ(note->extras.size(), 2u);
  EXPECT_TRUE(Cast<Layout>(note->extras[0])) << "list items load whatever the file is";

  Ref<Node> parent = Node::Create("parent");
  Result<Ref<Node>> holder = Resources::Instantiate("ui/parts/holder", parent);
  ASSERT_TRUE(holder) << holder.message();
  EXPECT_TRUE((*holder)->Parent() == parent);
  // The child is found by the id given in the include, although its own file calls it `Part`.
  EXPECT_TRUE((*holder)->FindChild("inner"));
}

TEST_F(ResourcesTest, AsynchronousLoadsShareOneRequestAndCanBeAborted) {
  std::shared_ptr<LoadRequest> first = Resources::LoadAsync<TextAsset>("Data/Language");
  std::shared_ptr<LoadRequest> second = Resources::LoadAsync<TextAsset>("Data/Language");
  EXPECT_EQ(first, second);
  ASSERT_TRUE(WaitFor(*first));
  EXPECT_EQ(first->Progress(), 1.f);
  EXPECT_TRUE(first->Error().empty());
  Ref<TextAsset> text = first->AssetAs<TextAsset>();
  ASSERT_TRUE(text);
  EXPECT_TRUE(Resources::Load<TextAsset>("Data/Language") == text);

  std::shared_ptr<LoadRequest> cached = Resources::LoadAsync<TextAsset>("Data/Language");
  EXPECT_TRUE(cached->IsDone()) << "a cached asset is there at once";
  EXPECT_TRUE(cached->AssetAs<TextAsset>() == text);

  std::shared_ptr<LoadRequest> missing = Resources::LoadAsync<TextAsset>("Data/Nothing");
  EXPECT_TRUE(missing->IsDone());
  EXPECT_FALSE(missing->Asset());

  std::shared_ptr<LoadRequest> aborted = Resources::LoadAsync<Layout>("ui/parts/a b");
  // An aborted request counts as done at once, with an error and no asset, so a caller must not
  // read `IsDone` as success.
  aborted->Abort();
  EXPECT_TRUE(aborted->IsDone());
  EXPECT_EQ(aborted->Error(), "Request aborted");
  EXPECT_FALSE(aborted->Asset());
  std::shared_ptr<LoadRequest> again = Resources::LoadAsync<Layout>("ui/parts/a b");
  EXPECT_NE(again, aborted) << "an aborted load is not joined";
  ASSERT_TRUE(WaitFor(*again));
  EXPECT_TRUE(again->AssetAs<Layout>());

  std::shared_ptr<LoadRequest> broken = Resources::LoadAsync<Layout>("ui/broken");
  ASSERT_TRUE(WaitFor(*broken));
  EXPECT_EQ(broken->Error(), "layout 'ui/broken.xml' line 3: Error parsing end element tag");
}

TEST_F(ResourcesTest, AFolderLoadsWholeAndUnloadedAssetsReadAsGone) {
  std::vector<Ref<Layout>> parts = Resources::LoadAll<Layout>("ui/parts");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0]->File(), "ui/parts/a b.xml");
  EXPECT_EQ(parts[1]->File(), "ui/parts/holder.xml");
  // Here the empty path means the root, though `Load` refuses it. Of the five files four are XML,
  // and each reads as text, `ui/broken.xml` too, since no parser looks at it.
  EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 5u);

  Resources::Unload("ui/parts/a b");
  EXPECT_TRUE(parts[0]) << "destruction waits for the end of the frame";
  // `Unload` just marks the asset for destruction; this flush does what the end of a frame would,
  // after which the old reference reads as empty.
  FlushDestroyed();
  EXPECT_FALSE(parts[0]);
  Ref<Layout> reloaded = Resources::Load<Layout>("ui/parts/a b");
  ASSERT_TRUE(reloaded);
  EXPECT_FALSE(reloaded == parts[0]);
}

TEST_F(ResourcesTest, FileRequestsReadLiteralLocations) {
  // The name on disk holds the three characters `%20` and no space. Asked for as written it is
  // found; asked for with a space, further down, it is not.
  Write(root_ / "packed/ImageDatas/p%201.npic", "container");
  std::shared_ptr<LoadRequest> packed = FileRequest::Bytes(FileRequest::PackedLocation() + "ImageDatas/p%201.npic");
  ASSERT_TRUE(WaitFor(*packed));
  EXPECT_TRUE(packed->Error().empty()) << packed->Error();
  EXPECT_EQ(std::string(packed->Bytes().begin(), packed->Bytes().end()), "container");

  std::shared_ptr<LoadRequest> decoded =
      FileRequest::Bytes("file://" + (root_ / "packed/ImageDatas/p 1.npic").string());
  ASSERT_TRUE(WaitFor(*decoded));
  EXPECT_FALSE(decoded->Error().empty()) << "no percent-decoding";

  Image image = Image::Blank(3, 2, PixelFormat::RGBA32);
  image.Row(1)[0] = 200;
  Result<std::vector<uint8_t>> png = EncodePng(image);
  ASSERT_TRUE(png);
  Write(root_ / "pic.png", std::string(png->begin(), png->end()));
  Write(root_ / "fake.png", "not an image at all");
  std::shared_ptr<LoadRequest> good = FileRequest::Image("file://" + (root_ / "pic.png").string());
  std::shared_ptr<LoadRequest> bad = FileRequest::Image((root_ / "fake.png").string());
  ASSERT_TRUE(WaitFor(*good) && WaitFor(*bad));
  EXPECT_TRUE(good->Error().empty()) << good->Error();
  EXPECT_EQ(good->DecodedImage().width, 3);
  EXPECT_EQ(good->DecodedImage().Row(1)[0], 200);
  EXPECT_FALSE(bad->Error().empty()) << "an undecodable image is an error";
  EXPECT_TRUE(bad->DecodedImage().empty());

  for (const char* location : {"http://example.invalid/a", "jar:file:///a", "relative/path"}) {
    std::shared_ptr<LoadRequest> refused = FileRequest::Bytes(location);
    EXPECT_TRUE(refused->IsDone());
    EXPECT_EQ(refused->Error(), std::string("unsupported location '") + location + "'");
  }
}

TEST(LoadRequestTest, ALoadIsInFlightUntilItsWorkHasEndedEvenWhenAbortedMeanwhile) {
  // The work waits on the test, as a read on a slow disk would.
  std::promise<void> release;
  // Shared, because the work may be copied and a plain future cannot be.
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<bool> started = false;
  const auto slow = [gate, &started](detail::LoadState&) {
    started = true;
    gate.wait();
  };
  // The count covers the whole process, so the test compares with what it was at the start and
  // does not expect zero.
  const size_t before = LoadRequest::InFlight();
  std::shared_ptr<LoadRequest> read = LoadRequest::Start("slow read", slow, {});
  EXPECT_EQ(LoadRequest::InFlight(), before + 1);
  for (int i = 0; i < 5000 && !started; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The abort must meet work that is already running; work still in the queue would not be holding
  // a thread.
  ASSERT_TRUE(started);
  read->Abort();
  EXPECT_TRUE(read->IsDone());
  EXPECT_EQ(LoadRequest::InFlight(), before + 1) << "the aborted request's work still holds an I/O thread";
  // Lets the work return; the count falls a moment later, on the other thread, hence the wait.
  release.set_value();
  for (int i = 0; i < 5000 && LoadRequest::InFlight() > before; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(LoadRequest::InFlight(), before);
}

/// Texture loads whose work has ended, waiting for the main thread to make them.
std::vector<std::shared_ptr<LoadRequest>> FinishedTextureLoads(int count, const LoadRequest::Finish& make) {
  const auto nothing = [](detail::LoadState&) {};
  std::vector<std::shared_ptr<LoadRequest>> started;
  for (int i = 0; i < count; ++i) {
    started.push_back(LoadRequest::Start("texture", nothing, make, LoadRequest::FinishCost::Texture));
  }
  // Waits for the whole process's count to reach zero, not just for these loads, so loads started
  // earlier have ended their work as well. It does not ask `IsDone`, which could already make
  // textures.
  for (int i = 0; i < 5000 && LoadRequest::InFlight() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return started;
}

// More than a look: asking `IsDone` lets a finished load make its texture if the budget allows,
// which is why textures can appear without a frame. Call it after `Frame::Run` to see what that
// frame allowed.
int DoneCount(const std::vector<std::shared_ptr<LoadRequest>>& requests) {
  return static_cast<int>(
      std::count_if(requests.begin(), requests.end(), [](const auto& request) { return request->IsDone(); }));
}

TEST(LoadRequestTest, WhileHurriedTexturesAreMadeOneAFrameWhileOtherLoadsFinishAtOnce) {
  int textures_made = 0;
  const auto unreadable = [](detail::LoadState& state) {
    std::lock_guard lock(state.mutex);
    state.error = "unreadable";
  };
  const auto make = [&textures_made](LoadRequest&, detail::LoadState&) { ++textures_made; };

  // Always hurried, which limits textures to one a frame. `bytes` below does not have the texture
  // cost and is outside the limit.
  LoadRequest::SetTextureBudget({.hurried = [] { return true; }});
  std::shared_ptr<LoadRequest> bytes = LoadRequest::Start("bytes", [](detail::LoadState&) {}, {});
  std::shared_ptr<LoadRequest> broken =
      LoadRequest::Start("broken", unreadable, make, LoadRequest::FinishCost::Texture);
  const std::vector<std::shared_ptr<LoadRequest>> textures = FinishedTextureLoads(3, make);
  ASSERT_EQ(LoadRequest::InFlight(), 0u);
  Frame::Run(1.0 / 60);
  EXPECT_TRUE(bytes->IsDone());
  EXPECT_TRUE(broken->Failed()) << "a failed load makes no texture and takes no turn";
  EXPECT_EQ(DoneCount(textures), 1);
  EXPECT_EQ(DoneCount(textures), 1) << "asking again in the same frame makes no more";
  for (int frame = 2; frame <= 3; ++frame) {
    Frame::Run(1.0 / 60);
    EXPECT_EQ(DoneCount(textures), frame);
  }
  EXPECT_EQ(textures_made, 3);

  // An empty budget means no limit. It also puts the shared setting back for the tests that
  // follow.
  LoadRequest::SetTextureBudget({});
  EXPECT_EQ(DoneCount(FinishedTextureLoads(3, make)), 3) << "without a limit, all at once and without a frame";
  EXPECT_EQ(textures_made, 6);
}

TEST(LoadRequestTest, TexturesAreMadeWhileTheFrameHasTimeForThemAndAtLeastOneAFrame) {
  using std::chrono::microseconds;
  struct Case {
    const char* what;
    microseconds cost;  // Of making one texture.
    bool hurried;
    std::vector<int> made;  // In each frame, of seven finished loads.
  };
  const microseconds budget{4000};
  // With 1500 µs each, textures start at 0, 1500 and 3000, all before 4000; the third ends at
  // 4500, so the frame stops. Seven loads then come out as 3, 3 and 1. At 9000 the first is made
  // regardless and uses up the frame, giving one each time.
  const Case cases[] = {
      {"three fit in the budget, the third going past it", microseconds{1500}, false, {3, 3, 1}},
      {"one that costs more than the whole budget still goes", microseconds{9000}, false, {1, 1, 1, 1, 1, 1, 1}},
      {"free ones all go at once", microseconds{0}, false, {7}},
      {"a hurried frame makes one, however cheap", microseconds{0}, true, {1, 1, 1, 1, 1, 1, 1}},
  };
  // A clock of the test's own, moved forward by `make` alone, so the outcome does not depend on
  // the machine. It runs on from case to case: the budget looks at time passed, not at the hour.
  LoadRequest::TextureBudget::Clock::time_point now{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These functions refer to `c` and `now`, so each case sets its own, and the end of the test
    // replaces the last before `now` is gone.
    LoadRequest::SetTextureBudget(
        {.per_frame = budget, .hurried = [&c] { return c.hurried; }, .clock = [&now] { return now; }});
    const auto make = [&now, &c](LoadRequest&, detail::LoadState&) { now += c.cost; };
    const std::vector<std::shared_ptr<LoadRequest>> textures = FinishedTextureLoads(7, make);
    std::vector<int> made;
    // Ten frames at most, so that a budget which lets nothing through fails the comparison and
    // does not hang the test.
    for (int done = 0; done < 7 && made.size() < 10;) {
      Frame::Run(1.0 / 60);
      const int before = done;
      done = DoneCount(textures);
      made.push_back(done - before);
    }
    EXPECT_EQ(made, c.made);
  }
  LoadRequest::SetTextureBudget({});
}

TEST_F(ResourcesTest, PicturesLoadAsTexturesOrSpritesAndFileRequestsMakeTextures) {
  Image image = Image::Blank(3, 2, PixelFormat::RGBA32);
  const uint8_t marked[4] = {200, 10, 20, 255};
  std::copy(marked, marked + 4, image.Row(1));
  Result<std::vector<uint8_t>> png = EncodePng(image);
  ASSERT_TRUE(png);
  Write(root_ / "ui/pic.png", std::string(png->begin(), png->end()));
  Write(root_ / "ui/fake.png", "not an image at all");

  Ref<Texture> texture = Resources::Load<Texture>("ui/pic");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  Result<Image> pixels = texture->ReadPixels();
  ASSERT_TRUE(pixels) << pixels.message();
  EXPECT_TRUE(std::equal(marked, marked + 4, pixels->Row(1))) << "rows count from the bottom";
  EXPECT_TRUE(Cast<Texture>(Resources::Load("ui/pic", typeid(Object))) == texture)
      << "a picture is a texture unless asked for as something else";

  Ref<Sprite> sprite = Resources::Load<Sprite>("ui/pic");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Size(), glm::vec2(3, 2));
  EXPECT_EQ(sprite->UvRect(), glm::vec4(0, 0, 1, 1));
  const Ref<Texture> own = sprite->GetTexture();
  EXPECT_TRUE(own && !(own == texture)) << "a sprite of a picture has a texture of its own";
  Result<Ref<Object>> fake = Resources::TryLoad("ui/fake", typeid(Texture));
  ASSERT_FALSE(fake);
  EXPECT_TRUE(fake.message().starts_with("ui/fake.png")) << fake.message();
  // One call releases what the path gave under both types; the sprite's own texture was never
  // asked for by path and goes with the sprite.
  Resources::Unload("ui/pic");
  FlushDestroyed();
  EXPECT_FALSE(texture || sprite || own) << "released, the sprite takes its texture with it";

  std::shared_ptr<LoadRequest> good = FileRequest::Texture("file://" + (root_ / "ui/pic.png").string());
  std::shared_ptr<LoadRequest> bad = FileRequest::Texture((root_ / "ui/fake.png").string(), false);
  ASSERT_TRUE(WaitFor(*good) && WaitFor(*bad));
  Ref<Texture> requested = good->AssetAs<Texture>();
  ASSERT_TRUE(requested) << good->Error();
  EXPECT_EQ(requested->Width(), 3);
  EXPECT_TRUE(requested->Readable());
  EXPECT_FALSE(bad->Error().empty());
  EXPECT_FALSE(bad->Asset()) << "an undecodable image makes no texture";
}

TEST(ShippedAssetsTest, TheThemeNamesThePalette) {
  Resources::Install();
  ASSERT_TRUE(Resources::Exists("ui/theme")) << "the build puts the assets beside the programs";
  struct Named {
    const char* name;
    uint32_t rgb;
  };
  for (const Named& colour : {Named{"paper", 0xFBF8F4}, Named{"card", 0xFFFFFF}, Named{"ink", 0x33303A},
                              Named{"muted", 0x8E8896}, Named{"line", 0xECE7E1}, Named{"accent", 0xFF74A8},
                              Named{"second", 0x6C8CFF}, Named{"gold", 0xFFC247}, Named{"success", 0x4CC38A}}) {
    // A layout of one tag per colour: `paper` gives `<Tinted tint="paper"/>`, which must read as
    // 0xFBF8F4. The name is resolved by the theme, not by the test.
    Result<Ref<Layout>> layout = Layout::Parse(std::string("<Tinted tint=\"") + colour.name + "\"/>", "t.xml");
    ASSERT_TRUE(layout);
    Result<Ref<Node>> node = (*layout)->Instantiate();
    ASSERT_TRUE(node) << node.message();
    EXPECT_EQ((*node)->GetComponent<Tinted>()->tint, Color::Hex(colour.rgb)) << colour.name;
  }
  // No fixture cleans up after a plain `TEST`, so the nodes made here are removed by hand.
  Scenes::Clear();
  DestroyAllKept();
}

TEST(ShippedAssetsTest, TheThemesStylesBuildTheWindowOfTheGuide) {
  Resources::Install();
  // docs/adding-a-window.md, with a plain node where the window class goes.
  Result<Ref<Layout>> layout = Layout::Parse(R"(<Node name="HintAddedTip" size="720 420">
    <Label id="lb_count" style="title" anchor="top" size="624 80" pos="0 -64" horizontal="Center" text="Hints"/>
    <Image id="btn_ok" class="Button" style="primary" anchor="bottom" size="336 120" pos="0 56">
      <Label anchor="stretch" style="button_text" text="OK"/>
    </Image>
  </Node>)",
                                             "hint_added_tip.xml");
  ASSERT_TRUE(layout) << layout.message();
  Result<Ref<Node>> tip = (*layout)->Instantiate();
  ASSERT_TRUE(tip) << tip.message();
  Ref<Node> button = (*tip)->FindChild("btn_ok");
  ASSERT_TRUE(button && button->GetComponent<Button>());
  // The layout writes neither this colour nor the sizes 40 and 64 below; they come from the styles
  // `primary`, `button_text` and `title`. 0xFF74A8 is the palette's `accent`.
  EXPECT_EQ(button->GetComponent<UIImage>()->GetColor(), Color::Hex(0xFF74A8));
  Ref<Label> text = button->GetComponentInChildren<Label>();
  EXPECT_EQ(text->Text(), "OK");
  EXPECT_EQ(text->FontSize(), 40);
  EXPECT_EQ((*tip)->FindChild("lb_count")->GetComponent<Label>()->FontSize(), 64);
  Scenes::Clear();
  DestroyAllKept();
}

}  // namespace
}  // namespace engine
