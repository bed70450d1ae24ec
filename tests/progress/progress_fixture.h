#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/data_fixture.h"
#include "data/records/base_picture.h"
#include "data/records/picture_group.h"
#include "engine/core/log.h"
#include "facades/data_manager/data_manager.h"
#include "framework/json/json_helper.h"
#include "framework/threading/main_loop.h"
#include "progress/map_catalogue.h"
#include "support/log_lines.h"

namespace Tessary::testing {

/// A picture catalogue of a few entries whose classes are its own too.
class FixtureCatalogue final : public testing_support::MapCatalogue {
 public:
  std::optional<int> GetPicClassIdByName(std::string_view name) const override {
    auto found = classIds.find(std::string(name));
    if (found == classIds.end()) return std::nullopt;
    return found->second;
  }

  std::map<std::string, int> classIds;
};

using LogRecorder = LogLines;

/// A data folder with a player-save folder, the main-thread queue that start-up makes, and a catalogue of the test's
/// own pictures.
class ProgressTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The load's storage cleaning ends only once its reports have come through the queue.
    Game::MainLoop::Init();
    std::filesystem::create_directories(root + "/PlayerSave");
    auto owned = std::make_unique<FixtureCatalogue>();
    catalogue = owned.get();
    PictureCatalogue::Use(std::move(owned));
  }
  void TearDown() override {
    PictureCatalogue::Use(nullptr);
    DataTest::TearDown();
  }

  NormalPicture& AddPicture(const std::string& name, PicDataType type = PicDataType::Normal) {
    auto picture = std::make_shared<NormalPicture>();
    picture->picName = name;
    picture->picDataType = type;
    catalogue->pictures[name] = picture;
    return *picture;
  }
  /// A jigsaw set of pieces "<id>_0", "<id>_1", ...
  void AddJigsaw(const std::string& id, int pieces) {
    auto group = std::make_shared<JigsawPictureGroup>();
    group->set_groupId(id);
    for (int i = 0; i < pieces; ++i) {
      NormalPicture& piece = AddPicture(id + "_" + std::to_string(i));
      piece.jigsawId = id;
      piece.jigsawIndex = i;
      group->picList().push_back(catalogue->pictures[piece.picName]);
    }
    catalogue->jigsaws[id] = group;
  }

  static constexpr double kLoadFrameSeconds = 1.0 / 60;
  /// How long a load may take before the test gives up on it.
  static constexpr std::chrono::seconds kLoadWaitLimit{20};

  /// The whole local load of the data owner.
  static FD::DataManager& LoadAll() {
    auto manager = FD::DataManager::Instance();
    manager->LoadData();
    // The storage cleaning of the load deletes files on a thread of its own and polls it on game time, so the frames
    // move the clock on until the load ends, however long that thread takes to be scheduled.
    const auto deadline = std::chrono::steady_clock::now() + kLoadWaitLimit;
    while (!manager->isDone() && std::chrono::steady_clock::now() < deadline) {
      engine::Frame::Run(kLoadFrameSeconds);
      std::this_thread::yield();
    }
    EXPECT_TRUE(manager->isDone());
    return *manager;
  }

  /// What painting raises when a picture's painted data is saved, and when it was the last region.
  static void SavePainted(const std::string& name, bool finished) {
    auto args = std::make_shared<SavePaintedDataArgs>();
    args->picNameID = name;
    args->isFinishPaint = finished;
    args->totalPaintTime = 12.5f;
    GameResponse::Paint::onSavePaintedData(args);
    if (!finished) return;
    auto finish = std::make_shared<FinishAllPaintArgs>();
    finish->picNameID = name;
    GameResponse::Paint::onFinishAllPaint(finish);
  }

  FixtureCatalogue* catalogue = nullptr;
};

}  // namespace Tessary::testing
