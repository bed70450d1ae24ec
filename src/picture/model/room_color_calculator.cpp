/*
 * Sorts colours into groups as they arrive, then averages the fullest one. A group's base stays
 * its first colour, so a gradual drift cannot widen it, but the order of adding can change the
 * result.
 */
#include "picture/model/room_color_calculator.h"

#include <algorithm>

#include "picture/model/paint_color_util.h"

namespace Tessary {
namespace {
constexpr int kSameColorDiff = 2;
}  // namespace

void RoomColorCalculator::AddColor(Color32 color) {
  for (ColorGroup& group : groups_) {
    if (PaintColorUtil::IsSameRGB(group.base, color, kSameColorDiff)) {
      group.r += color.r;
      group.g += color.g;
      group.b += color.b;
      ++group.count;
      return;
    }
  }
  groups_.push_back({.base = color, .r = color.r, .g = color.g, .b = color.b, .count = 1});
}

bool RoomColorCalculator::TryCalcColor(Color32& resultColor) const {
  resultColor = {0, 0, 0, 255};
  if (groups_.empty()) return false;
  const ColorGroup* best = &groups_.front();
  for (const ColorGroup& group : groups_) {
    // On equal counts the group begun first wins.
    if (group.count > best->count) best = &group;
  }
  // The count is at least 1 here, and the division drops the fraction: 10 and 11 average to 10.
  auto average = [best](int64_t sum) { return static_cast<uint8_t>(std::clamp<int64_t>(sum / best->count, 0, 255)); };
  resultColor = {average(best->r), average(best->g), average(best->b), 255};
  return true;
}

}  // namespace Tessary
