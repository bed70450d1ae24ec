/*
 * Builds small asset bundles in memory or on disk with BundleWriter and reads them back through
 * Bundle, both directly and through LoadRequest. The two helper classes give the tests something
 * to load: one is made from decoded image data, the other is a component whose references are
 * filled in from layout markup. Most tests start from the same five-entry sample, so the expected
 * names, texts and messages depend on its exact contents and order. The later tests damage those
 * bytes at fixed offsets, which ties them to the binary layout as well.
 */
#include "engine/io/bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/io/asset_loaders.h"
#include "engine/io/bundle_writer.h"
#include "engine/io/image.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/resource_root_fixture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Stands for a texture: made from decoded pixels.
class Pixels : public Object {
 public:
  // Takes the image by value and moves it in, so a caller that moves its own image hands over the
  // pixels without a copy.
  explicit Pixels(Image image) : image(std::move(image)) {}
  Image image;
};
// The initializer registers the loader before any test body runs. The constant is only there to
// trigger that call, hence the maybe_unused. With wants_image set, the loader can take its pixels
// from file.image instead of decoding the bytes itself.
[[maybe_unused]] const bool kPixels =
    AssetLoaders::Register<Pixels>({"png"},
                                   [](AssetFile& file) -> Result<std::unique_ptr<Object>> {
                                     // Moves the decoded image out of the file, so the loader must
                                     // not read file.image again afterwards.
                                     return std::unique_ptr<Object>(std::make_unique<Pixels>(std::move(*file.image)));
                                   },
                                   {.wants_image = true});

class Scenery : public Component {
 public:
  Ref<TextAsset> notes;
  Ref<Pixels> picture;
  // The names given here are the attribute names used in the sample's markup; renaming one means
  // changing the XML too.
  void Bind(Fields& fields) override { fields("notes", notes)("picture", picture); }
};
ENGINE_COMPONENT(Scenery);

// Encodes a 2x2 image whose very first byte is 77, a mark the tests look for after the round trip
// through PNG and the bundle.
std::vector<uint8_t> Png() {
  Image image = Image::Blank(2, 2, PixelFormat::RGBA32);
  image.Row(0)[0] = 77;
  return *EncodePng(image);
}

// The entry order matters: AssetNames is compared against it, and broken.png must stay last
// because the damage tests cut and flip bytes at the end of the bundle.
std::vector<uint8_t> SampleBundle() {
  BundleWriter writer("p1042");
  // Asks for the notes without an extension, while part.xml below asks for notes.txt. Both
  // spellings have to lead to the same asset.
  EXPECT_TRUE(writer.Add("p1042.xml", R"(
    <Node name="Scene">
      <Scenery id="s" notes="notes" picture="frames/f1"/>
      <include path="part" id="inner"/>
    </Node>)"));
  EXPECT_TRUE(writer.Add("part.xml", R"(<Scenery name="Part" notes="notes.txt" picture="frames/f1"/>)"));
  EXPECT_TRUE(writer.Add("notes.txt", "bundle notes"));
  EXPECT_TRUE(writer.Add("frames/f1.png", Png()));
  // Carries an image extension but no image data. Adding it succeeds, since the content is only
  // decoded when the asset is loaded.
  EXPECT_TRUE(writer.Add("broken.png", "no image"));
  return *writer.Finish();
}

using BundleTest = ResourceRootTest;

TEST_F(BundleTest, WrittenBundlesReadBackByNameWithOrWithoutExtension) {
  const std::vector<uint8_t> bytes = SampleBundle();
  // Builds the sample a second time, so anything that varies between runs, such as a time stamp in
  // the output, would show up here.
  EXPECT_EQ(bytes, SampleBundle()) << "the same entries give the same bytes";
  Result<Ref<Bundle>> bundle = Bundle::LoadFromMemory(bytes);
  ASSERT_TRUE(bundle) << bundle.message();
  EXPECT_EQ((*bundle)->InternalName(), "p1042");
  EXPECT_EQ((*bundle)->AssetNames(),
            (std::vector<std::string>{"p1042.xml", "part.xml", "notes.txt", "frames/f1.png", "broken.png"}));
  Ref<TextAsset> notes = (*bundle)->LoadAsset<TextAsset>("notes");
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->Text(), "bundle notes");
  // Compares references, not texts: the full name and the short one must give the same object, so
  // a second load does not make a second asset.
  EXPECT_TRUE((*bundle)->LoadAsset<TextAsset>("notes.txt") == notes);
  Ref<Pixels> frame = (*bundle)->LoadAsset<Pixels>("frames/f1");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->image.Row(0)[0], 77);
  EXPECT_FALSE((*bundle)->LoadAsset<Pixels>("broken")) << "an undecodable image is an error, logged";
  // The entry exists, but it is text and cannot be had as a layout. A wrong type gives an empty
  // reference, just as an absent name does below.
  EXPECT_FALSE((*bundle)->LoadAsset<Layout>("notes"));
  EXPECT_FALSE((*bundle)->LoadAsset<TextAsset>("absent"));
  EXPECT_TRUE((*bundle)->LoadAsset<TextAsset>("p1042.xml")) << "any entry reads as bytes";
}

TEST_F(BundleTest, LayoutsInABundleFindTheBundlesOwnAssetsFirst) {
  Result<Ref<Bundle>> bundle = Bundle::LoadFromMemory(SampleBundle());
  ASSERT_TRUE(bundle);
  Ref<Node> parent = Node::Create("controller");
  // The layout is named without its extension, and the new tree is attached to the parent passed
  // in.
  Result<Ref<Node>> scene = (*bundle)->Instantiate("p1042", parent);
  ASSERT_TRUE(scene) << scene.message();
  EXPECT_EQ((*scene)->Name(), "Scene(Clone)");
  EXPECT_TRUE((*scene)->Parent() == parent);
  Ref<Scenery> scenery = (*scene)->FindChild("s")->GetComponent<Scenery>();
  EXPECT_EQ(scenery->notes->Text(), "bundle notes");
  EXPECT_EQ(scenery->picture->image.width, 2);
  // The include's id names the child, so it is found as "inner" although the root of part.xml
  // calls itself "Part".
  Ref<Scenery> inner = (*scene)->FindChild("inner")->GetComponent<Scenery>();
  EXPECT_TRUE(inner->notes == scenery->notes) << "an include inside the bundle comes from the bundle";

  Result<Ref<Node>> not_a_layout = (*bundle)->Instantiate("notes");
  ASSERT_FALSE(not_a_layout);
  // No name was passed to LoadFromMemory, so messages call this bundle 'memory' and not by its
  // internal name p1042.
  EXPECT_EQ(not_a_layout.message(), "bundle 'memory' has no layout 'notes'");
}

TEST_F(BundleTest, UnloadKeepsOrDestroysWhatWasLoaded) {
  Ref<Bundle> keeping = *Bundle::LoadFromMemory(SampleBundle());
  Ref<TextAsset> kept = keeping->LoadAsset<TextAsset>("notes");
  // False spares the loaded assets: the bundle's own reference turns empty, yet the text can still
  // be read through the one held here.
  keeping->Unload(false);
  FlushDestroyed();
  EXPECT_FALSE(keeping);
  EXPECT_TRUE(kept) << "without its objects, an unload leaves them to whoever holds them";
  EXPECT_EQ(kept->Text(), "bundle notes");

  Ref<Bundle> clearing = *Bundle::LoadFromMemory(SampleBundle());
  Ref<TextAsset> gone = clearing->LoadAsset<TextAsset>("notes");
  // The request is deliberately not waited for, so the unload below comes while the test still
  // holds it. It must then finish with an error and no asset, not hang or deliver pixels.
  std::shared_ptr<LoadRequest> pending = clearing->LoadAssetAsync<Pixels>("frames/f1");
  clearing->Unload(true);
  FlushDestroyed();
  EXPECT_FALSE(clearing);
  EXPECT_FALSE(gone);
  ASSERT_TRUE(WaitFor(*pending));
  EXPECT_EQ(pending->Error(), "bundle 'memory' was unloaded");
  EXPECT_FALSE(pending->Asset());
}

TEST_F(BundleTest, AsynchronousLoadsOfBundlesAndTheirAssets) {
  const fs::path file = root_ / "p1042.bundle";
  // This bundle has the internal name p1042 as well, and loading the file under that name
  // afterwards must still succeed.
  ASSERT_TRUE(Bundle::LoadFromMemory(SampleBundle()));
  BundleWriter writer("p1042");
  ASSERT_TRUE(writer.Add("notes.txt", "from a file"));
  ASSERT_TRUE(writer.Add("frames/f1.png", Png()));
  ASSERT_TRUE(writer.WriteTo(file));
  // No file with the .part suffix may remain beside the bundle once WriteTo has succeeded.
  EXPECT_FALSE(fs::exists(file.string() + ".part"));

  std::shared_ptr<LoadRequest> request = Bundle::LoadFromFileAsync(file);
  ASSERT_TRUE(WaitFor(*request));
  EXPECT_EQ(request->Progress(), 1.f);
  Ref<Bundle> bundle = request->AssetAs<Bundle>();
  ASSERT_TRUE(bundle) << request->Error();
  EXPECT_EQ(bundle->InternalName(), "p1042");

  // Entry names include their folder, so the bare file name does not match frames/f1.png. The
  // request is already done when it is returned, which is why no wait is needed.
  std::shared_ptr<LoadRequest> picture = bundle->LoadAssetAsync<Pixels>("f1.png");
  EXPECT_TRUE(picture->IsDone()) << "no entry of that name";
  EXPECT_EQ(picture->Error(), "bundle 'p1042.bundle' has no 'f1.png'");
  picture = bundle->LoadAssetAsync<Pixels>("frames/f1");
  ASSERT_TRUE(WaitFor(*picture));
  Ref<Pixels> pixels = picture->AssetAs<Pixels>();
  ASSERT_TRUE(pixels) << picture->Error();
  // The synchronous load gives back the object the asynchronous one made, so both ways share what
  // is loaded.
  EXPECT_TRUE(bundle->LoadAsset<Pixels>("frames/f1") == pixels);
  EXPECT_TRUE(bundle->LoadAssetAsync<Pixels>("frames/f1")->IsDone()) << "a loaded asset is there at once";

  std::shared_ptr<LoadRequest> memory = Bundle::LoadFromMemoryAsync(SampleBundle(), "download");
  ASSERT_TRUE(WaitFor(*memory));
  EXPECT_EQ(memory->AssetAs<Bundle>()->AssetNames().size(), 5u);

  std::shared_ptr<LoadRequest> missing = Bundle::LoadFromFileAsync(root_ / "none.bundle");
  ASSERT_TRUE(WaitFor(*missing));
  EXPECT_FALSE(missing->Asset());
  // rfind with position 0 tests for a prefix only, leaving the rest of the message open.
  EXPECT_EQ(missing->Error().rfind("bundle 'none.bundle': cannot read", 0), 0u) << missing->Error();
}

TEST_F(BundleTest, MalformedBundlesAreErrorsThatNameThem) {
  const std::vector<uint8_t> good = SampleBundle();
  // Copies the good bytes before changing them, so each case differs from a valid bundle by just
  // its own damage.
  auto with = [&](auto&& change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  struct Case {
    std::vector<uint8_t> bytes;
    const char* message;
  };
  // The offsets follow the format: the version is at byte 8, the entry count starts at byte 12,
  // and the first entry's name starts at byte 25. Overwriting the first three characters of
  // p1042.xml there with "../" leaves "../42.xml", the name in the last message. A change to the
  // header, or to the internal name's length, moves these positions.
  const std::vector<Case> cases = {
      {{}, "bundle 'x.bundle': bad magic"},
      {with([](auto& b) { b[0] = 'W'; }), "bundle 'x.bundle': bad magic"},
      {with([](auto& b) { b[8] = 2; }), "bundle 'x.bundle': unknown version 2"},
      {with([](auto& b) { b.resize(14); }), "bundle 'x.bundle': truncated header"},
      {with([](auto& b) { b.resize(40); }), "bundle 'x.bundle': truncated index"},
      {with([](auto& b) {
         b[12] = 0xFF;
         b[13] = 0xFF;
         b[14] = 0xFF;
       }),
       "bundle 'x.bundle': too many entries"},
      {with([](auto& b) { b.pop_back(); }), "bundle 'x.bundle': entry 'broken.png' runs past the end"},
      {with([](auto& b) { b[b.size() - 3] ^= 1; }), "bundle 'x.bundle': entry 'broken.png' is damaged"},
      {with([](auto& b) {
         b[25] = '.';
         b[26] = '.';
         b[27] = '/';
       }),
       "bundle 'x.bundle': bad entry name '../42.xml'"},
  };
  for (const Case& test : cases) {
    Result<Ref<Bundle>> bundle = Bundle::LoadFromMemory(test.bytes, "x.bundle");
    ASSERT_FALSE(bundle) << test.message;
    EXPECT_EQ(bundle.message(), test.message);
  }
  std::shared_ptr<LoadRequest> request = Bundle::LoadFromMemoryAsync(cases[1].bytes, "bad.bundle");
  ASSERT_TRUE(WaitFor(*request));
  EXPECT_FALSE(request->Asset()) << "no bundle for bad bytes";
  EXPECT_EQ(request->Error(), "bundle 'bad.bundle': bad magic");

  // The fixed seed makes each run try the same 2000 variants, so a failing round can be repeated.
  std::mt19937 random(99);
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes = good;
    // The new length runs from 0 to one less than the full size. An empty result is possible, so
    // the flip loop checks for it before taking a remainder by the size.
    if (random() % 2) bytes.resize(random() % bytes.size());
    for (int flips = random() % 4; flips > 0 && !bytes.empty(); --flips)
      bytes[random() % bytes.size()] ^= 1 << (random() % 8);
    // Either outcome is accepted, but a refusal must name the bundle. The result stays in scope in
    // the else branch, which destroys each bundle that did load so they don't pile up over the
    // rounds.
    if (Result<Ref<Bundle>> bundle = Bundle::LoadFromMemory(bytes, "fuzz"); !bundle) {
      EXPECT_EQ(bundle.message().rfind("bundle 'fuzz': ", 0), 0u);
    } else {
      DestroyImmediate(*bundle);
    }
  }
}

TEST_F(BundleTest, TheWriterRefusesWhatNoReaderTakes) {
  BundleWriter writer("p1");
  EXPECT_TRUE(writer.Add("a.png", "x"));
  EXPECT_EQ(writer.Add("a.png", "y").message(), "bundle 'p1': entry 'a.png' added twice");
  // Covers an empty name, a step to the parent folder, an absolute path, an empty path segment and
  // a backslash.
  for (const char* name : {"", "../a.png", "/a.png", "a//b", "a\\b"}) {
    EXPECT_FALSE(writer.Add(name, "x")) << name;
  }
  // The constructor cannot report the empty internal name, so the error appears at Finish.
  EXPECT_EQ(BundleWriter("").Finish().message(), "bundle '': bad internal name");
  EXPECT_FALSE(BundleWriter("p1").WriteTo(root_ / "no folder" / "p1.bundle"));
}

}  // namespace
}  // namespace engine
