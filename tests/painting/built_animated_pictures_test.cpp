/*
 * Opens the animated pictures found in the content folder and checks that their scenes and cell
 * animations work in painting. The names come from the scene bundles on disk, so the tests follow
 * whatever is there. The first test opens each picture through the fixture, reports its rooms as
 * painted straight to the animation controller, and releases the picture before the next one. The
 * second test only reads files: it takes the line and colour bundles that belong to the same names
 * and follows the record in each to its frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/io/bundle.h"
#include "engine/io/file.h"
#include "engine/io/text_asset.h"
#include "engine/scene/node.h"
#include "framework/json/json_value.h"
#include "painting/animated/ap_anim_player.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/animated/ap_area_mark.h"
#include "painting_fixture.h"
#include "picture/bundle/assetbundle_data_parser.h"
#include "picture/container/image_data_parser.h"

namespace Tessary {
namespace {

using painting_test::PaintingTest;

using painting_test::Cdn;

// A missing folder sets the error code and gives an empty list, where the constructor without one
// would throw. Directory order is unspecified, so the names are sorted to keep runs comparable.
std::vector<std::string> BuiltScenes() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Cdn() / "APScene/Android", error)) {
    if (entry.path().extension() == ".aba") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

/// The kind of a player, by its class.
std::string KindOf(const APAnimPlayer& player) {
  // A class that matches none of these casts becomes "unknown", which the set comparison at the
  // end of the first test rejects as an extra kind.
  if (dynamic_cast<const APAnimPlayer_Active*>(&player)) return "Active";
  if (dynamic_cast<const APAnimPlayer_Animation*>(&player)) return "Animation";
  if (dynamic_cast<const APAnimPlayer_Animator*>(&player)) return "Animator";
  if (dynamic_cast<const APAnimPlayer_Material*>(&player)) return "Material";
  if (dynamic_cast<const APAnimPlayer_Particle*>(&player)) return "Particle";
  if (dynamic_cast<const APAnimPlayer_Skeleton*>(&player)) return "Skeleton";
  return "unknown";
}

class BuiltAnimatedPictureTest : public PaintingTest {
 protected:
  /// Opens a built animated picture with its scene, as the picture entry hands them to painting.
  void OpenAnimated(const std::string& name) {
    auto wrapped = engine::ReadFile(Cdn() / "APScene/Android" / (name + ".aba"));
    ASSERT_TRUE(wrapped) << wrapped.message();
    // The scene bundle is stored wrapped, so its bytes are decoded before the engine can load
    // them. The frame bundles in the second test go to the engine as they are read.
    std::optional<std::vector<uint8_t>> bytes = AssetbundleDataParser::DecodeBundleBytes(*wrapped);
    ASSERT_TRUE(bytes) << "the scene bundle is not wrapped as downloads are";
    auto bundle = engine::Bundle::LoadFromMemory(std::move(*bytes), name + ".aba");
    ASSERT_TRUE(bundle) << bundle.message();
    auto container = engine::ReadFile(Cdn() / "ImageDatas" / (name + ".npic"));
    ASSERT_TRUE(container) << container.message();
    std::optional<ImageData> data = ImageDataParser::ToImageData(*container);
    ASSERT_TRUE(data);
    animated = APAnimationController::InstanceNotAutoCreate();
    ASSERT_TRUE(animated);
    // The scene is handed over before Open, so that it is already set when the picture starts. The
    // check of its name comes first too, which tells a misnamed bundle from one that fails to
    // load.
    animated->SetAPScene(engine::Ref<engine::Object>(*bundle));
    ASSERT_TRUE(animated->CanUseAPScene(name)) << "the bundle's name is the picture's";
    Open(std::move(*data), name);
    // The scene is not expected to be in use right after Open; it gets three frames before the
    // check.
    Frames(3);
    ASSERT_TRUE(controller->IsUseAPScene()) << "the scene did not load";
  }

  // Set again by OpenAnimated for each picture; valid only after that call.
  engine::Ref<APAnimationController> animated;
};

// Each area comes alive once its rooms are painted, so an area that no room reaches never starts, and one whose
// players are missing shows nothing; together the pictures show every kind of player.
TEST_F(BuiltAnimatedPictureTest, EveryAreaIsReachedByRoomsAndStartsOncePainted) {
  const std::vector<std::string> scenes = BuiltScenes();
  // Without this check an empty folder would let the loop run zero times.
  ASSERT_GE(scenes.size(), 1u);
  std::set<std::string> kinds;
  for (const std::string& name : scenes) {
    SCOPED_TRACE(name);
    OpenAnimated(name);
    const engine::Ref<engine::Node> scene = animated->SceneObject();
    ASSERT_TRUE(scene);
    const auto marks = scene->GetComponentsInChildren<APAreaMark>();
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(animated->AreaInfos().size(), marks.size()) << "an area that no room overlaps never starts";
    for (const auto& mark : marks) {
      EXPECT_FALSE(mark->animPlayers.empty()) << mark->GetNode().Name();
      for (const auto& player : mark->animPlayers) {
        ASSERT_TRUE(player) << mark->GetNode().Name() << " names a player that is not there";
        kinds.insert(KindOf(*player));
      }
      // The masks must still be hidden here, or the check after painting would prove nothing about
      // the rooms having shown them.
      EXPECT_FALSE(mark->IsAreaMaskShown());
    }
    for (const std::shared_ptr<Room>& room : controller->GetCurrentPaintTextureData()->rooms) {
      // Only the animation controller is told of the room. No colour is selected and no tap is
      // made, so this tests the link from rooms to areas apart from the painting itself.
      animated->OnPaintRoom(room->roomID);
    }
    Frames(2);
    for (const auto& mark : marks) EXPECT_TRUE(mark->IsAreaMaskShown()) << mark->GetNode().Name();
    // The same fixture serves every picture in the loop, so the scene and the paint state are let
    // go, with two frames to settle, before the next name is opened.
    animated->ReleaseData(true, true);
    controller->ResetPaint(true);
    Frames(2);
  }
  // The kinds are gathered over all the pictures, so a single picture may lack some of them.
  EXPECT_EQ(kinds, (std::set<std::string>{"Active", "Animation", "Animator", "Material", "Particle", "Skeleton"}));
}

// The list cells of an animated picture play its frames: both bundles must open, name themselves as their files, and
// hold a record whose frames are there and move.
TEST_F(BuiltAnimatedPictureTest, EveryAnimatedPictureHasItsCellAnimationAsLinesAndColoured) {
  for (const std::string& name : BuiltScenes()) {
    for (const std::string kind : {"fa_line_", "fa_color_"}) {
      const std::string file = kind + name + ".aba";
      SCOPED_TRACE(file);
      auto bytes = engine::ReadFile(Cdn() / "FAPic/Android" / file);
      ASSERT_TRUE(bytes) << bytes.message();
      auto bundle = engine::Bundle::LoadFromMemory(std::move(*bytes), file);
      ASSERT_TRUE(bundle) << bundle.message() << ": the frame bundles are plain";
      EXPECT_EQ((*bundle)->InternalName(), file);
      // The record is stored under the file's name without its extension: "fa_line_" plus the
      // picture's name.
      auto record = (*bundle)->LoadAsset<engine::TextAsset>(kind + name);
      ASSERT_TRUE(record);
      const Game::JsonValue json = *Game::JsonValue::Parse(record->Text());
      ASSERT_TRUE(json.Find("fps") && json.Find("textures"));
      // A value that is no integer counts as 0 and fails here, like a frame rate of 0.
      EXPECT_GT(json.Find("fps")->GetInt64().value_or(0), 0);
      const auto& textures = json.Find("textures")->items();
      // This must stop the test when it fails, since the last check reads frames[0] and frames[1].
      ASSERT_GE(textures.size(), 2u);
      std::vector<std::string> frames;
      for (const Game::JsonValue& texture : textures) {
        ASSERT_TRUE(texture.GetString());
        // Each entry of "textures" is the name of another text asset in the same bundle.
        auto frame = (*bundle)->LoadAsset<engine::TextAsset>(*texture.GetString());
        ASSERT_TRUE(frame) << texture.Dump();
        frames.emplace_back(frame->Text());
      }
      // Only the first two frames are compared; later ones may repeat.
      EXPECT_NE(frames[0], frames[1]) << "the frames move";
    }
  }
}

}  // namespace
}  // namespace Tessary
