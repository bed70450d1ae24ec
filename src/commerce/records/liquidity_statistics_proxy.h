/*
 * Declares the keeper of the liquidity totals, whose record exists only after Load. Init connects
 * it to the paint events, Tick adds painting time between them, and the remaining calls count
 * single happenings or reach the stored configuration.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commerce/analytics/wire_enum.h"
#include "commerce/records/statistics_records.h"
#include "data/proxies/vital_data_proxy.h"

namespace Tessary {

struct ExitPaintArgs;
struct FinishAllPaintArgs;
struct PaintInitFinishArgs;
// Naming the underlying type lets the enum be passed by value here without its definition, which
// must use int too.
enum class LiguidityType : int;

/// The owner of "lst.sd", the liquidity totals; each new total goes to the liquidity statistics.
class LiquidityStatisticsProxy final : public FD::VitalDataProxy {
 public:
  // The numeric values go into the saved picture records, so reordering the names would change the
  // meaning of existing files.
  VEYRIN_WIRE_ENUM_MEMBER(Action_LiquidityPicRecord, show, start, finish, share, save, like)

  ~LiquidityStatisticsProxy() override;

  void Init();
  void Load() override;
  void WriteToFile() const;
  void Tick(float deltaTime);

  void WatchInner();
  void WatchVideoComplete();
  void CheckAppLaunch();
  /// Counts a picture once per kind of action.
  void CheckPictureAction(Action_LiquidityPicRecord action, const std::string& picName);
  int GetAppLaunchCount() const { return m_SaveData ? m_SaveData->appLaunchCount_total : 0; }

  std::optional<std::string> GetLocalConfig(LiguidityType kind) const;
  void SetLocalConfig(LiguidityType kind, const std::string& text);
  bool IsExistPictureAction(const std::string& picName, Action_LiquidityPicRecord action) const;
  void RecordPictureAction(const std::string& picName, Action_LiquidityPicRecord action);

  // Null before Load. The pointer leads into this object's own record, so it must not outlive the
  // proxy.
  const LiquidityStatisticsData* data() const { return m_SaveData ? &*m_SaveData : nullptr; }

 private:
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);

  std::optional<LiquidityStatisticsData> m_SaveData;
  // Not saved: after a start, time counts again only once a picture has opened.
  bool m_IsInPainting = false;
};

}  // namespace Tessary
