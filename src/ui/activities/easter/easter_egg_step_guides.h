#pragma once

#include "framework/windows/ui_res_path.h"
#include "ui/popups/guide/basic_guide_panel.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// A one-step hint of the egg game: a bubble fades in, a hand points at the next thing to try, and the first tap
/// anywhere closes it. The seven hints differ only in what the hand points at.
class EasterEggStepGuide : public BasicGuidePanel {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  void Bind(engine::Fields& fields) override;
  /// The scene object that the hand points at.
  virtual const char* TargetName() const = 0;
  /// Written to the log when the guide reports success.
  virtual const char* LogText() const { return "guideSuccessAct"; }

 protected:
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnUpdate() override;
  void SetStages() override;

 private:
  void OnBegin();

  engine::Ref<engine::CanvasGroup> cg;
  engine::Ref<engine::Graphic> graphic;
  engine::Ref<engine::Node> rect_hand;
};

#define VEYRIN_EASTER_STEP_GUIDE(Name, Path, Target, Log)      \
  class Name final : public EasterEggStepGuide {               \
   public:                                                     \
    UI_RES_PATH(Path);                                         \
    const char* TargetName() const override { return Target; } \
    const char* LogText() const override { return Log; }       \
  };

/// After the game's window has come in: a colour.
VEYRIN_EASTER_STEP_GUIDE(Panel_Guide_EasterEgg_0_0, "UI/Prefabs/Activity_Easter/EasterEgg/Panel_Guide_EasterEgg_0_0",
                         "egg_select_item_color", " guideSuccessAct ")
/// After the first colour change: the sticker tab.
VEYRIN_EASTER_STEP_GUIDE(Panel_Guide_EasterEgg_0_1, "UI/Prefabs/Activity_Easter/EasterEgg/Panel_Guide_EasterEgg_0_1",
                         "txt_unSelected_sticker", "guideSuccessAct")
/// When the sticker tab is first opened: a sticker.
VEYRIN_EASTER_STEP_GUIDE(Panel_Guide_EasterEgg_1_0, "UI/Prefabs/Activity_Easter/EasterEgg/Panel_Guide_EasterEgg_1_0",
                         "itemRoot_sticker_0", "guideSuccessAct")
/// After the first sticker is placed: the expression tab.
VEYRIN_EASTER_STEP_GUIDE(Panel_Guide_EasterEgg_1_1, "UI/Prefabs/Activity_Easter/EasterEgg/Panel_Guide_EasterEgg_1_1",
                         "txt_unSelected_emoji", "guideSuccessAct")
/// When the expression tab is first opened: an expression.
VEYRIN_EASTER_STEP_GUIDE(Panel_Guide_EasterEgg_2_0, "UI/Prefabs/Activity_Easter/EasterEgg/Panel_Guide_EasterEgg_2_0",
                         "egg_select_item_emoji", " guideSuccessAct ")
/// After the first expression change: the pattern tab.
VEYRIN_EASTER_STEP_GUIDE(Panel_Guide_EasterEgg_2_1, "UI/Prefabs/Activity_Easter/EasterEgg/Panel_Guide_EasterEgg_2_1",
                         "txt_unSelected_pattern", "guideSuccessAct")
/// When the pattern tab is first opened: a pattern.
VEYRIN_EASTER_STEP_GUIDE(Panel_Guide_EasterEgg_3_0, "UI/Prefabs/Activity_Easter/EasterEgg/Panel_Guide_EasterEgg_3_0",
                         "egg_select_item_pattern", " guideSuccessAct ")

#undef VEYRIN_EASTER_STEP_GUIDE

}  // namespace Tessary::UI
