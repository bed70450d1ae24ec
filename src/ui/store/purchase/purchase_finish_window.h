#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Tessary::UI {

class BasePropInfoComp;

/// Shows what a purchase added, one row a prop; on claim each prop's icon flies into its counter, which counts up to
/// the new total. Rows added while it shows join the same claim; rows added while it leaves show it again.
class PurchaseFinishWindow final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Store/Purchase/PurchaseFinishWindow");
  static constexpr float kTokenDelay = 0.4f;
  static constexpr float kBucketDelay = 0.5f;
  static constexpr float kHintDelay = 0.6f;
  static constexpr float kMoveTime = 0.8f;

  static engine::Ref<PurchaseFinishWindow> ShowPurchaseWindow();
  void SetHintValue(int oldCount, int newCount);
  void SetBucketValue(int oldCount, int newCount);
  void SetTokenValue(int oldCount, int newCount);
  void OnBtnClicked_claim();

  bool IsPending() const { return m_tokenPending || m_bucketPending || m_hintPending; }
  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;

 private:
  struct Row {
    int oldCount = 0;
    int newCount = 0;
  };
  void SetRow(engine::Node& row, engine::Label& text, BasePropInfoComp& counter, Row& values, bool& pending,
              int oldCount, int newCount);
  void FlyRow(engine::Ref<BasePropInfoComp> counter, float delay, Row values, bool PurchaseFinishWindow::*pending);
  void CheckFinished();

  engine::Ref<engine::Label> lb_bucket;
  engine::Ref<engine::Label> lb_hint;
  engine::Ref<engine::Label> lb_token;
  engine::Ref<engine::Node> btn_claim;
  engine::Ref<engine::Node> m_mainPanel;
  engine::Ref<engine::CanvasGroup> m_mainGroup;
  engine::Ref<engine::Node> row_token;
  engine::Ref<engine::Node> row_bucket;
  engine::Ref<engine::Node> row_hint;
  engine::Ref<engine::Node> top_token;
  engine::Ref<engine::Node> rect_topRight;
  engine::Ref<BasePropInfoComp> m_tokenCounter;
  engine::Ref<BasePropInfoComp> m_bucketCounter;
  engine::Ref<BasePropInfoComp> m_hintCounter;
  float m_topRightY = 0;
  bool m_tokenPending = false;
  bool m_bucketPending = false;
  bool m_hintPending = false;
  Row m_token;
  Row m_bucket;
  Row m_hint;
  bool m_isInAnimation = false;
  bool m_closeImmediately = false;
  bool m_isExiting = false;
  // A purchase landed while the window was on its way out: it shows again for that purchase's rows.
  bool m_showAgain = false;
};

}  // namespace Tessary::UI
