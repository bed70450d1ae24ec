#pragma once

namespace Tessary {

// The payloads of GameResponse::Load.

struct InitDataLoadProgressArgs {
  float progress = 0;  ///< 0 to 1, of the start-up data load.
};

struct DataReLoadProgressArgs {
  float progress = 0;
};

struct ImageDataLoadProgressArgs {
  bool isLoadFromNet = false;  ///< The picture file comes from the network.
  bool isOnStart = false;      ///< First report of this load.
  float progress = 0;          ///< 0 to 1.
};

}  // namespace Tessary
