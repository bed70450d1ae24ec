/*
 * Converts between a highlight style's place on screen and its stored index, and paints the
 * preview image for a given place. The two conversions read a pair of tables that mirror each
 * other, while the preview picks a sprite and colour by screen position and hands both to one
 * setter. A caller that holds a stored index converts it first: stored 5 becomes position 3, which
 * shows the third colour.
 */
#include "ui/widgets/settings/high_light_example_comp.h"

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/ui_image.h"

namespace Tessary::UI {
namespace {

// The stored index of each screen position, and the screen position of each stored index from -1.
constexpr std::array<int, 8> kDataIndexOfPosition = {0, 1, -1, 5, 3, 2, 4, 6};
// The inverse of the table above, shifted by one so that -1 lands in slot 0: position 2 stores -1,
// and slot 0 gives back 2. A change to one table needs the matching change in the other.
constexpr std::array<int, 8> kPositionOfDataIndex = {2, 0, 1, 5, 4, 6, 3, 7};

}  // namespace

ENGINE_COMPONENT(HighLightExampleComp);

int HighLightExampleComp::HighLight_UIIndex_TO_DataIndex(int uiIndex) {
  // A position outside 0 to 7 comes back unchanged.
  if (uiIndex < 0 || uiIndex >= static_cast<int>(kDataIndexOfPosition.size())) return uiIndex;
  return kDataIndexOfPosition[static_cast<size_t>(uiIndex)];
}

int HighLightExampleComp::HighLight_DataIndex_TO_UIIndex(int dataIndex) {
  if (dataIndex < -1 || dataIndex > 6) return dataIndex;
  return kPositionOfDataIndex[static_cast<size_t>(dataIndex + 1)];
}

void HighLightExampleComp::SetHighLigth(engine::Ref<engine::Sprite> sprite, engine::Color color) {
  engine::UIImage* image = HighLight.Get();
  if (!image) return;
  // A missing sprite falls back to the empty one, which the plain colours also use as their base
  // to tint.
  image->SetSprite(sprite ? sprite : emptyLightSprit);
  image->SetColor(color);
}

void HighLightExampleComp::SetHighLightIndex(int index) {
  switch (index) {
    case 1:
      SetHighLigth(highLightSprit1, engine::Color::kWhite);
      break;
    case 2:
      SetHighLigth(emptyLightSprit, highLightColor2);
      break;
    case 3:
      SetHighLigth(emptyLightSprit, highLightColor3);
      break;
    case 4:
      SetHighLigth(highLightSprit4, engine::Color::kWhite);
      break;
    case 5:
      SetHighLigth(highLightSprit5, engine::Color::kWhite);
      break;
    case 6:
      SetHighLigth(highLightSprit6, engine::Color::kWhite);
      break;
    case 7:
      SetHighLigth(highLightSprit7, engine::Color::kWhite);
      break;
    // Position 0 and any value outside 1 to 7 end here.
    default:
      SetHighLigth(highLightSprit0, engine::Color::kWhite);
      break;
  }
}

void HighLightExampleComp::Bind(engine::Fields& fields) {
  fields.Optional("HighLight", HighLight).Optional("sprite0", highLightSprit0).Optional("sprite1", highLightSprit1);
  fields.Optional("sprite4", highLightSprit4).Optional("sprite5", highLightSprit5).Optional("sprite6", highLightSprit6);
  fields.Optional("sprite7", highLightSprit7).Optional("empty_sprite", emptyLightSprit);
  fields("color2", highLightColor2)("color3", highLightColor3);
}

}  // namespace Tessary::UI
