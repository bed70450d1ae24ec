#pragma once

#include <memory>
#include <vector>

#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Node;
class UIImage;
}  // namespace engine

namespace Tessary {
class AchievementConfig;
}

namespace Tessary::UI {

class UIGray;

/// An achievement's badge with a gem for each tier, or the number of tiers reached when there are more than gems.
class AchievementBadgeComponent final : public Game::UI::BaseUIComponent {
 public:
  void Refresh(const std::shared_ptr<AchievementConfig>& config, int num);
  void SetBadgeGray(bool enable);
  void EnableGemGray();
  void DisableGemGray(int finishCount);
  const std::vector<engine::Ref<UIGray>>& GrayList() const { return grayList; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::UIImage> img_badge;
  engine::Ref<UIGray> gray_badge;
  engine::Ref<engine::Node> gemRoot;
  std::vector<engine::Ref<engine::UIImage>> starList;
  engine::Ref<engine::Node> numRoot;
  engine::Ref<engine::Label> lb_num;

 protected:
  void OnInit() override;

 private:
  std::vector<engine::Ref<UIGray>> grayList;
};

}  // namespace Tessary::UI
