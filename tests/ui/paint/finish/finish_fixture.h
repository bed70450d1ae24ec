#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "data/records/picture_save_data.h"
#include "engine/core/settings.h"
#include "engine/io/image.h"
#include "ui/home/shell/cell_list_window.h"
#include "ui/look_checks.h"
#include "ui/widgets/feedback/feedback_render_fixture.h"

namespace Tessary::UI {

/// A data folder of the test's own, empty at the start and removed when the test program ends.
inline std::string UseScratchDataDir() {
  struct Made {
    std::vector<std::filesystem::path> dirs;
    ~Made() {
      std::error_code error;
      for (const auto& dir : dirs) std::filesystem::remove_all(dir, error);
    }
  };
  static Made made;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      std::string("veyrin-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(getpid());
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are named "Suite/Test/param"
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  made.dirs.push_back(dir);
  if (!engine::Settings::Has("data.dir")) {
    EXPECT_TRUE(engine::Settings::DeclareText(R"({"data.dir": {"value": ""}})", "test"));
  }
  EXPECT_TRUE(engine::Settings::Set("data.dir", dir.string()));
  return dir.string();
}

/// The step record of a picture painted with a single fill, as a finished picture keeps it.
inline void WriteStepRecord(const std::string& picName) {
  PictureSaveData record;
  record.picNameID = picName;
  record.record.steps = {{1, 0, 0}};
  std::filesystem::create_directories(std::filesystem::path(PathDefine::GetPicSaveDataPath(picName)).parent_path());
  ASSERT_TRUE(FileHelper::SavePicData(record));
}

/// A flat picture in the palette's colours: a sky, a hill and a sun, as a painted picture's image.
inline void WritePaintedPicture(const std::string& picName, PicTextureType type, PicAspectType aspect, int width,
                                int height, bool unpainted = false) {
  engine::Image image;
  image.width = width;
  image.height = height;
  image.format = engine::PixelFormat::RGBA32;
  image.pixels.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &image.pixels[(static_cast<size_t>(y) * width + x) * 4];
      const float fx = static_cast<float>(x) / width;
      const float fy = static_cast<float>(y) / height;
      const float hill = 0.35f + 0.08f * std::sin(fx * 6.28f);
      const float dx = fx - 0.7f;
      const float dy = (fy - 0.7f) * height / width;
      uint32_t color = 0xA9C4FF;  // sky
      if (dx * dx + dy * dy < 0.012f) color = 0xFFC247;
      if (fy < hill) color = 0x4CC38A;
      if (fy < hill - 0.12f) color = 0x3BA574;
      if (fy < 0.12f && std::fmod(fx * 8, 1.f) < 0.5f) color = 0xFF74A8;
      // An unpainted picture shows its regions pale, waiting for their colours.
      const auto channel = [&](int shift) {
        const int value = (color >> shift) & 0xFF;
        return static_cast<uint8_t>(unpainted ? 255 - (255 - value) / 6 : value);
      };
      p[0] = channel(16);
      p[1] = channel(8);
      p[2] = channel(0);
      p[3] = 255;
    }
  }
  auto png = engine::EncodePng(image);
  ASSERT_TRUE(png);
  const std::string path = PathDefine::GetPicTexturePath(picName, type, aspect);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
}

}  // namespace Tessary::UI

namespace Tessary::UI {

/// The three screens the windows are looked at on, at half their design size.
struct LookDevice {
  const char* name;
  glm::ivec2 size;
  bool notch;
};
inline constexpr LookDevice kLookDevices[] = {
    {"phone", {540, 960}, false}, {"notch", {540, 1170}, true}, {"tablet", {768, 1024}, false}};

/// Windows drawn on one of the devices, for looking at.
class PaintLookTest : public FeedbackTest, public ::testing::WithParamInterface<LookDevice> {
 protected:
  void SetUp() override {
    UseScratchDataDir();
    device_ = GetParam();
    auto window = engine::Window::Open({.size = device_.size, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    engine::CanvasScaler::ForceNotch(device_.notch);
    FeedbackTest::SetUp();
    engine::Screen::SetSize(device_.size);
    engine::RenderSystem::Install();
  }
  void TearDown() override {
    FeedbackTest::TearDown();
    engine::CanvasScaler::ForceNotch(std::nullopt);
    window_.reset();
  }
  void MakeRoot() override {
    engine::Screen::SetSize(device_.size);
    root = engine::Node::Create("UI Root");
    engine::Ref<engine::Node> camera_node = engine::Node::Create("UICamera", root);
    camera_node->AddComponent<Game::UI::UICamera>();
    camera_ = camera_node->AddComponent<engine::Camera>();
    camera_->SetTargetTexture(engine::RenderTarget::Create(device_.size.x, device_.size.y));
    engine::Ref<engine::Node> canvas_node = engine::Node::Create("Canvas", root);
    engine::Ref<engine::Canvas> canvas = canvas_node->AddComponent<engine::Canvas>();
    canvas->SetMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera_);
    canvas_node->AddComponent<engine::CanvasScaler>();
  }
  void Shot(const std::string& name) {
    Step();
    auto pixels = camera_->TargetTexture()->ReadPixels();
    ASSERT_TRUE(pixels) << pixels.message();
    engine::SaveShot(*pixels, name + "_" + device_.name);
    // Every shot is also read as a reviewer would.
    ExpectTextsClear(*root);
  }

  LookDevice device_{};
  std::unique_ptr<engine::Window> window_;
  engine::Ref<engine::Camera> camera_;
};

}  // namespace Tessary::UI
