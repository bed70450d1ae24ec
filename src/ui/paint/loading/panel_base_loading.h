#pragma once

#include <functional>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

class ProgressBar;

/// A general loading cover whose percentage eases towards its target, faster the longer it runs, and says once
/// when it is full.
class Panel_BaseLoading : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Loading/Panel_BaseLoading");

  static constexpr float kMaxTargetProgress = 100;

  void SetTargetProgress(float target) { m_targetProgress = target; }
  float Progress() const { return m_progress; }
  float Percent() const { return m_percent; }

  std::function<void()> onProgressFinishHandler;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnUpdate() override;
  virtual void SetPercent(float percent);

 private:
  engine::Ref<ProgressBar> progressBar;
  float m_progress = 0;
  float m_targetProgress = 0;
  float m_maxTargetProgress = 0;
  float m_minProgressSpeed = 2;
  float m_maxProgressSpeed = 75;
  float m_progressAcceleratedSpeed = 2;  // Added every frame until the speed reaches its maximum.
  float m_curProgressSpeed = m_minProgressSpeed;
  bool m_isStartProgress = false;
  bool m_isAddProgressSpeed = false;
  float m_percent = 0;
};

}  // namespace Tessary::UI
