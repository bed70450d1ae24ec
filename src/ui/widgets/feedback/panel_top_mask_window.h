#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace Tessary::UI {

/// An invisible window over everything that swallows every touch while an animation or a transition runs, with an
/// optional loading spinner. It counts its callers: each `OpenTopMask` is paired with one `CloseTopMask`, and the
/// mask goes when the last one has closed.
class Panel_TopMaskWindow final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_TopMaskWindow");

  static void OpenTopMask(bool needLoading);
  static void CloseTopMask();
  static int OpenCount() { return m_count; }

  bool IsLoadingShown() const;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;

 private:
  static inline int m_count = 0;
  engine::Ref<engine::Node> m_loading;
};

}  // namespace Tessary::UI
