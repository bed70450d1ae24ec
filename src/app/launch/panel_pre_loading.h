#pragma once

#include <memory>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace Tessary::UI {
class UISkeletonPlayer;
}

namespace Tessary {

struct DataInitFinishArgs;

/// The screen between the splash and the home window, shown while the loading routine runs. When the data are
/// ready it opens the home window, removes itself and the splash, frees memory and announces the main view.
class Panel_PreLoading final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_PreLoading");
  static constexpr std::string_view kIdleClip = "idle";

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnDestroyWindow() override;

 private:
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);

  engine::Ref<UI::UISkeletonPlayer> player;
};

}  // namespace Tessary
