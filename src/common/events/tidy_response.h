#pragma once

#include "common/events/args_event.h"

namespace Tessary {

struct TidyActivityGameViewExitArgs;
struct TidyActivityInfoChangedArgs;
struct TidyActivityPropChangedArgs;
struct TidyActivityTaskChangedArgs;

/// The tidy-up activity's bus: its record changed, a key or hint count changed, a task changed, a level's puzzle
/// was left. Payloads: common/events/payloads/tidy_args.h.
class TidyResponse {
 public:
  static inline ArgsEvent<TidyActivityInfoChangedArgs> OnTidyActivityInfoChanged;
  static inline ArgsEvent<TidyActivityPropChangedArgs> OnTidyActivityPropChanged;
  static inline ArgsEvent<TidyActivityTaskChangedArgs> OnTidyActivityTaskChanged;
  static inline ArgsEvent<TidyActivityGameViewExitArgs> OnTidyActivityGameViewExit;

  TidyResponse() = delete;
};

}  // namespace Tessary
