/*
 * Mirrors the "AdControl" settings and counts pictures from paint events. The settings are read
 * once at start and again at each refresh, while both counters start at 0 and only grow.
 */
#include "commerce/ads/game_ad_enable_checker.h"

#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/paint_args.h"
#include "net/config/extra_config_manager.h"

namespace Tessary {

void GameAdEnableChecker::OnInit() {
  GameResponse::Common::onRefreshExtraConfig.Add(this, &GameAdEnableChecker::OnRefreshExtraConfig);
  GameResponse::Paint::onPaintInitFinish.Add(this, &GameAdEnableChecker::OnPaintInitFinish);
  GameResponse::Paint::onPreFinishAllPaint.Add(this, &GameAdEnableChecker::OnPreFinishAllPaint);
  // Reads at once, so that a configuration already present is used without waiting for the next
  // refresh.
  ReadAdControl();
}

void GameAdEnableChecker::OnRefreshExtraConfig(const std::shared_ptr<RefreshExtraConfigArgs>&) { ReadAdControl(); }

void GameAdEnableChecker::ReadAdControl() {
  const ExtraConfigManager* config = ExtraConfigManager::InstanceNotAutoCreate();
  if (!config) return;
  constexpr std::string_view kKey = "AdControl";
  // The switch travels as an int seeded with the current state, so a missing entry leaves it
  // unchanged. A value of 1 turns it on; 0 or 2 turns it off.
  int on = m_AdControl.on ? 1 : 0;
  config->GetInt(kKey, "Switch", on);
  m_AdControl.on = on == 1;
  config->GetInt(kKey, "FirstPic", m_AdControl.firstPic);
  config->GetInt(kKey, "OnTime", m_AdControl.onTime);
  config->GetInt(kKey, "StartPic", m_AdControl.startPic);
  config->GetInt(kKey, "OffTime", m_AdControl.offTime);
  config->GetInt(kKey, "Entry", m_AdControl.entry);
}

void GameAdEnableChecker::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args) {
  // A picture opened when already finished does not count as started.
  if (args && !args->isFinishPaint) ++m_StartedPicCount;
}

void GameAdEnableChecker::OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>& args) {
  if (args) ++m_FinishedPicCount;
}

}  // namespace Tessary
