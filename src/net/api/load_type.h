#pragma once

namespace Tessary {

/// How a list request relates to the list already held.
enum class LoadType : int {
  /// A further page, when the list is scrolled to its end.
  Add = 0,
  /// From the first page again, when the list is pulled down.
  RefreshAll = 1,
};

}  // namespace Tessary
