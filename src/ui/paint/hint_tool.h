#pragma once

#include <memory>
#include <vector>

#include "ui/paint/base_game_tool.h"

namespace engine {
class CanvasGroup;
}

namespace Tessary {
struct FinishQuerySubscribeArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

/// The hint button: its stock (or the unlimited-hints mark), the VIP look, the pulse that reminds the player of it
/// and, once, the hand that shows where it is.
class HintTool final : public BasePaintTool {
 public:
  static constexpr float kSpecialTipSeconds = 5;
  static constexpr const char* kSpecialTipKey = "Get stuck? Use hints";

  void PlayTipAnimation();
  void StopTipAnimation();
  void KillTipAnimation();
  void PlaySpecialTipAnimation();
  void StopSpecialTipAnimation();
  void KillSpecialTipAnimation();
  void KillAllTipAnimation();
  void JudgeVipDisplay();

  bool IsTipPlaying() const { return m_seq_tip.IsActive() && m_seq_tip.IsPlaying(); }
  bool IsSpecialTipPlaying() const { return seq_hand.IsActive(); }

  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnRefreshCount() override;
  const char* ToolName() const override { return "HintTool"; }

 private:
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnAfterFinishQuerySubscribe(const std::shared_ptr<FinishQuerySubscribeArgs>& args);

  engine::Ref<engine::Node> img_icon;
  engine::Ref<engine::Node> unlimitTip;
  engine::Ref<engine::Node> handPanel;
  engine::Ref<engine::CanvasGroup> handObj;
  engine::Sequence seq_hand;
  std::vector<engine::Ref<engine::Node>> m_vipDisplayList;
  std::vector<engine::Ref<engine::Node>> m_vipHideList;
};

}  // namespace Tessary::UI
