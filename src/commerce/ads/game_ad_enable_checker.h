#pragma once

#include <memory>

#include "framework/singleton/singleton.h"

namespace Tessary {

struct PaintInitFinishArgs;
struct PreFinishAllPaintArgs;
struct RefreshExtraConfigArgs;

/// Keeps what ad enabling is judged by: the extra configuration's "AdControl" group, read again at each refresh,
/// and how many pictures were started and finished in this run.
class GameAdEnableChecker final : public Game::Singleton<GameAdEnableChecker> {
  friend class Game::Singleton<GameAdEnableChecker>;

 public:
  /// The "AdControl" group; each value keeps its default while the extra configuration lacks it.
  struct AdControl {
    bool on = false;    ///< "Switch" is 1.
    int firstPic = 1;   ///< "FirstPic".
    int onTime = 300;   ///< "OnTime", seconds.
    int startPic = 1;   ///< "StartPic".
    int offTime = 300;  ///< "OffTime", seconds.
    int entry = 0;      ///< "Entry".

    bool operator==(const AdControl&) const = default;
  };

  const AdControl& adControl() const { return m_AdControl; }
  int startedPicCount() const { return m_StartedPicCount; }
  int finishedPicCount() const { return m_FinishedPicCount; }

 private:
  GameAdEnableChecker() = default;
  void OnInit() override;
  void OnRefreshExtraConfig(const std::shared_ptr<RefreshExtraConfigArgs>& args);
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>& args);
  void ReadAdControl();

  AdControl m_AdControl;
  int m_StartedPicCount = 0;
  int m_FinishedPicCount = 0;
};

}  // namespace Tessary
