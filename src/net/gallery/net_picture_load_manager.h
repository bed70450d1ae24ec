#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "net/api/net_load_response_type.h"
#include "net/net_callback.h"

namespace Tessary {

struct FinishLoadNetPictureDataListArgs;

/// Loads the gallery pages of one class when the player pulls its list down or scrolls to its end. One scroll-up
/// sequence runs at a time; with finished pictures hidden it keeps asking for pages until enough unfinished ones
/// have arrived, so that a filtered list does not come out nearly empty.
class NetPictureLoadManager final : public Game::EngineSingleton<NetPictureLoadManager> {
 public:
  using OnFinish = NetCallback<NetLoadResponseType, int>;

  /// A refresh whose page holds no more unfinished pictures than this goes on as a scroll-up.
  static constexpr int kPullDownChainCount = 9;
  /// A scroll-up goes on until this many unfinished pictures have arrived.
  static constexpr int kScrollUpTargetCount = 20;
  static constexpr int kMaxLoadCount = 10;

  void LoadPictureListByPullDown(int classId, const std::string& className, OnFinish onFinish);
  void LoadPictureListByScrollUp(int classId, const std::string& className, OnFinish onFinish);
  bool IsScrollUpRunning() const { return m_scrollUpRoutine.Running(); }

  /// The player's hide-finished setting (the preference "Filled").
  static bool IsHideFinishPic();
  /// The pictures of a page the player has not finished.
  static int CountUnfinished(const FinishLoadNetPictureDataListArgs& page);

 private:
  void OnInit() override {}
  void StartScrollUp(int classId, std::string className, OnFinish onFinish);
  engine::Routine ScrollUpRoutine(int classId, std::string className, OnFinish onFinish);

  engine::RoutineHandle m_scrollUpRoutine;
};

}  // namespace Tessary
