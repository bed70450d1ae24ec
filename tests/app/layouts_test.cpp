/*
 * Builds the start-up prefabs under one parent node and then loads both scenes, and reports any
 * that fails by its path with the loader's message.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "engine/io/resources.h"
#include "engine/scene/layout.h"

namespace Tessary {
namespace {

using testing::AppTest;

TEST_F(AppTest, EveryLayoutOfTheStartUpBuildsWithAllItsFields) {
  engine::Ref<engine::Node> parent = engine::Node::Create("parent");
  for (const char* path :
       {"ui/prefabs/panel_pre_loading", "ui/debug/panel_debug_options", "ui/debug/panel_debug_entry",
        "ui/debug/item_action", "ui/debug/item_info", "ui/debug/item_number", "ui/debug/item_category"}) {
    auto made = engine::Resources::Instantiate(path, parent);
    // EXPECT keeps the loop going, so one broken layout does not hide those after it.
    EXPECT_TRUE(made) << path << ": " << made.message();
  }
  for (const char* scene : {"launch", "Game"}) {
    const engine::Status loaded = engine::Scenes::LoadNow(scene);
    EXPECT_TRUE(loaded) << scene << ": " << loaded.message();
  }
}

}  // namespace
}  // namespace Tessary
