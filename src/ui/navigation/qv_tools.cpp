/*
 * Gives the screens stateless helpers for colours, displayed counts, box overlap and clamped
 * mapping. Both overlap tests end in the pointer version, which reduces each set of corners to a
 * box with BoxOf and compares the boxes on both axes.
 */
#include "ui/navigation/qv_tools.h"

#include <algorithm>

#include "common/util/game_util.h"
#include "engine/core/screen.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/static_tool.h"

namespace Tessary {

namespace {

constexpr int kMostShownCount = 999;

struct Box {
  glm::vec2 min, max;
};

// Reads exactly four corners, in any order. A rotated rectangle is widened to its upright bounding
// box.
Box BoxOf(const glm::vec2* corners) {
  Box box{corners[0], corners[0]};
  for (int i = 1; i < 4; ++i) {
    box.min = glm::min(box.min, corners[i]);
    box.max = glm::max(box.max, corners[i]);
  }
  return box;
}

}  // namespace

engine::Color QVTools::GetColorByStr(std::string_view text) {
  return engine::ParseHtmlColor(text).value_or(engine::Color::kWhite);
}

std::string QVTools::GetItemDisplayStr(TessaryCurrency type, int count) {
  switch (type) {
    case TessaryCurrency::Hint:
      if (DataHelper::HasUnlimitedhints()) return "∞";
      // Limited hints are shown like the other kinds: 999 as "999", 1000 as "999+".
      [[fallthrough]];
    case TessaryCurrency::Bucket:
    case TessaryCurrency::Token:
      return count > kMostShownCount ? "999+" : std::to_string(count);
  }
  return {};
}

bool QVTools::IsVArrayContainedSmallTrans(const Corners& big, const Corners& small) {
  return IsVArrayContainedSmallTrans(big.data(), big.size(), small.data(), small.size());
}

bool QVTools::IsVArrayContainedSmallTrans(const glm::vec2* big, size_t bigCount, const glm::vec2* small,
                                          size_t smallCount) {
  if (!big || !small || bigCount != 4 || smallCount != 4) {
    engine::LogError("CompareVector3 Count error");
    return false;
  }
  const Box a = BoxOf(big), b = BoxOf(small);
  // Tests overlap, not containment: x ranges 0 to 10 and 10 to 20 still meet.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

glm::vec3 QVTools::GetScreenCenterWorldPos() {
  return GameUtil::TransformScreenPos_To_UIWorldPos(engine::Screen::Size() / 2.0f);
}

float QVTools::GetStringHorizontal(std::string_view text, std::string_view font, int fontSize) {
  return CFrameWork::StaticTool::GetStringHorizontal(text, font, fontSize);
}

float QVTools::Remap_Clamp(float value, float inMin, float inMax, float outMin, float outMax) {
  // Equal input bounds would divide by zero, so they give outMin.
  const float mapped = inMax == inMin ? outMin : outMin + (value - inMin) * (outMax - outMin) / (inMax - inMin);
  // std::clamp needs its lower bound first, so a reversed output range is sorted: 15 mapped from
  // 0..10 to 1..0 gives -0.5, clamped to 0.
  return std::clamp(mapped, std::min(outMin, outMax), std::max(outMin, outMax));
}

}  // namespace Tessary
