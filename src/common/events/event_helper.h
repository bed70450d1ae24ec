#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"

namespace Tessary {

/// Raises the events that several owners announce in the same form, each with a fresh payload and only when it is
/// heard.
class EventHelper {
 public:
  /// A picture's record changed in a way the cloud copy must follow: saved (finished or not) or deleted.
  static void SendPlayerFinishedPicDataDirty(std::string_view picNameID, bool isFinishedPic,
                                             PlayerFinishedPicDataDirtyArgs::DirtyType type) {
    if (!GameResponse::Data::onPlayerFinishedPicDataDirty.HasHandlers()) return;
    auto args = std::make_shared<PlayerFinishedPicDataDirtyArgs>();
    args->picNameID = std::string(picNameID);
    args->isFinishedPic = isFinishedPic;
    args->type = type;
    GameResponse::Data::onPlayerFinishedPicDataDirty(args);
  }

  EventHelper() = delete;
};

}  // namespace Tessary
