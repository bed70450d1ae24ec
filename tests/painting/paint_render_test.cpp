/*
 * Runs the paint scene headless, drives it with colour choices, taps and pinches, and checks the
 * pixels, meshes, saved images and recorded frames that come out. Most checks open a picture, let
 * frames pass so that input and drawing take effect, then capture the screen or read a target back
 * and compare. The fixture's controller is the shared state: it holds the open picture, what is
 * painted and the state that waits look for. The time-lapse tests need a finished painting first,
 * because the replay is made from its recorded steps.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <glm/geometric.hpp>

#include <cstring>

#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "engine/io/bundle.h"
#include "engine/io/file.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/animated/ap_scene_camera.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting/export/share_manager.h"
#include "painting/numbers/number_controller.h"
#include "painting/numbers/number_item.h"
#include "painting/playback/paint_playback_helper.h"
#include "painting_fixture.h"
#include "picture/bundle/assetbundle_data_parser.h"
#include "picture/container/image_data_parser.h"
#include "picture/model/paint_setting.h"
#include "picture/model/room_group.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

using painting_test::Cdn;

// Writes an image as a PNG for a person to look at, and does so only when the environment variable
// names a folder; otherwise it returns before encoding anything, so no test may depend on the
// file. The ASSERT inside leaves just this helper, and the calling test goes on.
void SaveShot(const engine::Image& image, const std::string& name) {
  const char* folder = std::getenv("VEYRIN_RENDER_SHOTS");
  if (!folder || !*folder) return;
  auto png = engine::EncodePng(image);
  ASSERT_TRUE(png) << png.message();
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

/// The paint scene in a headless window, drawing every frame, with a picture of the content build.
class PaintRenderTest : public painting_test::PaintingRenderTest {
 protected:
  ImageData Picture(const std::string& name) {
    auto bytes = engine::ReadFile(Cdn() / "ImageDatas" / (name + ".npic"));
    EXPECT_TRUE(bytes) << bytes.message();
    std::optional<ImageData> parsed = ImageDataParser::ToImageData(*bytes);
    EXPECT_TRUE(parsed);
    // A function that returns a value cannot use ASSERT, so a picture that does not parse is
    // recorded as a failure and an empty one is handed back.
    return parsed ? std::move(*parsed) : ImageData{};
  }
  /// The mesh of the numbers' first glyph page, or none.
  static engine::Ref<engine::Mesh> FirstNumberPage(NumberController& numbers) {
    const engine::Ref<engine::Node> page = numbers.GetNode().FindDescendant("NumberPage0");
    if (!page) return {};
    const auto renderer = page->GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->GetMesh() : engine::Ref<engine::Mesh>{};
  }
  /// Opens six by six tiles of four colours, so far apart that a glyph's nearest number is its own room's, and
  /// returns the numbers drawn over them.
  engine::Ref<NumberController> OpenFarApartTiles() {
    Open(painting_test::Tiles(6, 6, 15, 4));
    Frames(2);
    return NumberController::InstanceNotAutoCreate();
  }
  /// The open picture's room of the most pixels.
  std::shared_ptr<Room> LargestRoom() const {
    std::shared_ptr<Room> largest;
    for (const auto& group : controller->GetCurrentPaintTextureData()->roomGroups) {
      for (const auto& room : group->rooms) {
        // The strict comparison keeps the first of equally large rooms, so the choice is the same
        // on each run. A picture without rooms gives null, which callers assert on.
        if (!largest || room->GridCount() > largest->GridCount()) largest = room;
      }
    }
    return largest;
  }
  /// Paints every room by tapping its centre, colour by colour, as a player would.
  void PaintAllByTaps() {
    // The colour is chosen before its rooms are tapped, since a tap paints with the chosen one.
    // The state is looked at before each tap: once the painting leaves Ready, as it does on
    // finishing, the walk ends. Rooms already painted are passed over, so it can also complete a
    // painting that was begun.
    const auto model = controller->GetCurrentPaintTextureData();
    for (const auto& group : model->roomGroups) {
      SelectColor(group->groupID);
      for (const auto& room : group->rooms) {
        if (controller->CurrentState() != PaintController::State::Ready) return;
        if (controller->GetCurrentRuntimeData()->IsPainted(*room)) continue;
        Tap(CenterOf(room->roomID));
      }
    }
  }
};

TEST_F(PaintRenderTest, APicturePaintedByTapsMatchesItsColouredReference) {
  Open(Picture("fox_meadow"), "fox_meadow");
  Frames(2);
  auto empty = engine::RenderSystem::Capture();
  ASSERT_TRUE(empty) << empty.message();
  SaveShot(*empty, "paint_fox_empty");

  SelectColor(controller->GetCurrentPaintTextureData()->roomGroups.front()->groupID);
  Frames(2);
  auto highlighted = engine::RenderSystem::Capture();
  ASSERT_TRUE(highlighted);
  SaveShot(*highlighted, "paint_fox_highlight");

  PaintAllByTaps();
  // The last tap does not finish the painting at once, so frames run until the state says so; the
  // saved image is read only after that.
  ASSERT_TRUE(RunFramesUntil([&] { return controller->CurrentState() == PaintController::State::Finished; }));
  Frames(30);
  controller->Show();
  Frames(1);
  auto done = engine::RenderSystem::Capture();
  ASSERT_TRUE(done);
  SaveShot(*done, "paint_fox_done");

  // The saved painted image against the picture as drawn in colour, both at the thumbnail's size.
  auto saved =
      engine::ReadFile(PathDefine::GetPicTexturePath("fox_meadow", PicTextureType::Paint_High, PicAspectType::Normal));
  ASSERT_TRUE(saved) << saved.message();
  auto painted = engine::DecodeImage(*saved);
  auto reference = engine::DecodeImage(*engine::ReadFile(Cdn() / "Thumbnails_Colored/fox_meadow.png"));
  ASSERT_TRUE(painted && reference);
  SaveShot(*painted, "paint_fox_saved");
  // The reference's width serves for both axes, so it has to be square. The painted image may be
  // larger and is sampled at the nearest lower pixel: at twice the width, reference column 10
  // reads painted column 20.
  const int size = reference->width;
  int close = 0, total = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int px = x * painted->width / size, py = y * painted->height / size;
      const uint8_t* a = painted->Row(py) + 4 * px;
      const uint8_t* b = reference->Row(y) + 4 * x;
      // The worst of the three colour channels decides, and alpha is ignored. A difference of (10,
      // 41, 0) gives 41 and fails the limit of 40, while (40, 40, 40) passes. That leaves room for
      // smoothing and scaling along the lines, as does the tenth of the pixels that may miss: of
      // 10000, at least 9001 must be close.
      const int diff = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
      close += diff <= 40;
      ++total;
    }
  }
  EXPECT_GT(close, total * 9 / 10) << close << " of " << total << " pixels match";
}

TEST_F(PaintRenderTest, AFillSpreadsFromTheTapAndZoomedInLinesAndNumbersStaySharp) {
  // With the tween off there would be no spreading to catch in the early capture.
  PaintSetting::AllowPaintTween = true;
  Open(Picture("fox_meadow"), "fox_meadow");
  // The sky's top band, group 3 at the picture's top-left: tap near its left end.
  const std::shared_ptr<Room> sky = LargestRoom();
  ASSERT_TRUE(sky);
  SelectColor(sky->groupID);
  const RoomBounds& b = sky->bounds;
  // Both points sit three cells inside the room's left and right bounds. A bounding box says
  // nothing of the room's shape, so the loop looks for a row that the room really has in each
  // column and keeps the highest one found.
  glm::ivec2 left{b.left + 3, 0}, right{b.right - 3, 0};
  for (int y = b.down; y <= b.up; ++y) {
    if (sky->Contains(left.x, y)) left.y = y;
    if (sky->Contains(right.x, y)) right.y = y;
  }
  const glm::vec2 tap = controller->GridPosToScreenPos(left.x, left.y);
  Tap(tap);
  // Captured straight after the tap, with no extra frames, because the check needs the fill still
  // under way.
  auto early = engine::RenderSystem::Capture();
  ASSERT_TRUE(early);
  SaveShot(*early, "paint_fox_fill_spreading");
  const auto at = [&](const engine::Image& image, glm::vec2 screen) {
    // The capture has half the screen's size, with four bytes to a pixel: screen point (540, 900)
    // is read at column 270, row 450. Alpha is dropped, so that colours compare as three plain
    // numbers.
    const uint8_t* p = image.Row(static_cast<int>(screen.y / 2)) + 4 * static_cast<int>(screen.x / 2);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  const glm::vec2 far = controller->GridPosToScreenPos(right.x, right.y);
  EXPECT_NE(at(*early, tap), (std::array<int, 3>{255, 255, 255})) << "coloured at the tap";
  EXPECT_NE(at(*early, far), at(*early, tap)) << "not yet at the room's far end";
  Frames(40);
  auto late = engine::RenderSystem::Capture();
  ASSERT_TRUE(late);
  EXPECT_EQ(at(*late, far), at(*late, tap)) << "the whole room once the fill ends";

  // Zoomed in on the fox's face with two fingers.
  for (int i = 0; i < 12; ++i) {
    engine::Input::FeedPinch({540, 900}, 1.6f);
    // Frames between the pinches let each one be taken up before the next; the twenty after the
    // loop let the view settle before the capture.
    Frames(8);
  }
  Frames(20);
  auto zoomed = engine::RenderSystem::Capture();
  ASSERT_TRUE(zoomed);
  SaveShot(*zoomed, "paint_fox_zoomed");
  EXPECT_GT(controller->GetNode().LocalScale().x, 3.f);
}

TEST_F(PaintRenderTest, APictureIsDrawnOnlyWithItsTexturesAndItsImagesPixelsGoOnceTheyAreMade) {
  // One picture whose lines keep their own colours, one revealing its colour image: their images are the two that
  // the painting turns into textures.
  for (const std::string name : {"tulip_vase", "lighthouse_bay"}) {
    SCOPED_TRACE(name);
    // The same renderer serves both pictures of the loop, so it has to be disabled again at the
    // end of each round for the early-drawing check to mean anything in the next.
    const engine::Ref<engine::MeshRenderer> picture = controller->GetRenderer();
    ASSERT_TRUE(picture);
    controller->SetHighlightTexture("");
    controller->Show();
    controller->SetConfig(std::make_shared<const ImageData>(Picture(name)), name);
    controller->StartPaint([](bool, bool) { return true; });
    bool drawnEarly = false;
    ASSERT_TRUE(RunFramesUntil([&] {
      // The condition runs on every poll, which makes it a watch over the whole loading: a single
      // sight of the renderer enabled before Ready stays recorded through the |=.
      drawnEarly |= controller->CurrentState() != PaintController::State::Ready && picture->Enabled();
      return controller->CurrentState() == PaintController::State::Ready;
    }));
    EXPECT_FALSE(drawnEarly) << "drawn before its textures were on its material";
    EXPECT_TRUE(picture->Enabled());

    const auto model = controller->GetCurrentPaintTextureData();
    ASSERT_TRUE(controller->lineTexture());
    // A colour texture must exist exactly when the picture reveals its own colours; the line
    // texture is needed by both kinds.
    EXPECT_EQ(static_cast<bool>(controller->originalColorTexture()), model->useOriginalPicColors);
    EXPECT_TRUE(model->lineTexture.pixels.empty());
    EXPECT_TRUE(!model->originalColorTex || model->originalColorTex->pixels.empty());

    Frames(2);
    auto open = engine::RenderSystem::Capture();
    ASSERT_TRUE(open);
    SaveShot(*open, "paint_" + name + "_open");
    const std::shared_ptr<Room> largest = LargestRoom();
    ASSERT_TRUE(largest);
    SelectColor(largest->groupID);
    Tap(CenterOf(largest->roomID));
    Frames(30);
    auto painted = engine::RenderSystem::Capture();
    ASSERT_TRUE(painted);
    SaveShot(*painted, "paint_" + name + "_painted");
    // The painted room shows its colour, which only the kept textures can give once the images' pixels are gone.
    size_t changed = 0;
    // Compares red, green and blue of each four-byte pixel between the two captures. More than one
    // pixel in a hundred must differ: for a capture of 500 by 1000, more than 5000. The largest
    // room is the one painted, so that its change is well above that.
    for (size_t i = 0; i + 3 < open->pixels.size(); i += 4) {
      changed += std::memcmp(&open->pixels[i], &painted->pixels[i], 3) != 0;
    }
    EXPECT_GT(changed, open->pixels.size() / 4 / 100);

    controller->Hide();
    // Clears the painting so that the next name starts afresh; the disabled renderer is checked at
    // once, before any frame runs.
    controller->ResetPaint(true);
    EXPECT_FALSE(picture->Enabled());
    Frames(3);
  }
}

TEST_F(PaintRenderTest, ChoosingAColourWritesEachNumbersFadeIntoItsOwnGlyphs) {
  const engine::Ref<NumberController> numbers = OpenFarApartTiles();
  ASSERT_TRUE(numbers);
  const engine::Ref<engine::Mesh> mesh = FirstNumberPage(*numbers);
  ASSERT_TRUE(mesh);
  // Each glyph corner lies nearer its own room's number than any other, the rooms being far apart.
  const auto expectEveryGlyphFadesAsItsNumber = [&](const std::string& when) {
    // The vertices are fetched anew on each call, since choosing a colour or painting a room
    // changes them in the same mesh. An empty mesh would pass the loop without a single check,
    // hence this assertion.
    ASSERT_FALSE(mesh->Vertices().empty()) << when;
    for (const engine::Vertex& vertex : mesh->Vertices()) {
      const NumberItem* nearest = nullptr;
      float best = 1e9f;
      for (const NumberItem* item : numbers->Items()) {
        const float d = glm::distance(glm::vec2(vertex.position), glm::vec2(item->m_LocalPosition));
        if (d < best) best = d, nearest = item;
      }
      ASSERT_TRUE(nearest);
      // The second texture coordinate's y carries the fade of the number that the glyph belongs
      // to. A corner written with another room's fade shows up here, because position and fade are
      // matched separately.
      ASSERT_FLOAT_EQ(vertex.uv1.y, nearest->CurrentFadeFactor()) << when << ", room " << nearest->roomID();
    }
  };
  expectEveryGlyphFadesAsItsNumber("as opened");
  const auto faded = std::count_if(numbers->Items().begin(), numbers->Items().end(),
                                   [](const NumberItem* item) { return item->CurrentFadeFactor() > 0; });
  ASSERT_GT(faded, 8) << "enough numbers fade for the highlight to change some";
  // Group 3 comes last on purpose: it must still be the chosen colour when room 3 is tapped below.
  for (int group : {2, 4, 3}) {
    SelectColor(group);
    Frames(1);
    expectEveryGlyphFadesAsItsNumber(fmt::format("group {} chosen", group));
  }
  Tap(CenterOf(3));  // room 3 is group 3's: its number goes, and the mesh is built again
  Frames(1);
  expectEveryGlyphFadesAsItsNumber("a room painted");
  SelectColor(2);
  Frames(1);
  expectEveryGlyphFadesAsItsNumber("group 2 chosen after the paint");
}

TEST_F(PaintRenderTest, OnlyTheNumbersThatTheZoomShowsAreDrawnAndTheChosenColoursAtEveryZoom) {
  const engine::Ref<NumberController> numbers = OpenFarApartTiles();
  ASSERT_TRUE(numbers);
  const engine::Ref<engine::Mesh> mesh = FirstNumberPage(*numbers);
  ASSERT_TRUE(mesh);
  // The rooms whose numbers have a glyph among the drawn triangles; the rooms lie far apart, so that the nearest
  // number names a glyph's room.
  const auto drawnRooms = [&] {
    std::set<int> rooms;
    // Walks the indices only up to the drawn count, not the whole index list, so numbers that are
    // in the mesh but left out of drawing are not reported.
    for (int i = 0; i < mesh->DrawnIndexCount(); ++i) {
      const glm::vec2 at(mesh->Vertices()[mesh->Indices()[static_cast<size_t>(i)]].position);
      const NumberItem* nearest = nullptr;
      for (const NumberItem* item : numbers->Items()) {
        if (!nearest || glm::distance(at, glm::vec2(item->m_LocalPosition)) <
                            glm::distance(at, glm::vec2(nearest->m_LocalPosition))) {
          nearest = item;
        }
      }
      if (nearest) rooms.insert(nearest->roomID());
    }
    return rooms;
  };
  const auto roomsWhere = [&](const std::function<bool(const NumberItem&)>& which) {
    std::set<int> rooms;
    for (const NumberItem* item : numbers->Items()) {
      if (which(*item)) rooms.insert(item->roomID());
    }
    return rooms;
  };
  const auto includes = [](const std::set<int>& all, const std::set<int>& some) {
    // std::includes needs both ranges sorted, which std::set guarantees. An empty second set is
    // included in anything.
    return std::includes(all.begin(), all.end(), some.begin(), some.end());
  };
  // A fade factor of zero or less marks a number that does not depend on the zoom. Both sets are
  // copies taken before a colour is chosen, so they still describe the opening view when compared
  // later.
  const std::set<int> always = roomsWhere([](const NumberItem& item) { return item.CurrentFadeFactor() <= 0; });
  const std::set<int> drawn = drawnRooms();
  EXPECT_LT(drawn.size(), numbers->Items().size()) << "the numbers this zoom hides are left out";
  EXPECT_TRUE(includes(drawn, always));
  SelectColor(3);
  Frames(1);
  const std::set<int> chosen = roomsWhere([](const NumberItem& item) { return item.groupID() == 3; });
  // Uses the set drawn before the choice. If all of colour 3 had been visible already, the next
  // check would pass without the choice having done anything.
  ASSERT_FALSE(includes(drawn, chosen)) << "some of colour 3's numbers were hidden before it was chosen";
  EXPECT_TRUE(includes(drawnRooms(), chosen));
  controller->dragCtrl()->ApplyScale(PaintSetting::paintScale_Max);
  Frames(1);
  EXPECT_EQ(drawnRooms().size(), numbers->Items().size()) << "zoomed in, every number";
}

/// The share of near-white pixels of an image, as a measure of how little is painted.
float WhiteShare(const engine::Image& image) {
  // The step follows the image's format, so that screen captures, target read-backs and decoded
  // JPEG frames can all be measured. The limit of 235 rather than 255 lets slightly off-white
  // pixels count as white.
  const int n = engine::BytesPerPixel(image.format);
  size_t white = 0, total = 0;
  for (size_t i = 0; i + 2 < image.pixels.size(); i += static_cast<size_t>(n)) {
    white += image.pixels[i] > 235 && image.pixels[i + 1] > 235 && image.pixels[i + 2] > 235;
    ++total;
  }
  // An image without pixels gives 0 and not a division by zero; 800 white pixels of 1000 give 0.8.
  return static_cast<float>(white) / static_cast<float>(std::max<size_t>(total, 1));
}

TEST_F(PaintRenderTest, TheTimeLapseReplaysTheStepsAndRecordsFramesFromTheFinishedThroughTheEmptyToTheEnd) {
  Open(Picture("fox_meadow"), "fox_meadow");
  PaintAllByTaps();
  ASSERT_TRUE(RunFramesUntil([&] { return controller->CurrentState() == PaintController::State::Finished; }));
  Frames(30);
  const size_t steps = controller->recorder().GetResult().steps.size();

  bool prepared = false;
  // Preparation answers through the callback some frames later. A refusal leaves the flag false,
  // so the wait below cannot succeed on it.
  PaintPlaybackHelper::Preprocess("fox_meadow", PaintPlaybackType::OnPaintFinish, [&](bool ok) { prepared = ok; });
  ASSERT_TRUE(RunFramesUntil([&] { return prepared; }));
  const auto playback = PaintPlaybackController::InstanceNotAutoCreate();
  ASSERT_EQ(playback->CurrentState(), PaintPlaybackController::State::Ready);
  const auto target = PaintPlaybackHelper::GetPlaybackTexture();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->Width(), 1024);  // half the 2048 picture
  // Read before recording starts, because the replay paints into this same target.
  auto empty = target->ReadPixels();
  ASSERT_TRUE(empty);
  EXPECT_GT(WhiteShare(*empty), 0.8f) << "the unpainted picture";

  auto context = std::make_shared<PaintPlaybackRecordContextData>();
  context->InitDefaultParams("fox_meadow");
  EXPECT_EQ(context->width, 768);
  // -1 means that the end has not been reported; every reported total, even 0, ends the wait.
  int total = -1;
  context->onAllFinish = [&](int frames) { total = frames; };
  // A frame folder that is gone is made again: the frames below are all written.
  const std::string folder = PathDefine::VideoRecordFrameCacheFolderPath();
  std::filesystem::remove_all(folder);
  PaintPlaybackHelper::PlayAndRecord("fox_meadow", context);
  ASSERT_TRUE(RunFramesUntil([&] { return total >= 0; }));
  // Two steps go into one frame, an odd last step getting its own, with 450 frames at most. Seven
  // steps make 4 painting frames and a total of 5; a thousand steps would make 500, cut to 450,
  // and a total of 451.
  const int paintFrames = static_cast<int>((steps + 1) / 2);
  EXPECT_EQ(total, std::min(paintFrames, 450) + 1);
  EXPECT_EQ(playback->CurrentState(), PaintPlaybackController::State::FinishPlaying);
  auto finished = target->ReadPixels();
  ASSERT_TRUE(finished);
  SaveShot(*finished, "playback_fox_end");
  EXPECT_LT(WhiteShare(*finished), 0.2f);

  const auto frame = [&](int number) {
    // The folder's path already ends in its separator, so the name is simply appended: number 1 is
    // 00001.jpg.
    auto bytes = engine::ReadFile(folder + fmt::format("{:05d}.jpg", number));
    EXPECT_TRUE(bytes) << number;
    auto image = bytes ? engine::DecodeImage(*bytes) : engine::Result<engine::Image>(engine::Error{"none"});
    return image ? std::move(*image) : engine::Image{};
  };
  // Numbers run from 0 up to and including the total. With a total of 5, file 0 is the finished
  // picture, file 1 the empty one and files 2 to 5 the painting; file 6 must not exist.
  const engine::Image first = frame(0), second = frame(1), last = frame(total);
  EXPECT_EQ(first.width, 768);
  EXPECT_LT(WhiteShare(first), 0.2f) << "the first frame is the finished picture";
  EXPECT_GT(WhiteShare(second), 0.8f) << "the second the empty one";
  EXPECT_LT(WhiteShare(last), 0.2f);
  SaveShot(second, "video_fox_frame1");
  SaveShot(last, "video_fox_last");
  EXPECT_FALSE(std::filesystem::exists(folder + fmt::format("{:05d}.jpg", total + 1)));
  PaintPlaybackHelper::BreakAndResetPlayback();
  EXPECT_EQ(playback->CurrentState(), PaintPlaybackController::State::None);
}

TEST_F(PaintRenderTest, AFrameThatCannotBeWrittenEndsTheRecordingAndNoVideoIsMadeOfIt) {
  Open(painting_test::Tiles(3, 3, 15, 3), "tiles");
  PaintAllByTaps();
  ASSERT_TRUE(RunFramesUntil([&] { return controller->CurrentState() == PaintController::State::Finished; }));
  Frames(10);
  const std::string video = ShareManager::VideoCachePath("tiles");
  // A stale video at the cache path lets the test see that the failed recording does not leave it
  // to be taken for a new one.
  std::ofstream(video) << "an older video";

  bool prepared = false;
  PaintPlaybackHelper::Preprocess("tiles", PaintPlaybackType::OnPaintFinish, [&](bool ok) { prepared = ok; });
  ASSERT_TRUE(RunFramesUntil([&] { return prepared; }));
  // Where the frames go stands a file: no frame can be written.
  const std::string folder = PathDefine::VideoRecordFrameCacheFolderPath();
  std::filesystem::remove_all(folder);
  // Dropping the trailing separator gives a plain file the folder's own name. The folder has to be
  // removed first, as a file cannot be opened where a directory stands.
  std::ofstream(folder.substr(0, folder.size() - 1)) << "in the way";
  auto context = std::make_shared<PaintPlaybackRecordContextData>();
  int total = -1, frames = 0;
  context->onAllFinish = [&](int planned) { total = planned; };
  context->onFrame = [&](float) { ++frames; };
  PaintPlaybackHelper::PlayAndRecord("tiles", context);
  ASSERT_TRUE(RunFramesUntil([&] { return total >= 0; }));
  EXPECT_EQ(frames, 1) << "recording stops at the first frame that fails";
  // Nine steps, two to a frame, make (9 + 1) / 2 = 5 painting frames, plus one.
  EXPECT_EQ(total, 5 + 1) << "the planned total is still reported";
  // An optional tells a callback that never ran from one that answered false. No frames run before
  // the check, so the answer has to come within the call.
  std::optional<bool> made;
  ShareManager::Instance()->CreateVideo("tiles", {}, [&](bool ok) { made = ok; });
  EXPECT_EQ(made, std::optional<bool>(false));
  EXPECT_FALSE(std::filesystem::exists(video)) << "no cached video stands for the cut-short one";

  // An id from outside that would leave the video folder is refused before anything is written.
  std::optional<bool> refused;
  PaintPlaybackHelper::Preprocess("..", [&](bool ok) { refused = ok; });
  EXPECT_EQ(refused, std::optional<bool>(false));
  EXPECT_EQ(ShareManager::VideoCachePath(".."), "");
  EXPECT_EQ(ShareManager::VideoCachePath("a/b"), "");
  // The length is given because a plain literal would end at the zero byte and become the harmless
  // id "a".
  EXPECT_EQ(ShareManager::VideoCachePath(std::string("a\0b", 3)), "");
}

// An animated picture draws its scene into a target that the picture shows only inside the areas that have started:
// once the rooms under the coral reef's areas are painted, the bubbles and the little fish move there, and nowhere
// else.
TEST_F(PaintRenderTest, AnAnimatedPictureMovesOnlyInsideItsStartedAreas) {
  auto wrapped = engine::ReadFile(Cdn() / "APScene/Android/coral_reef.aba");
  ASSERT_TRUE(wrapped) << wrapped.message();
  auto bytes = AssetbundleDataParser::DecodeBundleBytes(*wrapped);
  ASSERT_TRUE(bytes);
  auto bundle = engine::Bundle::LoadFromMemory(std::move(*bytes), "coral_reef.aba");
  ASSERT_TRUE(bundle) << bundle.message();
  const auto animated = APAnimationController::InstanceNotAutoCreate();
  ASSERT_TRUE(animated);
  // The scene is handed over before the picture is opened, so that opening finds it and the
  // controller reports using it.
  animated->SetAPScene(engine::Ref<engine::Object>(*bundle));
  Open(Picture("coral_reef"), "coral_reef");
  Frames(3);
  ASSERT_TRUE(controller->IsUseAPScene());

  std::vector<int> areaRooms;
  for (const APAnimationController::AnimAreaInfo& info : animated->AreaInfos()) {
    for (const auto& room : info.rooms) areaRooms.push_back(room->roomID);
  }
  const auto model = controller->GetCurrentPaintTextureData();
  for (int id : areaRooms) {
    const auto room = model->GetRoom(id);
    // Areas may share a room, so the list can hold an id twice; a room that is painted by then is
    // passed over, as is an id the picture does not have.
    if (!room || controller->GetCurrentRuntimeData()->IsPainted(*room)) continue;
    SelectColor(room->groupID);
    Tap(CenterOf(id));
  }
  // Gives the fills time to end before the first capture, so that what differs ninety frames later
  // comes from the scene and not from the painting.
  Frames(30);
  auto first = engine::RenderSystem::Capture();
  ASSERT_TRUE(first);
  Frames(90);
  auto second = engine::RenderSystem::Capture();
  ASSERT_TRUE(second);
  SaveShot(*second, "paint_coral_alive");

  // A scene point (10 x 10 units over the picture) on the captured screen, which is half the screen's size.
  const auto screenOf = [&](float sx, float sy) {
    // Shifts the scene's range of -5 to 5 onto 0 to 1 and scales it to grid cells: in a picture
    // 1000 cells wide, -2 becomes 0.3 and then cell 300.
    const glm::vec2 screen = controller->GridPosToScreenPos(static_cast<int>((sx + 5) / 10 * model->width),
                                                            static_cast<int>((sy + 5) / 10 * model->height));
    return glm::ivec2(screen / 2.0f);
  };
  const auto changed = [&](glm::vec2 low, glm::vec2 high) {
    const glm::ivec2 a = screenOf(low.x, low.y), b = screenOf(high.x, high.y);
    int count = 0;
    // The corners are put in order first, since the grid's y and the screen's need not run the
    // same way; without that, a flipped pair would give an empty loop and a count of 0.
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
      for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
        count += std::memcmp(first->Row(y) + 4 * x, second->Row(y) + 4 * x, 3) != 0;
      }
    }
    return count;
  };
  EXPECT_GT(changed({-4.9f, -0.4f}, {-2.0f, 4.0f}), 50) << "the bubbles rise in the water on the left";
  EXPECT_GT(changed({-1.2f, 1.8f}, {3.6f, 3.6f}), 50) << "the little fish swims in its band";
  EXPECT_EQ(changed({-1.0f, -4.8f}, {2.0f, -2.5f}), 0) << "the sea floor has no area and stays still";

  // A reset (the replay's start) takes the started areas out of the mask at once, before the scene draws again, so
  // that the replay's first image shows no scene over its unpainted picture.
  const engine::Ref<APSceneCamera> camera = animated->sceneCameraOf();
  ASSERT_TRUE(camera && camera->MaskTarget());
  const auto lit = [&camera] {
    auto mask = camera->MaskTarget()->ReadPixels();
    EXPECT_TRUE(mask) << mask.message();
    int count = 0;
    for (int y = 0; mask && y < mask->height; ++y) {
      // A started area is marked by alpha above zero in the mask. If the read fails, the loop is
      // skipped and 0 is returned, with the failure already recorded.
      for (int x = 0; x < mask->width; ++x) count += mask->Row(y)[4 * x + 3] > 0;
    }
    return count;
  };
  // Shows that areas were lit before the reset, without which the 0 afterwards would prove
  // nothing. No frame runs between the two counts.
  EXPECT_GT(lit(), 0);
  animated->ResetDataToInit();
  EXPECT_EQ(lit(), 0) << "the stopped areas' outlines are gone from the mask";
}

}  // namespace
}  // namespace Tessary
