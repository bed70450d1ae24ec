#pragma once

namespace Tessary::UI {

/// The three pages of my works, in their order.
enum class PaintTagType { notFinish = 0, finished = 1, favorite = 2 };

}  // namespace Tessary::UI
