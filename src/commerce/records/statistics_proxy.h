/*
 * Declares the keeper of the activity counters. Init connects the event handlers, Load makes the
 * record available, and Tick and the public counting calls then change it in memory until
 * WriteToFile stores it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commerce/records/statistics_records.h"
#include "data/proxies/data_proxy.h"

namespace Tessary {

struct ActivityRewardGetBtnClickArgs;
struct CollectedEventPicsArgs;
struct ExitPaintArgs;
struct FinishAllPaintArgs;
struct PaintHintArgs;
struct PaintInitFinishArgs;
struct ShowRewardPanelArgs;

/// The owner of "pst.sd", the activity counters; each new total goes to both delivery milestone senders.
class StatisticsProxy final : public FD::DataProxy {
 public:
  /// A one-time marker set at every load; nothing reads it.
  struct StatisticsPatch {
    // The name under which the flag is stored on the device; with another name, the next load
    // would write the flag afresh.
    static constexpr const char* kKey = "_StatisticsPatch_FinishPaint_IsAlreadySend";
    static bool IsAlreadySend();
    static void Patch();
  };

  ~StatisticsProxy() override;

  void Init();
  void Load() override;
  void WriteToFile() const;
  // Takes the seconds since the last call; they are added only after Load and while a picture is
  // being painted.
  void Tick(float deltaTime);
  void WatchVideoComplete();
  void WatchInner();
  void UseBucketSuccess();

  // Read-only view of the live record, null before Load; its values change as events arrive.
  const StatisticsData* data() const { return m_SaveData ? &*m_SaveData : nullptr; }

 private:
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);
  void OnPaintHint(const std::shared_ptr<PaintHintArgs>& args);
  void OnCollectedEventPics(const std::shared_ptr<CollectedEventPicsArgs>& args);
  void OnShowRewardPanel(const std::shared_ptr<ShowRewardPanelArgs>& args);
  void OnActivityRewardGetBtnClick(const std::shared_ptr<ActivityRewardGetBtnClickArgs>& args);

  // Empty until Load, which always leaves a record here, a default one if the file gives none.
  std::optional<StatisticsData> m_SaveData;
  bool m_IsInPainting = false;
};

}  // namespace Tessary
