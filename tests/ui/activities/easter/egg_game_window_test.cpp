/*
 * Asks for the egg game while its content cannot be made and checks that the refusal is complete:
 * one false answer, no game state, and no panel even after a frame has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/egg/easter_egg_game_panel.h"
#include "ui/navigation/game_helper.h"
#include "ui/widgets/feedback/feedback_fixture.h"

namespace Tessary::UI {
namespace {

using EggGameWindowTest = FeedbackTest;

TEST_F(EggGameWindowTest, WithoutItsContentTheGameDoesNotOpenAndLeavesNoWindow) {
  // No Easter package here, so the game's content cannot be made.
  EasterEggMemoryData::InstallScreen(std::make_unique<EasterEggGameWindow>());
  std::vector<bool> heard;
  GameHelper::LoadEasterEggGame(0, true, [&heard](bool opened) { heard.push_back(opened); });
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(EasterEggMemoryData::Instance()->IsInGame());
  engine::Frame::Run(0);
  EXPECT_FALSE(Game::UI::UIManager::Instance()->GetWindow<EasterEggGamePanel>()) << "no window without a way out";
  EXPECT_FALSE(EasterEggMemoryData::Instance()->ExitGame());
  // The screen was installed through a static call and would outlive the test, so it is taken out
  // again here.
  EasterEggMemoryData::InstallScreen(nullptr);
}

}  // namespace
}  // namespace Tessary::UI
