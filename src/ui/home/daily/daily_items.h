#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/events/ui_enums.h"
#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "framework/time/date_time.h"
#include "framework/ui/base_ui_component.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/daily/daily_data.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Button;
class Graphic;
class HorizontalLayoutGroup;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The name of a month above its days.
class DailyMonthItem final : public ScrollViewItem {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;

 private:
  engine::Ref<engine::Label> m_text;
  engine::Ref<engine::Node> m_scaleRect;
};

/// The time left until the next daily picture.
class DailyCountdownItem final : public ScrollViewItem {
 public:
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kTextGap = 100;

  /// "hh:mm:ss" until `target`, "00:00:00" from the target on.
  static std::string FormatLeft(YTime::DateTime now, YTime::DateTime target);

  void SetTimeSwitch(bool on);
  void OnTimeUpdate(const std::string& text);
  void SetLayoutWidth();
  void Update() override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnRefreshData(int index, const std::any& data) override;
  void OnRecycle() override { SetTimeSwitch(false); }

 private:
  engine::Ref<engine::HorizontalLayoutGroup> layout;
  engine::Ref<engine::Label> m_timeText;
  float m_timer = 0;
  YTime::DateTime m_targetDt;
  bool m_calculateTimeSwitch = false;
};

/// The bell beside the countdown, which asks for notifications while they are off.
class DailyCountDownIcomComp final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshBell();
  void OnClick();

  engine::Ref<engine::Node> tipTxt;
  engine::Ref<engine::Node> notifiy;
  engine::Ref<engine::Node> notifiyIcon;
  engine::Ref<engine::Button> btn;
  glm::vec2 orgin_pos_tip{0, 0};
  engine::Sequence seq;
  bool m_started = false;
};

/// The flash that marks a day the calendar pointed at.
class DalyLocationAniComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kPassSeconds = 0.4f;
  static constexpr int kPasses = 3;

  void ShowLocationAnimation(std::function<void()> onFinish);
  void StopAni();
  void Bind(engine::Fields& fields) override;

 protected:
  void OnAfterHide() override;

 private:
  engine::Ref<engine::Graphic> graphic;
  engine::Sequence hideColoredAni;
  engine::Color color1{0, 0, 0, 40.f / 255};
  engine::Color color2{0, 0, 0, 0};
};

/// The picture cell of one day, with the day of the month on it.
class DailySmallPicItem final : public NormalListPictureItem {
 public:
  void SetData(const std::string& picName);
  void SetFlagDisplay(int day, bool finished, bool newFlag);
  void ShowLocationAnimation(std::function<void()> onFinish);
  void OnPushBack();
  void Update() override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnBtnClick() override;
  void CheckPaintInfo() override {}

 private:
  engine::Ref<engine::Label> m_dateTextNormal;
  engine::Ref<engine::Label> m_dateTextReward;
  engine::Ref<engine::Node> m_normalDateObj;
  engine::Ref<engine::Node> m_rewardDateObj;
  engine::Ref<DalyLocationAniComp> dalyLocationAniComp;
  bool waitToShowLocationEffect = false;
  std::function<void()> waitToShowLocationEffectAct;
};

/// The row of a day: one cell, sized for the device.
class DailyTotalListItem final : public ScrollViewItem {
 public:
  bool IsPictureItem(const std::string& picName) const;
  engine::Ref<DailySmallPicItem> Cell() const { return singleItem; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRecycle() override;

 private:
  engine::Ref<DailySmallPicItem> singleItem;
  engine::Ref<engine::Node> m_scaleRect;
};

}  // namespace Tessary::UI
