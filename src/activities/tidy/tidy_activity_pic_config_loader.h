#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "net/api/net_load_response_type.h"

namespace Tessary {

/// Fetches, in the background and one batch at a time, the picture records that the catalogue lacks for the
/// tidy-up rooms; a batch that fails goes to the back of the queue and loading pauses before the next try.
class TidyActivityPicConfigLoader final : public Game::EngineSingleton<TidyActivityPicConfigLoader> {
 public:
  using PicList = std::vector<std::string>;
  static constexpr double kRetryPauseSeconds = 600;

  /// Queues the batch itself (the loader filters it in place); an empty one is ignored.
  void LoadPicConfig(const std::shared_ptr<PicList>& list);
  /// Drops, from the last entry to the first, the empty names and those the catalogue already knows.
  static void FilterExistConfigPics(PicList& list);

  /// Raised once for each batch the server answered, with the names of the records it returned.
  engine::Event<const PicList&> onPicConfigLoadSuccess;

  bool IsLoading() const { return m_IsPicConfigLoading; }
  size_t QueuedCount() const { return m_PicConfigLoadQueue.size(); }

 private:
  void OnInit() override;
  engine::Routine PicConfigLoadProcess();

  bool m_IsPicConfigLoading = false;
  std::deque<std::shared_ptr<PicList>> m_PicConfigLoadQueue;
  engine::RoutineHandle m_Coroutine_PicConfigLoadProcess;
  bool m_lastSuccess = false;
};

}  // namespace Tessary
