/*
 * Turns paint events and direct calls into running totals and reports them to LiquidityStatistics.
 * Load fills the record; until it has run, the counters, the clock and the writer do nothing. The
 * paint events only switch m_IsInPainting, which Tick reads to decide whether time counts. The
 * record also keeps which actions each picture has had, so that none counts twice, and a set of
 * configuration strings. Changes stay in memory until WriteToFile is called.
 */
#include "commerce/records/liquidity_statistics_proxy.h"

#include "commerce/milestones/liquidity_statistics.h"
#include "commerce/records/statistics_record_file.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/global/global_data.h"
#include "data/paths/path_define.h"

namespace Tessary {

namespace {

// Maps a kind to its string by position, so the array order must match the numeric values of
// LiguidityType: value 2 gives u_b. Value 8 and above gives null, and so does a negative one,
// because the cast to size_t makes it huge.
std::string* ConfigSlot(LiquidityCoditionConfig& config, LiguidityType kind) {
  std::string* slots[] = {&config.u_c, &config.u_s,  &config.u_b,  &config.u_t,
                          &config.u_l, &config.u_cr, &config.u_ai, &config.u_ar};
  const auto index = static_cast<size_t>(kind);
  return index < std::size(slots) ? slots[index] : nullptr;
}

LiquidityStatistics& Rules() { return *LiquidityStatistics::Instance(); }

}  // namespace

// Every event that Init subscribes to needs its removal here, or the event would keep calling a
// destroyed object.
LiquidityStatisticsProxy::~LiquidityStatisticsProxy() {
  GameResponse::Paint::onPaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
  GameResponse::Paint::onFinishAllPaint.RemoveAll(this);
}

void LiquidityStatisticsProxy::Init() {
  GameResponse::Paint::onPaintInitFinish.Add(this, &LiquidityStatisticsProxy::OnPaintInitFinish);
  GameResponse::Paint::onExitPaint.Add(this, &LiquidityStatisticsProxy::OnExitPaint);
  GameResponse::Paint::onFinishAllPaint.Add(this, &LiquidityStatisticsProxy::OnFinishAllPaint);
}

void LiquidityStatisticsProxy::Load() {
  m_SaveData = ReadStatisticsRecord<LiquidityStatisticsData>(PathDefine::GetLiquidityStatisticsDataPath());
  if (!m_SaveData) {
    // Only a record created here gets version 1; one read from the file keeps what it was saved
    // with.
    m_SaveData.emplace();
    SetDataVersion(1);
  }
  m_IsDone = true;
}

void LiquidityStatisticsProxy::WriteToFile() const {
  // Without this check a write before Load would have no record to encode; the existing file is
  // left as it is.
  if (!m_SaveData) return;
  WriteStatisticsRecord(*m_SaveData, PathDefine::GetLiquidityStatisticsDataPath());
}

void LiquidityStatisticsProxy::Tick(float deltaTime) {
  if (!m_IsDone || !GlobalData::isInApp || !m_SaveData || !m_IsInPainting) return;
  const float old = m_SaveData->paintSecond_total;
  m_SaveData->paintSecond_total = old + deltaTime;
  const int oldSeconds = static_cast<int>(old);
  const int newSeconds = static_cast<int>(m_SaveData->paintSecond_total);
  // Reports only when the whole minute changes: going from 59.9 to 60.1 seconds compares 0 with 1
  // and sends 60. A long frame that crosses several minutes still makes one call, with the latest
  // total.
  if (oldSeconds / 60 != newSeconds / 60) Rules().CheckPaintTime(newSeconds);
}

void LiquidityStatisticsProxy::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>&) { m_IsInPainting = true; }
void LiquidityStatisticsProxy::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) { m_IsInPainting = false; }
// Finishing stops the clock at once, without waiting for the exit event.
void LiquidityStatisticsProxy::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>&) { m_IsInPainting = false; }

void LiquidityStatisticsProxy::WatchInner() {
  if (m_SaveData) Rules().CheckInnerCount(++m_SaveData->watchInnerCount_total);
}

void LiquidityStatisticsProxy::WatchVideoComplete() {
  if (m_SaveData) Rules().CheckWatchVideo(++m_SaveData->watchVideoCount_total);
}

void LiquidityStatisticsProxy::CheckAppLaunch() {
  if (m_SaveData) Rules().CheckAppLaunch(++m_SaveData->appLaunchCount_total);
}

void LiquidityStatisticsProxy::CheckPictureAction(Action_LiquidityPicRecord action, const std::string& picName) {
  // The pair of picture and action is the key: showing one picture twice adds 1, while showing and
  // then starting it adds 1 to each of two totals. An empty name is never counted.
  if (!m_SaveData || picName.empty() || IsExistPictureAction(picName, action)) return;
  RecordPictureAction(picName, action);
  switch (action) {
    case Action_LiquidityPicRecord::show:
      Rules().CheckShowPictureCount(++m_SaveData->showPictureCount_total);
      break;
    case Action_LiquidityPicRecord::start:
      Rules().CheckStartPictureCount(++m_SaveData->startPictureCount_total);
      break;
    case Action_LiquidityPicRecord::finish:
      Rules().CheckFinishPicture(++m_SaveData->finishPictureCount_total);
      break;
    default:  // share, save and like each convert the picture once more
      Rules().CheckConvertPicture(++m_SaveData->convertPictureCount_total);
      break;
  }
}

std::optional<std::string> LiquidityStatisticsProxy::GetLocalConfig(LiguidityType kind) const {
  if (!m_SaveData || !m_SaveData->coditionConfig) return std::nullopt;
  // A copy is taken because ConfigSlot needs a non-const config and this method is const. A known
  // kind whose string was never set returns that string as it stands, not nullopt.
  LiquidityCoditionConfig config = *m_SaveData->coditionConfig;
  const std::string* slot = ConfigSlot(config, kind);
  if (!slot) return std::nullopt;
  return *slot;
}

void LiquidityStatisticsProxy::SetLocalConfig(LiguidityType kind, const std::string& text) {
  if (!m_SaveData) return;
  // The config is created even when the text turns out empty, so GetLocalConfig then stops
  // returning nullopt for known kinds. Empty text never overwrites a stored string.
  if (!m_SaveData->coditionConfig) m_SaveData->coditionConfig.emplace();
  if (text.empty()) return;
  if (std::string* slot = ConfigSlot(*m_SaveData->coditionConfig, kind)) *slot = text;
}

bool LiquidityStatisticsProxy::IsExistPictureAction(const std::string& picName,
                                                    Action_LiquidityPicRecord action) const {
  if (!m_SaveData) return false;
  // Uses find rather than the index operator, so asking about a picture adds no entry for it.
  auto found = m_SaveData->picRecordDic.find(picName);
  return found != m_SaveData->picRecordDic.end() && found->second.actInt.Contains(static_cast<int>(action));
}

void LiquidityStatisticsProxy::RecordPictureAction(const std::string& picName, Action_LiquidityPicRecord action) {
  // The index operator creates the picture's entry on its first action. No total changes here, so
  // a pair recorded directly is later skipped by CheckPictureAction.
  if (m_SaveData) m_SaveData->picRecordDic[picName].actInt.AddTarget(static_cast<int>(action));
}

}  // namespace Tessary
