#pragma once

#include "common/events/args_event.h"
#include "common/events/game_response.h"

namespace Tessary {

struct FinishQuerySubscribeArgs;
struct VipLevelChangedArgs;

/// Changes of the purchase (VIP) level.
/// Payloads: common/events/payloads/iap_args.h.
class GameResponse::Iap {
 public:
  /// `onAfterVipLevelChanged` follows with the same payload.
  static inline ArgsEvent<VipLevelChangedArgs> onVipLevelChanged;
  /// Raised after `onVipLevelChanged`, with the same payload.
  static inline ArgsEvent<VipLevelChangedArgs> onAfterVipLevelChanged;
  static inline engine::Event<> onSetVipLevelEnd;
  /// The store's subscription query has finished.
  static inline ArgsEvent<FinishQuerySubscribeArgs> onFinishQuerySubscribe;

  Iap() = delete;
};

}  // namespace Tessary
