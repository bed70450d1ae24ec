#pragma once

#include <functional>

#include "commerce/analytics/statistics_helper_new.h"
#include "framework/windows/popup_window.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

class LocalizationAgent;

/// What the tips that stand before a video share: the card with its video button and the cheap weekly Premium beside
/// its normal price, the terms and legal links, the guide events of its kind and the purchase from its source.
class WeeklyPremiumTip : public Game::UI::PopupWindow {
 public:
  using Action = std::function<void()>;
  using Guide = StatisticsHelper_New::Action_Purchase_Guide;
  static constexpr float kRowGap = 10;

  void Bind(engine::Fields& fields) override;

 protected:
  WeeklyPremiumTip(StatisticsHelper_New::Type_Purchase_Guide guide, Source_Act_Purchase source)
      : guide_(guide), source_(source) {}

  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override;
  engine::Ref<engine::Node> PopupPanel() const override { return content; }
  /// Whether a press of the video button plays it now.
  virtual bool CanWatchVideo() const { return true; }
  void SendGuide(Guide action) const;

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> videoBtn;
  engine::Ref<engine::Node> payBtn;
  engine::Ref<engine::Node> privacyPolicyBtn;
  engine::Ref<engine::Node> termsOfUseBtn;
  engine::Ref<LocalizationAgent> title;
  engine::Ref<LocalizationAgent> desTxt;
  engine::Ref<engine::Node> hasAdPanel;
  engine::Ref<engine::Node> noAdPanel;
  engine::Ref<engine::Label> priceTxt;
  engine::Ref<engine::Label> oldpriceTxt;
  Action watchVideoHandle;

 private:
  StatisticsHelper_New::Type_Purchase_Guide guide_;
  Source_Act_Purchase source_;
};

}  // namespace Tessary::UI
