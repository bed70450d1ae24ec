#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "data/paths/path_define.h"
#include "engine/core/input.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/image.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_controller_answers.h"
#include "picture/container/image_data.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/tasks/task_managers.h"
#include "support/frames_until.h"

namespace Tessary::painting_test {

/// A line image as PNG: alpha is each pixel's line factor, row 0 at the bottom.
inline std::vector<uint8_t> LinePng(int width, int height, const std::vector<uint8_t>& factors) {
  engine::Image image = engine::Image::Blank(width, height, engine::PixelFormat::RGBA32);
  for (size_t i = 0; i < factors.size(); ++i) image.pixels[4 * i + 3] = factors[i];
  return *engine::EncodePng(image);
}

/// A picture of `columns` x `rows` square cells of `cell` pixels, one-pixel lines between them. Cell i (from the
/// bottom-left, row by row) is room i + 1 in group i % groups + 1; each group has its own colour.
inline ImageData Tiles(int columns, int rows, int cell, int groups) {
  ImageData data;
  const int width = columns * (cell + 1) + 1, height = rows * (cell + 1) + 1;
  std::vector<uint8_t> factors(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x % (cell + 1) == 0 || y % (cell + 1) == 0) factors[x + y * width] = 255;
    }
  }
  data.imageBytes = LinePng(width, height, factors);
  data.imageIconBytes = {1};
  for (int g = 0; g < groups; ++g) {
    data.metaData.roomGroupsData.push_back(
        {.id = g + 1, .R = 40 + 50 * g % 200, .G = 200 - 30 * g % 180, .B = 90 + 70 * g % 160});
  }
  for (int i = 0; i < columns * rows; ++i) {
    const int cx = (i % columns) * (cell + 1) + 1 + cell / 2, cy = (i / columns) * (cell + 1) + 1 + cell / 2;
    const auto& group = data.metaData.roomGroupsData[static_cast<size_t>(i % groups)];
    data.metaData.roomDatas.push_back(
        {.id = i + 1, .valid = 1, .px = cx, .py = cy, .pr = cell / 2, .R = group.R, .G = group.G, .B = group.B});
    data.metaData.roomGroupsData[static_cast<size_t>(i % groups)].roomIds.push_back(i + 1);
  }
  return data;
}

/// The server folder of the content build, with the pictures' containers, thumbnails and bundles.
inline std::filesystem::path Cdn() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "cdn/release/1.0";
}

/// The paint scene of the game, with the painting worker, and a picture opened in it.
class PaintingTest : public ::testing::Test, public Tessary::testing::FramesUntil {
 protected:
  void SetUp() override {
    root = PathDefine::persistentDataPath();
    std::filesystem::remove_all(root);
    for (const std::string& folder : {PathDefine::PicSaveFolderPath(), PathDefine::PicTexFolderPath(),
                                      PathDefine::TempDataFolderPath(), PathDefine::VideoRecordFrameCacheFolderPath(),
                                      PathDefine::VideoCacheFolderPath(), PathDefine::DebugSaveFileFolderPath()}) {
      std::filesystem::create_directories(folder);
    }
    engine::Time::SetFixedStep(1.0 / 60);
    engine::Screen::SetSize({1080, 1920});
    engine::Input::Reset();
    engine::InstallUISystems();
    engine::Resources::Install();
    PaintSetting::AllowPaintTween = false;
    managerNode = engine::Node::Create("PaintTaskManager");
    managerNode->AddComponent<PaintTaskManager>();
    // Start-up puts the controller's answers in the slots of the levels below.
    PaintControllerAnswers::FillSlots();
    const engine::Status loaded = engine::Scenes::LoadNow("paint");
    ASSERT_TRUE(loaded) << loaded.message();
    controller = PaintController::InstanceNotAutoCreate();
    ASSERT_TRUE(controller);
  }

  void TearDown() override {
    GridCoreData::ClearCurrent();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::ShaderGlobals::Clear();
    engine::DestroyAllKept();
    std::filesystem::remove_all(root);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(0);
  }

  /// Opens the picture as the picture entry does and waits until it can be painted.
  void Open(ImageData data, const std::string& picNameID = "tiles") {
    controller->SetHighlightTexture("");
    controller->Show();
    controller->SetConfig(std::make_shared<const ImageData>(std::move(data)), picNameID);
    controller->StartPaint([](bool, bool) { return true; });
    ASSERT_TRUE(RunFramesUntil([&] { return controller->CurrentState() == PaintController::State::Ready; }));
  }

  /// A tap of the mouse at a screen point: down in one frame, up in the next.
  void Tap(glm::vec2 point) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
    engine::Frame::Run(0);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
    engine::Frame::Run(0);
  }
  /// The screen point of a room's centre.
  glm::vec2 CenterOf(int roomID) {
    const std::shared_ptr<PaintTextureData> model = controller->GetCurrentPaintTextureData();
    const std::shared_ptr<Room> room = model->GetRoom(roomID);
    const glm::ivec2 center = PaintController::CenterGridOf(*room, model->width);
    return controller->GridPosToScreenPos(center.x, center.y);
  }
  void SelectColor(int groupID, bool isRepeat = false) {
    auto args = std::make_shared<ClickColorBlockArgs>();
    args->groupId = groupID;
    args->isRepeat = isRepeat;
    UIResponse::onClickColorBlock(args);
  }

  std::string root;
  engine::Ref<engine::Node> managerNode;
  engine::Ref<PaintController> controller;
};

/// The same in a headless window that draws every frame; skipped where no OpenGL ES 3.0 context can be made.
class PaintingRenderTest : public PaintingTest {
 protected:
  void SetUp() override {
    auto window = engine::Window::Open({.size = {540, 960}, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    PaintingTest::SetUp();
    engine::RenderSystem::Install();
  }
  void TearDown() override {
    PaintingTest::TearDown();
    window_.reset();
  }

  std::unique_ptr<engine::Window> window_;
};

}  // namespace Tessary::painting_test
