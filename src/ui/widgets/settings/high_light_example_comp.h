#pragma once

#include "engine/core/color.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Sprite;
class UIImage;
}  // namespace engine

namespace Tessary::UI {

/// A preview of one of the highlight styles that mark unpainted regions, and the conversion between a style's
/// place on screen and its stored index (-1 to 6).
class HighLightExampleComp : public Game::UI::BaseUIComponent {
 public:
  /// Shows the style at screen position `index`: a sprite in white, or for positions 2 and 3 a plain colour.
  void SetHighLightIndex(int index);
  void SetHighLigth(engine::Ref<engine::Sprite> sprite, engine::Color color);
  static int HighLight_UIIndex_TO_DataIndex(int uiIndex);
  static int HighLight_DataIndex_TO_UIIndex(int dataIndex);

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::UIImage> HighLight;
  engine::Ref<engine::Sprite> highLightSprit0;
  engine::Ref<engine::Sprite> highLightSprit1;
  engine::Ref<engine::Sprite> highLightSprit4;
  engine::Ref<engine::Sprite> highLightSprit5;
  engine::Ref<engine::Sprite> highLightSprit6;
  engine::Ref<engine::Sprite> highLightSprit7;
  engine::Color highLightColor2 = engine::Color::kWhite;
  engine::Color highLightColor3 = engine::Color::kWhite;
  engine::Ref<engine::Sprite> emptyLightSprit;
};

}  // namespace Tessary::UI
