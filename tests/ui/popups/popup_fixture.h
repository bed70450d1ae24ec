#pragma once

#include <memory>

#include "data/props/user_prop_data_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "facades/data_manager/data_manager.h"
#include "progress/achievements/achievement_data_proxy.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "progress/level/level_data_proxy.h"
#include "progress/save/player_data_proxy.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::UI {

/// The player's records loaded fresh from a data folder of the test's own.
inline void LoadFreshPlayer() {
  FD::DataManager& data = *FD::DataManager::Instance();
  data.playerDataProxy()->Load();
  data.userPropData()->Load();
  data.gzoDataProxy()->Load();
  data.levelDataProxy()->Load();
  data.achievementDataProxy()->Load();
  data.achievementRewardDataProxy()->Load();
  data.dailyTaskDataProxy()->Load();
}

/// Windows of the pop-ups over a fresh player, on the design screen.
class PopupTest : public FeedbackTest {
 protected:
  void SetUp() override {
    UseScratchDataDir();
    FeedbackTest::SetUp();
    LoadFreshPlayer();
  }
  /// No window may leave the screen blocked.
  void TearDown() override {
    EXPECT_EQ(Panel_TopMaskWindow::OpenCount(), 0);
    FeedbackTest::TearDown();
  }
};

/// The same windows drawn on each of the look devices.
class PopupLookTest : public PaintLookTest {
 protected:
  void SetUp() override {
    PaintLookTest::SetUp();
    if (IsSkipped()) return;
    LoadFreshPlayer();
  }
};

}  // namespace Tessary::UI
