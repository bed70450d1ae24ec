#pragma once

#include <functional>
#include <string>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

class TopTipsController;

enum class TopTipWindowType { Unknow = 0, SlowConnect = 1, NetError = 2, Tips = 3 };

/// The thin strip over the top of the home screen that slides a one-line message down: "Network error" when a list
/// request starts offline, "Slow connection" when one has not answered in 6 seconds, and the gallery's short tips.
class TopTipWindow final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Home/TopTipWindow");

  static engine::Ref<TopTipWindow> m_instance;
  /// How long an informational tip stays at least.
  static constexpr double kTipsProtectSeconds = 1.5;

  void ShowTip(const std::string& text, TopTipWindowType type, bool openLoadingIcon);
  void CheckSlowConnectTimer(const std::string& recordStr);
  void OnlyCheckNet();
  void OpenAutoHide();
  void HideTipImmediately();
  void AddAction(const engine::Object* owner, std::function<void(float)> action);
  void RemoveAction();
  TopTipWindowType CurrentType() const { return m_currentType; }
  bool IsWatching() const { return m_slowConnectTimerSwitch; }
  bool IsAutoClosing() const { return m_autoClose; }
  const std::string& Record() const { return m_record; }
  engine::Ref<TopTipsController> TipView() const { return m_topTipC; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnUpdate() override;
  void OnDestroyWindow() override;

 private:
  void OnListArrived();

  engine::Ref<TopTipsController> m_topTipC;
  TopTipWindowType m_currentType = TopTipWindowType::Unknow;
  bool m_slowConnectTimerSwitch = false;
  double m_timer = 0;
  double m_checkTime = 6;
  std::string m_record;
  engine::Ref<engine::Node> m_loadingObj;
  bool m_autoClose = false;
  double m_protectedTime = 0;
};

}  // namespace Tessary::UI
