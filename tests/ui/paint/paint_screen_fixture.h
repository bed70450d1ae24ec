#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/paths/path_define.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui_state.h"
#include "facades/data_manager/data_manager.h"
#include "framework/extensions/y_tools.h"
#include "framework/windows/ui_manager.h"
#include "net/language/language_proxy.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_controller_answers.h"
#include "painting/painting_fixture.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/paint/paint_runtime_data.h"
#include "picture/tasks/task_managers.h"
#include "support/frames_until.h"
#include "support/test_fonts.h"
#include "support/test_sdk.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/paint/block_item.h"
#include "ui/paint/block_panel.h"
#include "ui/paint/panel_paint_view_third.h"

namespace Tessary::UI::paint_test {

/// Stands in for the loading screen: once the paintable model is ready it tells the navigation, which opens the
/// painting screen.
class LoadingStandIn final : public engine::Object {
 public:
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args) {
    // The payload is passed on field by field, with the runtime data shared, so the screen works
    // on the very model that the controller prepared.
    auto finished = std::make_shared<LoadPaintPictureFinishedArgs>();
    finished->picName = args->picNameID;
    finished->runtimeData = args->runtimeData;
    finished->isDetectedBlackTexture = args->isDetectedBlackTexture;
    UIBridge::onLoadPaintPictureFinished(finished);
  }
};

/// The game's paint scene with the UI root over it, as the main scene has them, the player's data loaded, the
/// navigation listening, and a picture opened through it onto the painting screen.
class PaintScreenTest : public ::testing::Test, public Tessary::testing::FramesUntil {
 protected:
  void SetUp() override {
    Game::YTools::Init();
    sdk = Tessary::testing::InstallTestSdk();
    root = PathDefine::persistentDataPath();
    // Removed before use as well as in TearDown, so files left by a run that broke off cannot turn
    // up as saved progress. The folders the game writes to are then made again, empty.
    std::filesystem::remove_all(root);
    for (const std::string& folder :
         {PathDefine::PicSaveFolderPath(), PathDefine::PicTexFolderPath(), PathDefine::TempDataFolderPath(),
          PathDefine::VideoRecordFrameCacheFolderPath(), PathDefine::VideoCacheFolderPath(),
          PathDefine::DebugSaveFileFolderPath(), root + "/PlayerSave"}) {
      std::filesystem::create_directories(folder);
    }
    engine::StartUiState(ScreenSize());
    engine::Resources::Install();
    ASSERT_TRUE(engine::TestFont());
    PaintSetting::AllowPaintTween = false;

    PaintControllerAnswers::FillSlots();
    const engine::Status loaded = engine::Scenes::LoadNow("paint");
    ASSERT_TRUE(loaded) << loaded.message();
    auto ui = engine::Resources::Instantiate("ui/prefabs/common/ui_root");
    ASSERT_TRUE(ui) << ui.message();
    BeforeWindows();
    managerNode = engine::Node::Create("PaintTaskManager");
    managerNode->AddComponent<PaintTaskManager>();

    FD::DataManager& data = *FD::DataManager::Instance();
    data.languageProxy()->Init();
    // A language table without entries, so the tests cannot come to rely on translated wording.
    data.languageProxy()->LoadBuiltinTables(R"({"English": {}})");
    data.LoadData();
    // Loading moves on with the frames. The limit of 120, two seconds at 60 a second, makes a load
    // that never ends fail at the assertion and not hang the run.
    for (int frame = 0; frame < 120 && !data.isDone(); ++frame) Frame();
    ASSERT_TRUE(data.isDone());

    ASSERT_TRUE(Game::UI::UIManager::Instance());
    // Called for its effect and not its result: the navigation has to exist and listen before a
    // picture is opened, or nothing would show the painting screen.
    UILogicController::Instance();
    // Takes the controller that came with the paint scene. A scene without one fails at the
    // assertion below.
    controller = PaintController::InstanceNotAutoCreate();
    ASSERT_TRUE(controller);
    loading = engine::New<LoadingStandIn>();
    GameResponse::Paint::onPaintInitFinish.Add(loading.Get(), &LoadingStandIn::OnPaintInitFinish);
  }

  void TearDown() override {
    // First, while the listener still exists. The scene then goes before the resources it was
    // built from, and the data folder goes last.
    GameResponse::Paint::onPaintInitFinish.RemoveAll(loading.Get());
    GridCoreData::ClearCurrent();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::Tweens::Clear();
    engine::ShaderGlobals::Clear();
    engine::Resources::UnloadAll();
    engine::DestroyAllKept();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    std::filesystem::remove_all(root);
  }

  virtual glm::vec2 ScreenSize() const { return {1080, 1920}; }
  /// Before any window exists: a test that draws sets its screen up here.
  virtual void BeforeWindows() {}

  static void Frame() { engine::Frame::Run(0); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Time is counted at 60 frames a second, and the added 0.5 rounds to the nearest frame: 0.51 s
  // is 30.6 frames and runs 31, where plain truncation would run 30.
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  /// Enters the picture as the game does and waits for the painting screen.
  void Open(ImageData data, const std::string& picNameID = "tiles") {
    controller->SetHighlightTexture("");
    controller->Show();
    // The picture is moved into a shared constant object, so the caller's argument is used up and
    // nothing can change the picture afterwards.
    controller->SetConfig(std::make_shared<const ImageData>(std::move(data)), picNameID);
    controller->StartPaint([](bool, bool) { return true; });
    // The model and the window are waited for separately, so a failure tells which half of the
    // opening got stuck.
    ASSERT_TRUE(RunFramesUntil([&] { return controller->CurrentState() == PaintController::State::Ready; }));
    ASSERT_TRUE(RunFramesUntil([&] { return Manager().IsWindowShown<Panel_PaintView_Third>(); }));
    // Fetched at each opening, as a test may leave the picture and open it again. ASSERT macros
    // work only in void functions, so the window is kept in a member and not returned.
    screen = Manager().GetWindow<Panel_PaintView_Third>();
    Seconds(0.5);
  }

  static Game::UI::UIManager& Manager() { return *Game::UI::UIManager::Instance(); }

  /// A finger's tap at a screen point: down in one frame, up in the next.
  static void TapAt(glm::vec2 point) {
    // The pointer is moved first, so that it already rests on the target when the press is
    // handled.
    engine::Input::FeedMouseMove(point);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
    Frame();
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
    Frames(2);
  }
  /// The screen point of a UI node's centre.
  static glm::vec2 ScreenPoint(const engine::Node& node) {
    const engine::Canvas* canvas = engine::Canvas::Of(node);
    const auto corners = node.WorldCorners();
    // The centre is the mean of two opposite corners: (100, 200) and (300, 260) give (200, 230). A
    // node outside any canvas gives the screen's origin.
    return canvas ? canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f) : glm::vec2(0, 0);
  }
  static void Tap(const engine::Node& node) { TapAt(ScreenPoint(node)); }
  void TapNamed(std::string_view name) {
    engine::Ref<engine::Node> node = screen->GetNode().FindDescendant(name);
    ASSERT_TRUE(node) << name;
    Tap(*node);
  }

  engine::Ref<BlockPanel> Palette() const { return screen->Palette(); }
  /// Taps the colour's swatch, first sliding it into view as a finger would.
  void TapColor(int groupId) {
    engine::Ref<BlockItem> item = Palette()->FindItem(groupId);
    ASSERT_TRUE(item) << groupId;
    if (!Palette()->IsItemFullVisible(item)) {
      // Without animation the move needs just one frame before the swatch's new place can be
      // tapped.
      Palette()->AdjustItemToMiddle(item, false, {});
      Frame();
    }
    Tap(item->rectTransform());
    Seconds(0.5);
  }
  /// The screen point of a region's centre on the canvas.
  glm::vec2 RoomPoint(int roomID) const {
    // The result holds for the canvas as it lies now, so callers work it out right before each tap
    // and do not keep it.
    const std::shared_ptr<PaintTextureData> model = controller->GetCurrentPaintTextureData();
    const std::shared_ptr<Room> room = model->GetRoom(roomID);
    const glm::ivec2 centre = PaintController::CenterGridOf(*room, model->width);
    return controller->GridPosToScreenPos(centre.x, centre.y);
  }
  /// Taps every region left in the selected colour, on the canvas.
  void PaintSelectedColor() {
    const auto runtime = controller->GetCurrentRuntimeData();
    const auto group = runtime->GetRoomGroup(controller->GetCurrentSelectedGroupID());
    ASSERT_TRUE(group);
    // A copy of the list: each tap takes its region out of the group, which would upset a loop
    // over the group's own list.
    const auto rooms = group->remainRooms;
    for (const auto& room : rooms) TapAt(RoomPoint(room->roomID));
  }

  std::string root;
  engine::Ref<engine::Node> managerNode;
  engine::Ref<PaintController> controller;
  engine::Ref<LoadingStandIn> loading;
  // Null until the first Open.
  engine::Ref<Panel_PaintView_Third> screen;
  engine::Ref<Tessary::testing::TestSdk> sdk;
};

}  // namespace Tessary::UI::paint_test
