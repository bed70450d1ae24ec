/*
 * Declares a paint tool that adds a VIP-dependent look and an icon tip to BasePaintTool,
 * refreshing the look through purchase events it listens to from OnInit until OnDestroy.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/paint/base_game_tool.h"

namespace Tessary {
struct FinishQuerySubscribeArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

/// The bucket button: its stock, the VIP look and its wiggle tip.
class BucketTool final : public BasePaintTool {
 public:
  void PlayTipAnimation();
  void StopTipAnimation();
  void KillTipAnimation();
  void JudgeVipDisplay();

  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  const char* ToolName() const override { return "BucketTool"; }

 private:
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnAfterFinishQuerySubscribe(const std::shared_ptr<FinishQuerySubscribeArgs>& args);

  engine::Ref<engine::Node> img_icon;
  // Active for VIP and super VIP players; m_vipHideList gets the opposite state in the same pass.
  std::vector<engine::Ref<engine::Node>> m_vipDisplayList;
  std::vector<engine::Ref<engine::Node>> m_vipHideList;
};

}  // namespace Tessary::UI
