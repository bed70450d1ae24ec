/*
 * Leads the player from an entrance to the level map, into a level's puzzle, and then on to
 * painting or back to the home window and the map. PlayLevel puts the choice of puzzle into shared
 * game settings and asks the game controller to enter. The way back is an event: the exit handler
 * records a finished level, decides whether the avatar unlock is due and picks the next screen.
 * Level data is looked up by id in the data store after such steps instead of being carried along.
 */
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"

#include "activities/tidy/tidy_activity_data.h"
#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "common/events/payloads/tidy_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/tidy_response.h"
#include "common/events/ui_bridge.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/frame/total_game_ctrl.h"
#include "ui/activities/tidy/panel_tidy_activity_choose_view.h"
#include "ui/activities/tidy/panel_tidy_activity_list_view.h"
#include "ui/activities/tidy/panel_tidy_enter_paint_loading.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::UI {

using Funnel = TidyActivityStatisticsCtrl::Action;

void TidyUILogicCtrl::OnInit() {
  TidyResponse::OnTidyActivityGameViewExit.Add(this, &TidyUILogicCtrl::OnTidyActivityGameViewExit);
}

// Ids 1 to 5 have their own puzzle. Any other id, such as 6 or 0, gets SortBook, so an unknown id
// still maps to a playable type.
StorageGameType TidyUILogicCtrl::LevelToGameType(int levelId) {
  switch (levelId) {
    case 1:
      return StorageGameType::SortJar;
    case 2:
      return StorageGameType::SortLeaf;
    case 3:
      return StorageGameType::MatchFruit;
    case 4:
      return StorageGameType::MatchCat;
    case 5:
      return StorageGameType::MatchCupboard;
    default:
      return StorageGameType::SortBook;
  }
}

void TidyUILogicCtrl::OpenTidyActivityFromEntrance(EntranceType type) {
  const TidyActivityInfo* info = NetDataHelper::GetTidyActivityInfo(true, true);
  if (!info) return;
  // A click on the icon is reported here; the banner and the tip open the map without this event.
  if (type == EntranceType::entrance) {
    TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(Funnel::clk_activity_icon_entrance, info,
                                                                     std::string{}, std::string{});
  }
  Panel_TidyActivityListView::ShowView(true);
}

void TidyUILogicCtrl::PlayLevel(const LevelInfo& level) {
  // The enter call below is given neither game nor level, so both settings must be in place before
  // it.
  CGameSettings::enterGame = CGame::StorageGame;
  CGameSettings::storageGameType = LevelToGameType(level.levleId);
  // The callback captures the id, not the reference, because `level` may be gone by the time the
  // enter ends. It then looks the level up again and sends no event if it is missing.
  const int levelId = level.levleId;
  Panel_TopMaskWindow::OpenTopMask(false);
  const bool started = TotalGameCtrl::Instance()->TryEnterGameByGameSetting(
      [levelId](const EnterGameProcess& process) {
        // On failure the windows are left as they are, so the player stays where the tap was made;
        // the mask below closes in either case.
        if (process.isSuccess) {
          if (auto manager = Game::UI::UIManager::Instance()) {
            manager->HideWindow<GameMainWindow>(true);
            manager->HideWindow<Panel_TidyActivityChooseView>(false);
            manager->HideWindow<Panel_TidyActivityListView>(false);
          }
          const LevelInfo* entered = NetDataHelper::GetTidyActivityLevelInfo(levelId);
          if (entered) {
            TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(
                Funnel::enter_level, NetDataHelper::GetTidyActivityInfo(false, true), entered->levleId,
                entered->status);
          }
        }
        Panel_TopMaskWindow::CloseTopMask();
      },
      nullptr);
  // A refused enter never reports back, so the mask it opened closes here.
  if (!started) Panel_TopMaskWindow::CloseTopMask();
}

void TidyUILogicCtrl::OnTidyActivityGameViewExit(const std::shared_ptr<TidyActivityGameViewExitArgs>& args) {
  // Reset first, so that leaving a puzzle unfinished cannot keep a flag set by an earlier exit.
  needPlayAvatarUnlockAni = false;
  if (args && args->exitReason == TidyActivityGameViewExitArgs::ExitReason::finish) {
    // The finish is recorded before the level is read, because the comparison with 1 below expects
    // a count that includes this finish. A replay that brings it to 2 is no first finish.
    NetDataHelper::FinishLevel(args->levelId);
    const LevelInfo* level = NetDataHelper::GetTidyActivityLevelInfo(args->levelId);
    const bool firstFinish = level && level->finishCount == 1;
    const TidyActivityInfo* info = NetDataHelper::GetTidyActivityInfo(false, true);
    // Requiring a first finish keeps a replay in a completed apartment from setting off the unlock
    // again.
    if (info && firstFinish && info->allFinish) needPlayAvatarUnlockAni = true;
    if (level && info) {
      TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(Funnel::pass_level, info, level->levleId,
                                                                       level->status);
    }
    // Painting the room, or the choices of a locked picture, lead on from here; otherwise the player would be left
    // with neither the home window nor the map.
    if (firstFinish && TryToPaintPicWhenFinishLevel(level)) {
      // A true result says that painting was asked for, not that it began: PaintPic returns
      // quietly without a handler. The loading window being shown is the sign that painting took
      // over; if it is not, the code falls through to home and map.
      auto manager = Game::UI::UIManager::Instance();
      if (!manager || manager->IsWindowShown<Panel_TidyEnterPaintLoading>()) return;
    }
  }
  // The home window is requested before the map, which is opened from it in the normal flow.
  if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<GameMainWindow>();
  Panel_TidyActivityListView::ShowView(false);
}

bool TidyUILogicCtrl::TryToPaintPicWhenFinishLevel(const LevelInfo* level) {
  // The null test must stay first, as the other two read the level.
  if (!level || level->GetPicName().empty() || DataHelper::IsPictureHasPainted(level->GetPicName())) return false;
  PaintPic(*level);
  return true;
}

void TidyUILogicCtrl::PaintPic(const LevelInfo& level) {
  const std::string picName = level.GetPicName();
  // PaintPic can be called directly, without the checks above, so it tests the picture name
  // itself.
  if (picName.empty() || !UIBridge::onPictureItemClick.HasHandlers()) return;
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = picName;
  args->viewType = PicViewType::TidyAcitivity;
  args->picTypeInUI = PicTypeInUI::baseType;
  UIBridge::onPictureItemClick(args);
}

// Records the finish alone: no window changes, no funnel event and no avatar flag.
void TidyUILogicCtrl::ProcessDataOnFinishLevelData(int levelId) { NetDataHelper::FinishLevel(levelId); }

}  // namespace Tessary::UI
