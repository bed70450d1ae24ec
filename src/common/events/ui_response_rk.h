#pragma once

#include "common/events/args_event.h"

namespace Tessary {

struct ActivityRewardGetBtnClickArgs;
struct PaintRoomToolCloseArgs;
struct PopVideoClickArgs;
struct PopVideoTimerEndArgs;
struct ShowRewardPanelArgs;

/// Pop-video reward, reward panel, paint-room tool and activity reward button.
/// Payloads: common/events/payloads/ui_response_rk_args.h.
class UIResponse_RK {
 public:
  /// Nothing in the game raises it.
  static inline ArgsEvent<PopVideoClickArgs> onPopVideoClick;
  /// Nothing in the game raises it.
  static inline ArgsEvent<PopVideoTimerEndArgs> onPopVideoTimerEnd;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ShowRewardPanelArgs> onShowRewardPanel;
  /// Nothing in the game raises it.
  static inline ArgsEvent<PaintRoomToolCloseArgs> onPaintRoomToolClose;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ActivityRewardGetBtnClickArgs> onActivityRewardGetBtnClick;

  UIResponse_RK() = delete;
};

}  // namespace Tessary
