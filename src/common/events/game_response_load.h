#pragma once

#include "common/events/args_event.h"
#include "common/events/game_response.h"

namespace Tessary {

struct DataReLoadProgressArgs;
struct ImageDataLoadProgressArgs;
struct InitDataLoadProgressArgs;

/// Load progress values.
/// Payloads: common/events/payloads/load_args.h.
class GameResponse::Load {
 public:
  static inline ArgsEvent<InitDataLoadProgressArgs> onInitDataLoadProgress;
  /// Nothing in the game raises it.
  static inline ArgsEvent<DataReLoadProgressArgs> onDataReLoadProgress;
  static inline ArgsEvent<ImageDataLoadProgressArgs> onImageDataLoadProgress;

  Load() = delete;
};

}  // namespace Tessary
