#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace Tessary {

class PaintController;
class Room;
struct ClickHelpGameArgs;
struct DragCtrlChangedArgs;
struct PaintInitFinishArgs;
struct PaintRoomArgs;
struct PopVideoClickArgs;
struct SelectedRoomGroupArgs;

/// Answers the hint button: it picks the smallest remaining room of the selected colour, preferring rooms on
/// screen, lets the paint controller focus the view on it, announces the hint and flashes the room's number. It
/// keeps whether a hint is still on show, so that the paint screen knows whether a new one is needed.
class PaintHint final : public engine::Component {
 public:
  enum class PaintHintAvailableState { CannotHint = 0, CanHint = 1, AlreadyHint = 2 };

  std::shared_ptr<Room> FindHintRoom(int groupID) const;
  PaintHintAvailableState GetCanHintState() const;
  void PlayHintEffectOnLastHintRoom();
  int GetCurrentPicTotalUseHintCount() const { return m_CurrentPicTotalUseHintCount; }
  int LastHintRoomID() const { return m_LastHintRoomID; }
  /// Does nothing, and never calls `onWatched`: the reward that needs a video awards nothing.
  void WatchVideoWithHintPop(std::function<void()>) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DoHint(std::shared_ptr<Room> room, std::function<void(bool)> onFinish);
  void MarkHintState(int roomID);
  void ResetHintState();
  void OnClickHelpGame(const std::shared_ptr<ClickHelpGameArgs>& args);
  void OnPopVideoClick(const std::shared_ptr<PopVideoClickArgs>& args);
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnSelectedRoomGroup(const std::shared_ptr<SelectedRoomGroupArgs>& args);
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnDragCtrlChanged(const std::shared_ptr<DragCtrlChangedArgs>& args);

  engine::Ref<PaintController> m_PaintController;
  bool m_IsAlreadyHint = false;
  int m_LastHintRoomID = -1;
  int m_CurrentPicTotalUseHintCount = 0;
};

}  // namespace Tessary
