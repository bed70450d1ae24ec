#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class FlipCardAniComp;

/// A developer bench for the flip card: one card and two buttons that turn it to its back or its front.
class Panel_QVTest final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_QVTest");

  static constexpr const char* kBackDoneLog = "翻页完成 - 背面";
  static constexpr const char* kFrontDoneLog = "翻页完成 - 正面";

  engine::Ref<FlipCardAniComp> Card() const { return fcac; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAndroidBackDown() override { Hide(); }

 private:
  /// Ends a running flip at its face; otherwise flips the card to `back` or to the front.
  void Turn(bool back);

  engine::Ref<FlipCardAniComp> fcac;
  engine::Ref<Game::UI::ScaleButton> btn_doBack;
  engine::Ref<Game::UI::ScaleButton> btn_doFront;
};

}  // namespace Tessary::UI
