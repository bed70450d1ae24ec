#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace engine {

/// Resources read from a scratch folder of the test's own, `root_`: fresh for each test, its files written by
/// `WriteFiles`, and removed afterwards with everything loaded from it.
class ResourceRootTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("veyrin-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    WriteFiles();
    Resources::SetRoot(root_);
    Resources::Install();
    Layouts::SetStyleFiles({});
  }
  void TearDown() override {
    Resources::UnloadAll();
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
    std::filesystem::remove_all(root_);
  }
  /// Writes the files that the test's resources start with.
  virtual void WriteFiles() {}

  std::filesystem::path root_;
};

/// Waits up to five seconds for the request to be done; answers whether it is.
inline bool WaitFor(LoadRequest& request) {
  for (int i = 0; i < 5000 && !request.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return request.IsDone();
}

}  // namespace engine
