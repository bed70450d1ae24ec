#pragma once

#include <array>
#include <map>

#include "activities/easter/egg/easter_game_record.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

enum class EggSelectionType : int { Normal = 0, Sticker = 1 };

/// The panel of one tab. A normal panel comes and goes; the sticker panel stays, so that placed stickers stay
/// where they are, and only stops taking touches and hides its content.
class EggSelectionSwitch final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void Open();
  void Close();

 private:
  engine::Ref<engine::CanvasGroup> rayCaster;
  engine::Ref<engine::Node> obj_content;
  EggSelectionType type = EggSelectionType::Normal;
};

/// The tab bar of the four decoration kinds: the chosen tab is wider, the others share the rest, left to right
/// Colour, Sticker, Expression, Pattern.
class EasterEggFlags final : public engine::Component {
 public:
  static constexpr std::array<SelectType, 4> selectTypeOrderArray = {SelectType::Color, SelectType::Sticker,
                                                                     SelectType::Emoji, SelectType::Pattern};
  /// One big tab and three small ones fill the width: 1.1 + 3 = 4.1 small widths.
  static constexpr float kSmallTabsInWidth = 4.1f;
  static constexpr float kBigTabRatio = 1.1f;

  void Bind(engine::Fields& fields) override;
  void OnInit(float width, SelectType type);
  void OnButtonClicked_Unselect(SelectType type, bool ignoreCheck);

  SelectType CurrentType() const { return currentType; }
  float SingleSmallItemWidth() const { return singleSmallItemWidth; }
  float BigItemWidth() const { return bigItemWidth; }

 private:
  engine::Ref<EggSelectionSwitch> ess_color, ess_sticker, ess_emoji, ess_pattern;
  engine::Ref<engine::Node> rect_flag_selected_color, rect_flag_selected_sticker, rect_flag_selected_emoji,
      rect_flag_selected_pattern;
  engine::Ref<engine::Node> rect_flag_unselect_color, rect_flag_unselect_sticker, rect_flag_unselect_emoji,
      rect_flag_unselect_pattern;
  engine::Ref<Game::UI::ScaleButton> btn_unselect_color, btn_unselect_sticker, btn_unselect_emoji, btn_unselect_pattern;
  std::map<SelectType, engine::Ref<EggSelectionSwitch>> dict_selection;
  std::map<SelectType, engine::Ref<engine::Node>> dict_flag_selected;
  std::map<SelectType, engine::Ref<engine::Node>> dict_flag_unSelected;
  float totalSize = 0;
  float singleSmallItemWidth = 0;
  float bigItemWidth = 0;
  SelectType currentType = SelectType::Color;
};

}  // namespace Tessary::UI
