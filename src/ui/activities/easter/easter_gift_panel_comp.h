#pragma once

#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "framework/time/date_time.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary::FD {
class EasterActivityData;
class EasterActivityGiftInfo;
}  // namespace Tessary::FD

namespace Tessary::UI {

class LocalizationAgent;

/// One gift on the Easter progress bar: closed until it falls due, open once it can be or has been claimed.
class EasterGiftItemComp final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  /// The gift by its id, looked up in the activity whenever it is drawn or tapped.
  void SetGift(std::optional<int> id) { giftId = id; }
  void Refresh();

 protected:
  void OnInit() override;

 private:
  void OnBtnClick();

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> lockedObj;
  engine::Ref<engine::Node> gotObj;
  const FD::EasterActivityGiftInfo* Gift() const;

  std::optional<int> giftId;
};

/// The Easter countdown and the bar of four gifts, which fills a quarter for each open level.
class EasterGiftPanelComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kProgressSeconds = 1;

  void Bind(engine::Fields& fields) override;
  void SetData(FD::EasterActivityData* data);
  void Refresh();
  void Recycle();
  void RefreshProgress();
  void RefreshTimeText();
  engine::Tween PlayProgressAnim(int count);
  /// The bar's width for this many open levels.
  float GetProgressWidth(int count) const;
  /// "Event ends in {0}" filled with the whole hours, minutes and seconds left.
  static std::string TimeText(YTime::TimeSpan remaining);

 protected:
  void OnInit() override;

 private:
  engine::Ref<LocalizationAgent> timeText;
  engine::Ref<EasterGiftItemComp> gift1;
  engine::Ref<EasterGiftItemComp> gift2;
  engine::Ref<EasterGiftItemComp> gift3;
  engine::Ref<EasterGiftItemComp> gift4;
  engine::Ref<engine::Node> progressRect;
  /// The activity as the store now holds it; null before the data is set and after the bar is recycled.
  FD::EasterActivityData* ActivityData() const;

  bool hasActivity = false;
};

}  // namespace Tessary::UI
