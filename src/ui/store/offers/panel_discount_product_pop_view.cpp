/*
 * Runs the discount pop-up from opening to purchase and remembers the day it was last shown.
 * ShowView packs the offer and its source into context data; OnShow copies them out, picks one of
 * two forms and starts the countdown. Clicks are reported through Send, and purchases leave
 * through UIBridge. The copy in m_config is set in OnShow and dropped in OnAfterHide, and ShowTime
 * dereferences it unchecked, so it must be set by then. The last shown time is cached in
 * s_lastShowTime, with its date in the prefs.
 */
#include "ui/store/offers/panel_discount_product_pop_view.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "commerce/purchases/product_types.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/prefs/game_prefs.h"
#include "common/util/game_util.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"
#include "ui/store/offers/discount_panels.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_DiscountProductPopView);

void Panel_DiscountProductPopView::ShowView(const DiscountConfig* config, Source_dlg_discount source) {
  if (!config) return;
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  manager->ShowWindow<Panel_DiscountProductPopView>(GetShowViewContxtData(*config, source));
  // Reached only with an offer and a manager, so the early returns above do not use up the day's
  // showing.
  SetShowTime(DataHelper::GetNowTimeExactly());
}

Game::UI::UIWindowContextData Panel_DiscountProductPopView::GetShowViewContxtData(const DiscountConfig& config,
                                                                                  Source_dlg_discount source) {
  Game::UI::UIWindowContextData data;
  // Both keys and value types must match the Find calls in OnShow, which otherwise falls back to
  // no offer and the default source.
  data.Add("productConfig", config);
  data.Add("source", source);
  return data;
}

void Panel_DiscountProductPopView::SetShowTime(YTime::DateTime time) {
  // A second showing on the same day, say at 18:00 after 09:00, only updates the cache, since the
  // stored date would be the same.
  if (s_lastShowTime && GameUtil::IsSameDay(*s_lastShowTime, time)) {
    s_lastShowTime = time;
    return;
  }
  // Written without padding, as in "2024-3-7", which the pattern in GetShowTime reads back.
  Game::GamePrefs::SetString(kLastShownKey, fmt::format("{}-{}-{}", time.Year(), time.Month(), time.Day()));
  s_lastShowTime = time;
}

YTime::DateTime Panel_DiscountProductPopView::GetShowTime() {
  // The prefs are read only while the cache is empty; later calls return the cached time.
  if (!s_lastShowTime) {
    const std::string text = Game::GamePrefs::GetString(kLastShownKey, kNeverShown);
    int year = 0, month = 0, day = 0;
    char tail = 0;
    std::optional<YTime::DateTime> parsed;
    // The extra %c catches trailing characters: "2024-3-7" yields 3 matches and is accepted, while
    // "2024-3-7x" yields 4 and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &year, &month, &day, &tail) == 3) {
      parsed = YTime::DateTime::FromParts(year, month, day);
    }
    // A text that does not read counts as a day long past.
    s_lastShowTime = parsed.value_or(YTime::DateTime::MinValue());
  }
  return *s_lastShowTime;
}

bool Panel_DiscountProductPopView::HadShownToday() {
  return GameUtil::IsSameDay(GetShowTime(), DataHelper::GetNowTimeExactly());
}

void Panel_DiscountProductPopView::HideView() {
  if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) manager->HideWindow<Panel_DiscountProductPopView>();
}

std::string Panel_DiscountProductPopView::FormatTime(double secondsLeft) {
  // Fractions are dropped and negative times become zero. 3725.9 gives "01:02:05", and hours are
  // not folded into days, so 90000 gives "25:00:00".
  const auto total = secondsLeft > 0 ? static_cast<long long>(std::floor(secondsLeft)) : 0LL;
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

void Panel_DiscountProductPopView::Bind(engine::Fields& fields) {
  fields("content", content)("productPanel", productPanel)("subscribePanel", subscribePanel);
}

void Panel_DiscountProductPopView::OnInitEnd() {
  // Both forms are prepared whichever one is needed, because OnShow chooses anew for each offer.
  productPanel->Init();
  subscribePanel->Init();
}

void Panel_DiscountProductPopView::OnShow(const Game::UI::UIWindowContextData& showData) {
  // Reset first, so an opening without data does not inherit the previous offer or source. Without
  // an offer neither form is activated, yet the show action is still sent.
  m_config.reset();
  m_source = Source_dlg_discount::retention_user_pop;
  if (const auto* config = showData.Find<DiscountConfig>("productConfig")) m_config = *config;
  if (const auto* source = showData.Find<Source_dlg_discount>("source")) m_source = *source;
  if (m_config) {
    const bool subscribe = m_config->type == DiscountPayType::subscribe;
    productPanel->GetNode().SetActive(!subscribe);
    subscribePanel->GetNode().SetActive(subscribe);
    if (subscribe) {
      subscribePanel->ShowUI(&*m_config);
    } else {
      productPanel->ShowUI(&*m_config);
    }
    ShowTime();
  }
  Send(StatisticsHelper_New::Action_dlg_discount::show);
}

void Panel_DiscountProductPopView::Send(StatisticsHelper_New::Action_dlg_discount action) const {
  StatisticsHelper_New::Send_Dlg_Discount(action, m_source, m_config ? m_config->discountId : std::string());
}

void Panel_DiscountProductPopView::ShowRemaining(double seconds) {
  const std::string text = FormatTime(seconds);
  // Both forms get the text, so the countdown need not know which one is active.
  productPanel->SetTime(text);
  subscribePanel->SetTime(text);
}

void Panel_DiscountProductPopView::ShowTime() {
  // Stops a countdown left from an earlier call, so two never run at once. The time is shown at
  // once because CountDown waits before its first update; an offer already over shows "00:00:00"
  // and starts no routine.
  m_countdown.Stop();
  m_endTime = m_config->endDate;
  const double left = (m_endTime - DataHelper::GetNowTimeExactly()).TotalSeconds();
  ShowRemaining(left);
  if (left > 0) m_countdown = StartRoutine(CountDown());
}

engine::Routine Panel_DiscountProductPopView::CountDown() {
  while (true) {
    co_await engine::Seconds(kTickSeconds);
    // Taken from the clock on each tick rather than counted down, so late ticks add no error. At
    // zero the routine ends but the window stays open.
    const double left = (m_endTime - DataHelper::GetNowTimeExactly()).TotalSeconds();
    ShowRemaining(left);
    if (left <= 0) co_return;
  }
}

void Panel_DiscountProductPopView::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == productPanel->closeButton() || button == subscribePanel->closeButton()) {
    Close();
  } else if (button == productPanel->buyButton()) {
    OnBtnClick(false);
  } else if (button == subscribePanel->payButton()) {
    OnBtnClick(true);
  } else if (button == subscribePanel->privacyButton()) {
    Panel_PrivacyPolicyTipView::OpenUrl_PrivacyPolicy();
  } else if (button == subscribePanel->termsButton()) {
    Panel_PrivacyPolicyTipView::OpenUrl_TermsService();
  }
}

void Panel_DiscountProductPopView::OnBtnClick(bool isSub) {
  // Sent before the request is checked, so a click counts even when SendPurchaseMsg gives up.
  Send(StatisticsHelper_New::Action_dlg_discount::click_purchase);
  SendPurchaseMsg(isSub);
}

void Panel_DiscountProductPopView::SendPurchaseMsg(bool isSub) {
  // The offer's id is required for the subscription form too, as it travels with the request.
  // Hiding here bypasses Close, so no close action is reported.
  if (!m_config || m_config->productId.empty() || !UIBridge::onRequestPurchaseProduct.HasHandlers()) {
    engine::LogError("discountPopView SendPurchaseMsg fail, call HideView() ");
    Hide();
    return;
  }
  auto args = std::make_shared<RequestPurchaseProductArgs>();
  // The subscription form always sells the built-in cheap weekly plan, whatever id the offer names.
  args->productName = isSub ? ProductName::CheapSubscribe_Weekly : ProductName::Discount;
  args->productId = m_config->productId;
  args->isDiscount = !isSub;
  args->purchaseSource = Source_Act_Purchase::discount;
  // The payment may finish after the window is gone, so the handler tests the reference before
  // hiding.
  engine::Ref<Panel_DiscountProductPopView> self(this);
  args->onPaySuccessHandler = [self] {
    if (self) self->Hide();
  };
  UIBridge::onRequestPurchaseProduct(args);
}

void Panel_DiscountProductPopView::Close() {
  // While locked, a close click neither hides the window nor reports an action.
  if (IsLock()) return;
  Send(StatisticsHelper_New::Action_dlg_discount::colse);
  Hide();
}

void Panel_DiscountProductPopView::OnAfterHide(const Game::UI::UIWindowContextData&) {
  m_config.reset();
  m_countdown.Stop();
  m_countdown = {};
  // Both forms go inactive, so the next OnShow starts with neither visible.
  productPanel->GetNode().SetActive(false);
  subscribePanel->GetNode().SetActive(false);
}

}  // namespace Tessary::UI
