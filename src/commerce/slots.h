#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tessary {

/// Every call that the commerce service makes up the levels, to the home windows whose state its analytics name.
/// Start-up fills them all (app/slot_filling.cpp); each reads its window when asked and answers "none" while that
/// window does not exist, so the open screen decides the answer and not the filling.
struct CommerceSlots {
  /// The gallery's current category name while the gallery exists; `StatisticsHelper_New` appends it to
  /// "act_image_funnel" of the gallery scene.
  static inline std::function<std::optional<std::string>()> galleryClassName;
  /// Whether the events window exists and shows its news tab, for the events tab's show statistic.
  static inline std::function<bool()> eventsWindowShowsNews;

  CommerceSlots() = delete;
};

}  // namespace Tessary
