/*
 * Gives each derived test an empty data folder and frames of a fixed step. SetUp wipes whatever
 * the folder held, and TearDown clears scenes, frames, routines and kept objects before it deletes
 * the folder. A fixture with its own SetUp must call this one first, because root is empty until
 * then.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/io/file.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"

namespace Tessary::testing {

/// A fresh data folder of this test's own process, frames at a fixed step, and the main thread recorded.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::YTools::Init();
    engine::Time::SetFixedStep(1.0 / 60);
    root = PathDefine::persistentDataPath();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  void TearDown() override {
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
    std::filesystem::remove_all(root);
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(0);
  }
  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  // A file that cannot be read gives "<missing>", so a comparison can tell it from an empty file,
  // which gives "".
  static std::string Read(const std::string& path) {
    auto text = engine::ReadTextFile(path);
    return text ? *text : std::string("<missing>");
  }

  std::string root;
};

}  // namespace Tessary::testing
