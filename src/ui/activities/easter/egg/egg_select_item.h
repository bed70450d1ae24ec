#pragma once

#include <functional>
#include <string_view>

#include "activities/easter/egg/easter_game_record.h"
#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Graphic;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// One choice of the colour, expression or pattern row: a click reports its kind and place, it grows and shows a
/// check mark while it is the row's choice, and it shows the lock it is under.
class EggSelectItem final : public engine::Component {
 public:
  using Click = std::function<void(SelectType, int)>;

  static constexpr float originalSize = 170;
  static constexpr float selectedSize = 200;
  static constexpr float kSelectedScale = 1.15f;
  static constexpr float kSelectSeconds = 0.2f;
  static constexpr std::string_view kSelectedFrame = "#04C750";

  void Bind(engine::Fields& fields) override;

  void OnInit(SelectType type, int index, Click onClick);
  void OnSelectChange(SelectType type, int index);
  void SetStatus(int index);
  void Refresh() { RefreshMask(); }
  void RefreshMask();
  void DoSelected(bool animated);
  void DoUnselect(bool animated);
  void KillAllAnimation();
  void OnBtnClicked_Main();

  /// An HTML colour, or the default when the text is none.
  static engine::Color StringToColor(std::string_view text, engine::Color fallback);

  SelectType Type() const { return type; }
  int Index() const { return index; }
  bool Selected() const { return selected; }

 private:
  void SetWidth(float width);
  void Animate(float fromWidth, float toWidth, float toScale);
  void ShowMarks();

  SelectType type = SelectType::Color;
  int index = 0;
  engine::Ref<engine::Node> obj_abMask;
  engine::Ref<engine::Node> obj_vipMask;
  engine::Ref<engine::Node> obj_vip_unlock;
  Click act;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Graphic> img_frame;
  engine::Ref<engine::Node> obj_selectedFlag;
  bool selected = false;
  engine::Sequence tweener;
};

}  // namespace Tessary::UI
