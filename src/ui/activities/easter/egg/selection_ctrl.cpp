/*
 * Links a row of choice buttons to the game in both directions. A click goes out as a GameResponse
 * event and changes nothing in the row itself; the buttons change when OnSelectChange is called
 * with the new choice. OnInit has to run first, since it gives the buttons their kind, index and
 * click callback.
 */
#include "ui/activities/easter/egg/selection_ctrl.h"

#include "common/events/game_response_easter_egg.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "ui/activities/easter/egg/egg_select_item.h"

namespace Tessary {
ENGINE_ENUM(SelectType, {{"Color", SelectType::Color},
                         {"Sticker", SelectType::Sticker},
                         {"Emoji", SelectType::Emoji},
                         {"Pattern", SelectType::Pattern}});
}

namespace Tessary::UI {

ENGINE_COMPONENT(SelectionCtrl);

void SelectionCtrl::Bind(engine::Fields& fields) { fields("type", type)("eggItem_list", eggItem_list); }

void SelectionCtrl::OnInit(int defaultIndex) {
  engine::Ref<SelectionCtrl> self(this);
  // The index is the place in the list with empty entries counted: with entry 1 empty, the others
  // keep 0 and 2.
  for (size_t i = 0; i < eggItem_list.size(); ++i) {
    if (!eggItem_list[i]) continue;
    eggItem_list[i]->OnInit(type, static_cast<int>(i), [self](SelectType kind, int index) {
      if (SelectionCtrl* row = self.Get()) row->OnClicked(kind, index);
    });
  }
  for (const auto& item : eggItem_list) {
    if (!item) continue;
    item->SetStatus(defaultIndex);
    item->Refresh();
  }
}

void SelectionCtrl::OnClicked(SelectType kind, int index) {
  GameResponse::EasterEgg::onEaterEggGame_select.Raise(kind, index);
}

void SelectionCtrl::OnSelectChange(SelectType kind, int index) {
  for (const auto& item : eggItem_list) {
    if (item) item->OnSelectChange(kind, index);
  }
}

void SelectionCtrl::Refresh() {
  for (const auto& item : eggItem_list) {
    if (item) item->Refresh();
  }
}

}  // namespace Tessary::UI
