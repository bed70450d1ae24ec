#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/io/image.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "picture/container/image_data.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_texture_data.h"
#include "picture/processing/texture_process_task.h"
#include "picture/tasks/task_managers.h"
#include "support/frames_until.h"
#include "support/log_lines.h"

namespace Tessary::testing_support {

using Bytes = std::vector<uint8_t>;

/// Collects log lines from any thread.
using LogCapture = Tessary::testing::LogLines;

/// A line image as PNG: alpha is each pixel's line factor. `factors` has one byte per pixel, row 0 at the bottom.
inline Bytes LinePng(int width, int height, const std::vector<uint8_t>& factors) {
  engine::Image image = engine::Image::Blank(width, height, engine::PixelFormat::RGBA32);
  for (size_t i = 0; i < factors.size(); ++i) image.pixels[4 * i + 3] = factors[i];
  return *engine::EncodePng(image);
}

/// A scene with the painting task manager, and frames run until a condition holds.
class PictureTest : public ::testing::Test, public Tessary::testing::FramesUntil {
 protected:
  void SetUp() override {
    engine::Time::SetFixedStep(1.0 / 60);
    managerNode = engine::Node::Create("PaintTaskManager");
    managerNode->AddComponent<PaintTaskManager>();
  }
  void TearDown() override {
    GridCoreData::ClearCurrent();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
  }

  struct Outcome {
    bool completed = false;
    std::shared_ptr<PaintTextureData> model;
  };

  /// Processes a container as the paint controller does and waits for the completion.
  Outcome Process(std::shared_ptr<const ImageData> data, bool extrude = true) {
    auto task = std::make_shared<TextureProcessTask>(std::move(data), "picture", RoomGroupSortType::色块最多的排前面,
                                                     true, extrude);
    auto outcome = std::make_shared<Outcome>();
    task->onComplete = [outcome](Task& finished) {
      outcome->model = static_cast<TextureProcessTask&>(finished).GetResult();
      outcome->completed = true;
      finished.Dispose();
    };
    task->Start();
    EXPECT_TRUE(RunFramesUntil([&] { return outcome->completed; }));
    return *outcome;
  }

  engine::Ref<engine::Node> managerNode;
};

}  // namespace Tessary::testing_support
