#pragma once

namespace bench {

/// `list_10000_vs_100`: the cost of one scrolling frame of a list of 10,000 entries over that of a list of 100,
/// both scrolled the same way over the same stretch. Recycling keeps it near 1; the limit is 1.5.
double ListScrollCostRatio();

}  // namespace bench
