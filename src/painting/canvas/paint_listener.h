#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tessary {

struct ExitPaintArgs;
struct PaintHintArgs;
struct PaintInitFinishArgs;
struct PaintRoomArgs;
struct PopVideoClickArgs;
struct PopVideoTimerEndArgs;
struct RefreshExtraConfigArgs;
struct RuntimeRoom;
struct SelectedRoomGroupArgs;

/// Measures time while painting: the running total per picture (for the save) and the real time since the painting
/// started (for the exit event). Its checker reports where players get stuck: a colour switch after a long pause, a
/// hint, or leaving an unfinished picture. It also keeps the pop-up reward's tuning from the extra configuration,
/// read again at each refresh, and how often the pop-up reward was taken or lapsed in this painting.
class PaintListener final : public engine::Component {
 public:
  /// The pop-up reward's tuning; each value keeps its default while the extra configuration lacks it.
  struct PopupAdSettings {
    bool on = true;         ///< "PopupAdControl" "Switch" is 1.
    int onTime = 240;       ///< "PopupAdControl" "OnTime", seconds.
    int paintTime = 90;     ///< "PopupAdControl" "PaintTime", seconds.
    int times = 2;          ///< "PopupAdControl" "Times".
    int noClickTime = 0;    ///< "noClick_Time", seconds.
    int increaseTime = 0;   ///< "increaseTime_PopupAd", seconds.
    int timeLimitMax = 0;   ///< "timeLimitmax_PopupAd", seconds.
    int popupAdSwitch = 0;  ///< "popupAd_Switch".

    bool operator==(const PopupAdSettings&) const = default;
  };

  /// The stuck-point reporter.
  class EventSendChecker {
   public:
    static constexpr double kSwitchPauseSeconds = 30;
    static constexpr size_t kSwitchMostRooms = 4;
    static constexpr size_t kHintMostRooms = 6;
    static constexpr size_t kExitManyRemaining = 10;
    static constexpr size_t kExitMostGroupRooms = 4;

    /// One "act_stuckpoint" report as the analytics sender takes it.
    struct Report {
      std::string action;
      std::string picNameID;
      int groupID = -1;
      float timeFromLastPaint = 0;
      std::string roomIDs;
      float progress = 0;
      int remainRoomCount = -1;  ///< Only for "exit_color".
    };

    static std::string GetRoomIDStr_FromRoomList(const std::vector<std::shared_ptr<RuntimeRoom>>& remainRooms);
    static float GetPaintProgress();
    float GetTimeFromLastPaint() const;

    void OnPaintInitFinish(const std::string& picNameID);
    void OnSelectedRoomGroup(const SelectedRoomGroupArgs& args);
    void OnPaintRoom(const PaintRoomArgs& args);
    void OnPaintHint(const PaintHintArgs& args);
    void OnExitPaint(const ExitPaintArgs& args);

    /// The last report made, for the debug panel.
    const Report* LastReport() const { return m_HasReport ? &m_LastReport : nullptr; }

   private:
    void Send(Report report);

    std::string m_PicNameID;
    double m_LastPaintTime = 0;
    double m_LastTime_switch_over30s = 0;
    Report m_LastReport;
    bool m_HasReport = false;
  };

  float GetDurationFromPaintStart() const;
  float GetCurrentPicTotalPaintTime() const { return m_CurrentPicTotalPaintTime; }
  const EventSendChecker& checker() const { return m_EventSendChecker; }
  const PopupAdSettings& popupAdSettings() const { return m_PopupAdSettings; }
  /// Pop-up rewards taken in this painting and those that lapsed untaken.
  int popVideoClickCount() const { return m_PopVideoClickCount; }
  int popVideoUnUseCount() const { return m_PopVideoUnUseCount; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnSelectedRoomGroup(const std::shared_ptr<SelectedRoomGroupArgs>& args);
  void OnPaintHint(const std::shared_ptr<PaintHintArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnRefreshExtraConfig(const std::shared_ptr<RefreshExtraConfigArgs>& args);
  void OnPopVideoClick(const std::shared_ptr<PopVideoClickArgs>& args);
  void OnPopVideoTimerEnd(const std::shared_ptr<PopVideoTimerEndArgs>& args);
  void ReadPopupAdSettings();

  std::string m_PicNameID;
  double m_StartTime = 0;
  bool m_IsStartTotalPaintTime = false;
  float m_CurrentPicTotalPaintTime = 0;
  EventSendChecker m_EventSendChecker;
  PopupAdSettings m_PopupAdSettings;
  int m_PopVideoClickCount = 0;
  int m_PopVideoUnUseCount = 0;
};

}  // namespace Tessary
