/*
 * Fills and animates the rows of the daily list: month header, countdown, bell, flash and day
 * cell. A row sizes itself once in OnInit and takes its content in OnRefreshData, where an entry
 * that holds no DailyData is tolerated. A request to flash a day passes from the cell to its flash
 * component, but waits in the cell's Update until the thumbnail is there. Recycling a row clears
 * what it was doing, so that it can be used again for another entry.
 */
#include "ui/home/daily/daily_items.h"

#include <array>

#include <fmt/format.h>

#include "common/events/game_response_data.h"
#include "data/records/pic_data.h"
#include "device/notifications/notification_sys_setting_status_manager.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "ui/home/daily/new_daily_window.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/popups/tips/tip_windows.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/text/localization_agent.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {
namespace {

constexpr std::array<const char*, 12> kMonthsKey = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

void ScaleUniform(const engine::Ref<engine::Node>& node, float scale) {
  if (node) node->SetLocalScale({scale, scale, 1});
}

}  // namespace

ENGINE_COMPONENT(DailyMonthItem);
ENGINE_COMPONENT(DailyCountdownItem);
ENGINE_COMPONENT(DailyCountDownIcomComp);
ENGINE_COMPONENT(DalyLocationAniComp);
ENGINE_COMPONENT(DailySmallPicItem);
ENGINE_COMPONENT(DailyTotalListItem);

// ---- Month header

void DailyMonthItem::Bind(engine::Fields& fields) { fields("m_text", m_text)("m_scaleRect", m_scaleRect); }

// Size and scale are read for the same layout type, so the row's box and its scaled content stay
// in step.
void DailyMonthItem::OnInit() {
  ScrollViewItem::OnInit();
  const ListAdaptType layout = ScrollViewItemSizeUtil::GetListAdaptType();
  SetSize(ScrollViewItemSizeUtil::GetDailyMonthSize(layout));
  ScaleUniform(m_scaleRect, ScrollViewItemSizeUtil::Get_Orgin_PadRawItemScale(layout) *
                                ScrollViewItemSizeUtil::GetListItemScaleX(layout));
}

void DailyMonthItem::OnRefreshData(int, const std::any& data) {
  const auto* daily = std::any_cast<DailyData>(&data);
  if (!daily || !m_text) return;
  // Month() counts from 1 and the key table from 0: March is 3 and reads index 2.
  m_text->SetText(DataHelper::GetLocalizationText(kMonthsKey[static_cast<size_t>(daily->m_dt.Month() - 1)]));
}

// ---- Countdown

std::string DailyCountdownItem::FormatLeft(YTime::DateTime now, YTime::DateTime target) {
  if (now >= target) return "00:00:00";
  // Whole seconds, rounded down. 3725 seconds give 3725 / 3600 = 1 hour, 3725 / 60 % 60 = 2
  // minutes and 3725 % 60 = 5 seconds, so "01:02:05". The hours are not wrapped at 24.
  const int64_t seconds = (target - now).Ticks() / YTime::kTicksPerSecond;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DailyCountdownItem::Bind(engine::Fields& fields) { fields("layout", layout)("m_timeText", m_timeText); }

void DailyCountdownItem::OnRefreshData(int, const std::any&) { SetTimeSwitch(true); }

// Switching on fixes the target at the coming midnight and draws at once, so a reused row does not
// show an old time until the first tick. Switching off, as recycling does, only stops Update from
// ticking.
void DailyCountdownItem::SetTimeSwitch(bool on) {
  m_calculateTimeSwitch = on;
  m_timer = 0;
  if (on) {
    m_targetDt = DataHelper::GetTime().AddDays(1).Date();
    OnTimeUpdate(FormatLeft(DataHelper::GetTime(), m_targetDt));
  }
}

void DailyCountdownItem::Update() {
  if (!m_calculateTimeSwitch) return;
  m_timer += engine::Time::DeltaTime();
  if (m_timer <= kTickSeconds) return;
  // The timer only decides when to redraw. The text comes from the clock each time, so dropping
  // the excess over the tick adds no error to the countdown.
  m_timer = 0;
  OnTimeUpdate(FormatLeft(DataHelper::GetTime(), m_targetDt));
}

void DailyCountdownItem::OnTimeUpdate(const std::string& text) {
  if (!m_timeText || !GetNode().ActiveInHierarchy()) return;
  SetLocalizationText(m_timeText, "New picture will be updated in:{0}", std::vector<std::string>{text});
  // The text's width can change with its digits, so the spacing is set again after each new text.
  SetLayoutWidth();
}

void DailyCountdownItem::SetLayoutWidth() {
  // The spacing follows the label's width plus a fixed gap: a text 400 wide gives a spacing of
  // 500.
  if (layout && m_timeText) layout->SetSpacing(m_timeText->PreferredWidth() + kTextGap);
}

// ---- Notification bell

namespace {

/// The bell's swing: a few quick turns to each side, then a rest, without end.
engine::Sequence BellSwing(engine::Ref<engine::Node> icon, engine::Ref<engine::Object> owner) {
  struct Turn {
    float degrees;
    float seconds;
  };
  constexpr Turn kTurns[] = {{15, 0.1f}, {-30, 0.1f}, {15, 0.2f}, {-30, 0.2f}, {0, 0.1f}};
  constexpr float kRestSeconds = 3;
  // The turns last 0.1 + 0.1 + 0.2 + 0.2 + 0.1 = 0.7 seconds; with the rest of 3 seconds one loop
  // takes 3.7.
  engine::Sequence swing = engine::Sequence::Create(owner);
  for (const Turn& turn : kTurns) {
    swing.Append(engine::Tween::Rotate(icon, {0, 0, turn.degrees}, turn.seconds).SetEase(engine::Ease::Linear));
  }
  swing.AppendInterval(kRestSeconds).SetLoops(-1);
  return swing;
}

}  // namespace

void DailyCountDownIcomComp::Bind(engine::Fields& fields) {
  fields("tipTxt", tipTxt)("notifiy", notifiy)("notifiyIcon", notifiyIcon)("btn", btn);
}

void DailyCountDownIcomComp::Start() {
  // A second run would add the handlers twice and could record the tip's moved position as its
  // original one.
  if (m_started) return;
  m_started = true;
  // Must come before RefreshBell, which may move the tip to (0, 0) and later needs this position
  // to put it back.
  if (tipTxt) orgin_pos_tip = tipTxt->AnchoredPosition();
  if (btn) btn->on_click.Add(this, [this] { OnClick(); });
  GameResponse::Data::onNotificationSysSettingStatusChanged.Add(this, [this](const auto&) { RefreshBell(); });
  RefreshBell();
}

void DailyCountDownIcomComp::OnDestroy() { GameResponse::Data::onNotificationSysSettingStatusChanged.RemoveAll(this); }

// Hides the bell first and shows it again only if the manager exists and allows it. Without the
// bell the tip moves to (0, 0); with it the tip returns to its recorded position. Runs at start,
// after a tap and when the system setting changes.
void DailyCountDownIcomComp::RefreshBell() {
  if (notifiy) notifiy->SetActive(false);
  engine::Ref<NotificationSysSettingStatusManager> notifications = NotificationSysSettingStatusManager::Instance();
  if (!notifications || !notifications->CanShowNotificationUI()) {
    if (tipTxt) tipTxt->SetAnchoredPosition({0, 0});
    return;
  }
  if (notifiy) notifiy->SetActive(true);
  if (tipTxt) tipTxt->SetAnchoredPosition(orgin_pos_tip);
  // The swing loops for good, so it is made once and kept; later refreshes must not stack a second
  // one on the same icon.
  if (!seq && notifiyIcon) seq = BellSwing(notifiyIcon, this);
}

void DailyCountDownIcomComp::OnClick() {
  if (NotificationSysSettingStatusManager::Instance()->CanShowNotificationPopView()) {
    Panel_NotificationSettingTip::ShowView(Panel_NotificationSettingTip::Source::daily, {});
  }
  // Draw the bell again whether or not the tip was opened, as the status may differ from the last
  // drawing.
  RefreshBell();
}

// ---- Flash

void DalyLocationAniComp::Bind(engine::Fields& fields) {
  fields.Optional("graphic", graphic);
  fields("color1", color1)("color2", color2);
}

// Restarts the flash from color1 and fades to color2, back to color1 and to color2 again: three
// passes of 0.4 seconds, 1.2 in all. onFinish runs after the component is hidden, and at once if
// there is no graphic to colour.
void DalyLocationAniComp::ShowLocationAnimation(std::function<void()> onFinish) {
  Show(true);
  StopAni();
  if (!graphic) {
    Hide(true);
    if (onFinish) onFinish();
    return;
  }
  graphic->SetColor(color1);
  // The callback runs later, so it holds a reference that it can test before hiding; onFinish is
  // called even if the component is gone by then.
  engine::Ref<DalyLocationAniComp> self(this);
  hideColoredAni = engine::Sequence::Create(NodeRef())
                       .Append(engine::Tween::ColorTo(graphic, color2, kPassSeconds))
                       .Append(engine::Tween::ColorTo(graphic, color1, kPassSeconds))
                       .Append(engine::Tween::ColorTo(graphic, color2, kPassSeconds))
                       .AppendCallback([self, onFinish = std::move(onFinish)] {
                         if (self) self->Hide(true);
                         if (onFinish) onFinish();
                       });
}

void DalyLocationAniComp::StopAni() {
  hideColoredAni.Kill();
  hideColoredAni = {};
}

// Hiding from outside also ends a running flash, which would otherwise go on colouring a hidden
// graphic.
void DalyLocationAniComp::OnAfterHide() {
  StopAni();
  Game::UI::BaseUIComponent::OnAfterHide();
}

// ---- Day cell

void DailySmallPicItem::Bind(engine::Fields& fields) {
  NormalListPictureItem::Bind(fields);
  fields("m_dateTextNormal", m_dateTextNormal)("m_dateTextReward", m_dateTextReward);
  fields("m_normalDateObj", m_normalDateObj)("m_rewardDateObj", m_rewardDateObj);
  fields("dalyLocationAniComp", dalyLocationAniComp);
}

void DailySmallPicItem::SetData(const std::string& picName) {
  SetItem(picName, CustomItemType::normal, NewDailyWindow::instance, PicTypeInUI::daily, {}, 1);
}

// Exactly one of the two date plates is shown. Both labels get the number, so either plate is
// right when it is switched on. The flash is hidden because the cell may have shown another day
// before.
void DailySmallPicItem::SetFlagDisplay(int day, bool finished, bool) {
  if (m_normalDateObj) m_normalDateObj->SetActive(!finished);
  if (m_rewardDateObj) m_rewardDateObj->SetActive(finished);
  const std::string text = std::to_string(day);
  if (m_dateTextNormal) m_dateTextNormal->SetText(text);
  if (m_dateTextReward) m_dateTextReward->SetText(text);
  if (dalyLocationAniComp) dalyLocationAniComp->Hide(false);
}

// The callback is run at once without a flash component, handed to the flash if the thumbnail is
// loaded, or else kept for Update. A new request replaces one that is still waiting.
void DailySmallPicItem::ShowLocationAnimation(std::function<void()> onFinish) {
  if (!dalyLocationAniComp) {
    if (onFinish) onFinish();
    return;
  }
  if (HasThumbnail()) {
    waitToShowLocationEffect = false;
    dalyLocationAniComp->ShowLocationAnimation(std::move(onFinish));
    return;
  }
  waitToShowLocationEffect = true;
  waitToShowLocationEffectAct = std::move(onFinish);
}

void DailySmallPicItem::Update() {
  if (!waitToShowLocationEffect || !HasThumbnail()) return;
  // Cleared before the flash starts, so that one request gives one flash.
  waitToShowLocationEffect = false;
  if (dalyLocationAniComp) dalyLocationAniComp->ShowLocationAnimation(std::move(waitToShowLocationEffectAct));
  // A moved-from function has no defined content, so it is emptied explicitly.
  waitToShowLocationEffectAct = nullptr;
}

// Drops a waiting flash together with the picture; otherwise the next picture in this cell would
// flash in its place.
void DailySmallPicItem::OnPushBack() {
  RecycleItem();
  waitToShowLocationEffect = false;
  waitToShowLocationEffectAct = nullptr;
}

void DailySmallPicItem::OnBtnClick() {
  if (!PassTapGates()) return;
  // Without a thumbnail the tap is answered with a tip, and no picture click is raised.
  if (!HasThumbnail()) {
    Panel_CommonTipView::CheckToShowView(LocalizationAgent::GetText("Picture will be ready soon"));
    return;
  }
  RaisePictureClick(true);
}

// ---- Day row

void DailyTotalListItem::Bind(engine::Fields& fields) { fields("singleItem", singleItem)("m_scaleRect", m_scaleRect); }

void DailyTotalListItem::OnInit() {
  ScrollViewItem::OnInit();
  const ListAdaptType layout = ScrollViewItemSizeUtil::GetListAdaptType();
  SetSize(ScrollViewItemSizeUtil::GetDailyDoubleSize(layout));
  ScaleUniform(m_scaleRect, ScrollViewItemSizeUtil::Get_Orign_PadItemScale(false, false, false, layout) *
                                ScrollViewItemSizeUtil::GetListItemScaleX(layout));
  // The cell is set up after the row has its size and scale.
  if (singleItem) singleItem->Init();
}

void DailyTotalListItem::OnRefreshData(int, const std::any& data) {
  const auto* daily = std::any_cast<DailyData>(&data);
  if (!singleItem) return;
  if (!daily || !daily->m_netData) {
    engine::LogError("info =null");
    singleItem->GetNode().SetActive(false);
    return;
  }
  // Undoes the hiding done above when this row last got an entry without a picture.
  singleItem->GetNode().SetActive(true);
  const std::string name = daily->m_netData->GetPicNameID();
  // The cell is told the scale that OnInit gave its parent node, or 1 when there is no such node.
  const float scale = m_scaleRect ? m_scaleRect->LocalScale().x : 1.f;
  singleItem->SetItem(name, CustomItemType::normal, NewDailyWindow::instance, PicTypeInUI::daily, {}, scale);
  singleItem->SetFlagDisplay(daily->m_netData->GetUnlockDate().Day(), DataHelper::IsPictureHasFinished(name), false);
}

void DailyTotalListItem::OnRecycle() {
  if (singleItem) singleItem->RecycleItem();
}

bool DailyTotalListItem::IsPictureItem(const std::string& picName) const {
  // An empty cell has no picData, so it matches no name.
  return singleItem && singleItem->picData() && singleItem->picData()->GetPicNameID() == picName;
}

}  // namespace Tessary::UI
