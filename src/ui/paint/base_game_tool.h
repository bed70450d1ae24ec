#pragma once

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

/// A button of the painting screen that may carry a countdown. Its owner sets the handlers; they run only when set.
class BaseGameTool : public Game::UI::BaseUIComponent, public Game::UI::IUIComponentAnimation {
 public:
  std::function<void()> btnHandler;
  std::function<void()> timeEndHandler;

  void EnterAnimation(Game::UI::Action onFinish) override;
  void ExitAnimation(Game::UI::Action onFinish) override;
  virtual void SetTimer(float duration) { m_duration = duration; }
  virtual void StartTimer(float duration);
  virtual void StartTimer();
  virtual void CloseTimer();
  virtual void ResetTimer();

  bool IsTimer() const { return m_isTimer; }
  float Timer() const { return m_timer; }
  float Duration() const { return m_duration; }
  engine::Ref<Game::UI::ScaleButton> Button() const { return btn; }

  void Bind(engine::Fields& fields) override;
  void Update() override;

 protected:
  void OnInit() override;
  virtual void OnBtnClick();
  virtual void OnTimerUpdate(float /*timer*/, float /*duration*/) {}
  void SetButtonEnabled(bool enabled);
  /// Sets `icon` breathing while the offer waits, in place of whatever `loop` ran: up to 1.2 times its size and
  /// back, 0.4 s each way, without end.
  void StartBreathing(engine::Sequence& loop, const engine::Ref<engine::Node>& icon);

  engine::Ref<Game::UI::ScaleButton> btn;
  bool m_isTimer = false;
  float m_timer = 0;
  float m_duration = 0;
};

/// A tool with a stock: its counter, the "AD" label while the stock is empty and a rewarded video can be watched,
/// and the reward animations of a copy of its icon flying in and the number counting up.
class BasePaintTool : public BaseGameTool {
 public:
  static constexpr int kCountFontSize = 28;
  static constexpr int kManyCountFontSize = 20;
  /// From this count on the counter reads "999+".
  static constexpr int kManyCount = 1000;
  static constexpr float kCountSeconds = 0.4f;
  static constexpr float kClickInterval = 0.5f;

  /// Stores and shows the count when forced or changed.
  virtual void RefreshCount(int count, bool forceRefresh);
  void SetCountText(const std::string& text);
  void PlayIconMoveAni(std::function<void()> onFinish);
  void PlayCountTextAni(int start, int end, std::function<void()> onFinish);
  /// Ends the counting where it is and gives the button back.
  void StopCountTextAni();
  /// The ad layer tells of a change in rewarded-video availability.
  void OnVideoStateChanged(bool canWatchVideo);

  int Count() const { return m_count; }
  int Price() const { return m_price; }
  std::string CountText() const;
  float CountFontSize() const;

  void StartTimer(float duration) override;
  void StartTimer() override;
  void CloseTimer() override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  virtual void OnRefreshCount();
  /// The name the refused timer calls log with.
  virtual const char* ToolName() const = 0;
  void RefreshVideoLabel();

  engine::Ref<engine::Node> icon;
  engine::Ref<engine::Label> lb_count;
  engine::Ref<engine::Node> m_lbCountRect;
  int m_count = -1;
  engine::Sequence m_seq_tip;
  engine::Tween m_tween_countText;
  int m_price = 0;
  bool m_isCanWatchVideo = false;
};

}  // namespace Tessary::UI
