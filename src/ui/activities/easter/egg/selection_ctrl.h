#pragma once

#include <vector>

#include "activities/easter/egg/easter_game_record.h"
#include "engine/scene/component.h"

namespace Tessary::UI {

class EggSelectItem;

/// One row of choices (colours, expressions or patterns): passes the game's selection to its buttons and a
/// button's click on to the game.
class SelectionCtrl final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void OnInit(int defaultIndex);
  void OnSelectChange(SelectType kind, int index);
  void Refresh();
  void OnClicked(SelectType kind, int index);

  SelectType Type() const { return type; }
  const std::vector<engine::Ref<EggSelectItem>>& Items() const { return eggItem_list; }

 private:
  SelectType type = SelectType::Color;
  std::vector<engine::Ref<EggSelectItem>> eggItem_list;
};

}  // namespace Tessary::UI
