#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/paths/path_define.h"
#include "engine/io/preferences.h"
#include "engine/scene/layout.h"
#include "engine/ui_fixture.h"
#include "facades/content/net_data_manager.h"
#include "framework/extensions/y_tools.h"
#include "support/test_sdk.h"

namespace Tessary::UI {

/// The 1080 x 1920 test screen over a loaded content manager in this test's own data folder.
class HomeContentTest : public engine::UiTest {
 protected:
  void SetUp() override {
    engine::UiTest::SetUp();
    Game::YTools::Init();
    root = PathDefine::persistentDataPath();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    testing::InstallTestSdk();
    engine::Preferences::DeleteAll();
    manager = NetDataManager::Instance();
    ASSERT_TRUE(manager);
    manager->LoadData();
    for (int i = 0; i < 200 && !manager->isDone(); ++i) Step();
    ASSERT_TRUE(manager->isDone());
  }
  void TearDown() override {
    engine::UiTest::TearDown();
    std::filesystem::remove_all(root);
  }

  /// The component `T` of a layout written in the test, made under the canvas.
  template <typename T>
  engine::Ref<T> Make(const std::string& xml) {
    auto layout = engine::Layout::Parse(xml, "home_test.xml");
    EXPECT_TRUE(layout) << layout.message();
    if (!layout) return {};
    auto node = (*layout)->Instantiate(canvas);
    EXPECT_TRUE(node) << node.message();
    return node ? (*node)->GetComponent<T>() : engine::Ref<T>();
  }

  std::string root;
  engine::Ref<NetDataManager> manager;
};

}  // namespace Tessary::UI
