#pragma once

#include "framework/windows/base_context_data.h"

namespace Game::UI {

/// The data handed to a window when it is shown, hidden or reset.
class UIWindowContextData : public Game::BaseContextData {
 public:
  using BaseContextData::BaseContextData;
};

}  // namespace Game::UI
