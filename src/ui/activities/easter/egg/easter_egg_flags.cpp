/*
 * Lays out the tab bar of the egg game and switches the panel that belongs to each tab. OnInit
 * works out the two tab widths, fills the lookup maps, wires the buttons and then selects the
 * first tab through the same method that a tap uses. That method, OnButtonClicked_Unselect, places
 * the tabs from left to right, closes the other panels, opens the chosen one and finally raises an
 * event that tells the rest of the game.
 */
#include "ui/activities/easter/egg/easter_egg_flags.h"

#include "common/events/game_response_easter_egg.h"
#include "common/util/game_util.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/ui/scale_button.h"

namespace Tessary::UI {

ENGINE_ENUM(EggSelectionType, {{"Normal", EggSelectionType::Normal}, {"Sticker", EggSelectionType::Sticker}});
ENGINE_COMPONENT(EggSelectionSwitch);
ENGINE_COMPONENT(EasterEggFlags);

void EggSelectionSwitch::Bind(engine::Fields& fields) {
  fields("type", type);
  // Only a sticker panel uses the two optional references; Open and Close test them, so a layout
  // may leave either out.
  fields.Optional("rayCaster", rayCaster);
  fields.Optional("obj_content", obj_content);
}

void EggSelectionSwitch::Open() {
  if (type == EggSelectionType::Normal) {
    GetNode().SetActive(true);
    return;
  }
  // The node itself is not touched here: switching it off would take the placed stickers away with
  // it.
  if (rayCaster) rayCaster->SetBlocksRaycasts(true);
  if (obj_content) obj_content->SetActive(true);
}

void EggSelectionSwitch::Close() {
  if (type == EggSelectionType::Normal) {
    GetNode().SetActive(false);
    return;
  }
  if (rayCaster) rayCaster->SetBlocksRaycasts(false);
  if (obj_content) obj_content->SetActive(false);
}

void EasterEggFlags::Bind(engine::Fields& fields) {
  fields("ess_color", ess_color)("ess_sticker", ess_sticker)("ess_emoji", ess_emoji)("ess_pattern", ess_pattern);
  fields("rect_flag_selected_color", rect_flag_selected_color)("rect_flag_selected_sticker",
                                                               rect_flag_selected_sticker);
  fields("rect_flag_selected_emoji", rect_flag_selected_emoji)("rect_flag_selected_pattern",
                                                               rect_flag_selected_pattern);
  fields("rect_flag_unselect_color", rect_flag_unselect_color)("rect_flag_unselect_sticker",
                                                               rect_flag_unselect_sticker);
  fields("rect_flag_unselect_emoji", rect_flag_unselect_emoji)("rect_flag_unselect_pattern",
                                                               rect_flag_unselect_pattern);
  fields("btn_unselect_color", btn_unselect_color)("btn_unselect_sticker", btn_unselect_sticker);
  fields("btn_unselect_emoji", btn_unselect_emoji)("btn_unselect_pattern", btn_unselect_pattern);
}

void EasterEggFlags::OnInit(float width, SelectType type) {
  // A width of 820 gives small tabs of 820 / 4.1 = 200 and a big one of 220, and 220 + 3 × 200
  // fills the 820 again. The widths are computed only here, so a changed width needs another
  // OnInit.
  totalSize = width;
  singleSmallItemWidth = width / kSmallTabsInWidth;
  bigItemWidth = singleSmallItemWidth * kBigTabRatio;
  for (const auto& flag :
       {rect_flag_selected_color, rect_flag_selected_sticker, rect_flag_selected_emoji, rect_flag_selected_pattern}) {
    if (flag) flag->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, bigItemWidth);
  }
  for (const auto& flag :
       {rect_flag_unselect_color, rect_flag_unselect_sticker, rect_flag_unselect_emoji, rect_flag_unselect_pattern}) {
    if (flag) flag->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, singleSmallItemWidth);
  }
  dict_selection = {{SelectType::Color, ess_color},
                    {SelectType::Sticker, ess_sticker},
                    {SelectType::Emoji, ess_emoji},
                    {SelectType::Pattern, ess_pattern}};
  dict_flag_selected = {{SelectType::Color, rect_flag_selected_color},
                        {SelectType::Sticker, rect_flag_selected_sticker},
                        {SelectType::Emoji, rect_flag_selected_emoji},
                        {SelectType::Pattern, rect_flag_selected_pattern}};
  dict_flag_unSelected = {{SelectType::Color, rect_flag_unselect_color},
                          {SelectType::Sticker, rect_flag_unselect_sticker},
                          {SelectType::Emoji, rect_flag_unselect_emoji},
                          {SelectType::Pattern, rect_flag_unselect_pattern}};
  const std::pair<engine::Ref<Game::UI::ScaleButton>, SelectType> buttons[] = {
      {btn_unselect_color, SelectType::Color},
      {btn_unselect_sticker, SelectType::Sticker},
      {btn_unselect_emoji, SelectType::Emoji},
      {btn_unselect_pattern, SelectType::Pattern}};
  engine::Ref<EasterEggFlags> self(this);
  for (const auto& [button, kind] : buttons) {
    if (!button) continue;
    // OnInit may run again on a later visit; without the removal one tap would then be handled
    // twice.
    button->on_click.RemoveAll(this);
    button->on_click.Add(this, [self, kind] {
      if (EasterEggFlags* flags = self.Get()) flags->OnButtonClicked_Unselect(kind, false);
    });
  }
  // The check has to be skipped here: currentType starts as Color, so selecting Color the normal
  // way would return before anything was laid out.
  OnButtonClicked_Unselect(type, true);
}

void EasterEggFlags::OnButtonClicked_Unselect(SelectType type, bool ignoreCheck) {
  // A tap on the tab that is already open does nothing and raises no event.
  if (!ignoreCheck && type == currentType) return;
  currentType = type;
  // The bar is centred on the canvas. With a canvas 1080 wide and a bar of 820 it starts at 130;
  // with Sticker chosen the tabs begin at 130, 330, 550 and 750, and the last ends at 950.
  float x = (GameUtil::GetUICanvasSize().x - totalSize) / 2;
  for (SelectType tab : selectTypeOrderArray) {
    const bool chosen = tab == type;
    // Each tab has two nodes, one for chosen and one for not chosen. Only the one shown is moved,
    // and it keeps its own height on the screen.
    engine::Ref<engine::Node> shown = chosen ? dict_flag_selected[tab] : dict_flag_unSelected[tab];
    engine::Ref<engine::Node> hidden = chosen ? dict_flag_unSelected[tab] : dict_flag_selected[tab];
    if (shown) {
      shown->SetActive(true);
      shown->SetAnchoredPosition({x, shown->AnchoredPosition().y});
    }
    if (hidden) hidden->SetActive(false);
    x += chosen ? bigItemWidth : singleSmallItemWidth;
  }
  // The other panels close before the chosen one opens.
  for (SelectType tab : selectTypeOrderArray) {
    if (tab == type) continue;
    if (EggSelectionSwitch* panel = dict_selection[tab].Get()) panel->Close();
  }
  if (EggSelectionSwitch* panel = dict_selection[type].Get()) panel->Open();
  // Raised last, when tabs and panels are already in their new state. ignoreCheck goes along so
  // that a listener can tell the opening selection from a tap.
  GameResponse::EasterEgg::onEasterEggGameClickNavigate.Raise(type, ignoreCheck);
}

}  // namespace Tessary::UI
