/*
 * Runs a promotion as three windows steered by one singleton. The daily pop-up is queued when the
 * retention day, the stored date and the opt-out allow it, and its confirm button asks the
 * singleton for the transfer page. That page needs a reward code, which is fetched at first use
 * and kept in RewardInfo; the page reads it from there rather than receiving it as an argument.
 * Once on screen, the page asks for the guide, which comes up by itself a single time and
 * afterwards through the help button. The flags and the date live in the game preferences.
 */
#include "ui/popups/promotion/divert_hazelwick.h"

#include <chrono>

#include <fmt/format.h>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/util/game_util.h"
#include "data/purchases/gzo_data_proxy.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/toggle.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/text/parse_helper.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "net/api/net_config_data_loader.h"
#include "net/config/server_config_helper.h"
#include "net/http/net_hosts.h"
#include "net/records/temp_config_records.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::Hazelwick {
namespace {

using Action = StatisticsHelper_New::Action_DivertHazelwick;

// VIP rewards arrive as seconds; the page divides by this to show days.
constexpr int kSecondsPerDay = 86400;
// This and the next two are reward type codes, not amounts. Both token codes add to the same total
// on the page.
constexpr int kTokenReward = 0;
constexpr int kTokenReward2 = 4;
constexpr int kVipReward = 2;
constexpr float kNotch = 88;
// The two fade times serve the daily pop-up as well as the guide.
constexpr float kGuideFadeIn = 0.3f;
constexpr float kGuideFadeOut = 0.15f;

}  // namespace

// --- the control ---

bool DivertHazelwickControl::CanShowDivertHazelwick() {
  // A negative day count from the server config turns the promotion off. With 3, it may show once
  // the retention count reaches 3.
  const int days = ServerConfigHelper::GetDivertHazelwickBannerShowDayCount();
  return days >= 0 && GlobalData::retentionDayCount.Get() >= days;
}

int DivertHazelwickControl::GetVipLevel() {
  // The order matters: the strongest status is tested first and gives 4, whatever else the player
  // holds. A real VIP reports the stored level, and a virtual one is ranked by the days left.
  if (DataHelper::IsForeverVip() || DataHelper::IsSuperVip()) return 4;
  if (DataHelper::IsRealVip()) return DataHelper::GetVipLevel();
  if (DataHelper::IsVirtualVip()) {
    engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate();
    // Without the data manager or its proxy the days count as 0, which still yields level 1. The
    // steps are 6 days to 1, 7 and 29 to 2, and 30 to 3.
    const int left = data && data->gzoDataProxy() ? data->gzoDataProxy()->GetVirtualVipRemainDays() : 0;
    return left < 7 ? 1 : left < 30 ? 2 : 3;
  }
  return 0;
}

// Both placeholders stay in the returned text for the caller to fill. They stand in reverse order:
// argument 1 comes before argument 0 in the path.
std::string DivertHazelwickControl::GetUrlFormatString() { return FD::Net::NetHosts::PromoBase() + "/hzw01/{1}/{0}"; }

std::string DivertHazelwickControl::FormatUrl(std::string_view method) {
  return FD::Net::NetHosts::PromoBase() + fmt::format("/hzw01/v1/{}", method);
}

std::string DivertHazelwickControl::StoreUrl() {
  // The setting replaces only the store's base address; the path and the encoded app id are added
  // either way.
  const std::string store =
      engine::Settings::Has(kStoreSetting) ? engine::Settings::Text(kStoreSetting) : "https://play.google.com";
  return store + "/store/apps/details?id=" + Game::ParseHelper::PercentEncode(kSisterAppId);
}

void DivertHazelwickControl::ShowView() {
  // A code already fetched in this run is reused, so the page opens with no request.
  if (RewardInfo) {
    Game::UI::UIManager::Instance()->ShowWindow<Panel_DivertHazelwick>();
    return;
  }
  engine::Ref<NetConfigDataLoader> loader = NetConfigDataLoader::Instance();
  if (!loader) return;
  // The mask goes up before the request and comes down first thing in the callback, ahead of the
  // result check, so that failure as well as success gives the screen back to the player.
  UI::Panel_TopMaskWindow::OpenTopMask(true);
  loader->RequestHazelwickRewardCode(
      FormatUrl("generateCode"), GetVipLevel(), DataHelper::GetHintCount(), DataHelper::GetBucketCount(),
      DataHelper::GetVideoTokenCount(), DataHelper::GetAllFinishPicCount(),
      NetConfigDataLoader::PayloadCallback<TempData_DivertHazelwickInfo>::Unowned(
          [](NetLoadResponseType result, const std::shared_ptr<TempData_DivertHazelwickInfo>& info) {
            // The lambda captures nothing and reaches the control through Instance(). On failure
            // RewardInfo stays empty, so the next ShowView asks the server again. On success it
            // must be stored before the page is shown, since the page reads it in OnBeforeShow.
            UI::Panel_TopMaskWindow::CloseTopMask();
            if (result != NetLoadResponseType::Success || !info) {
              UI::Panel_CommonTipView::CheckToShowView(
                  DataHelper::GetLocalizationText("Poor network connection, please try again later."));
              return;
            }
            Instance()->RewardInfo = info;
            Game::UI::UIManager::Instance()->ShowWindow<Panel_DivertHazelwick>();
          }));
}

std::string DivertHazelwickControl::Today() {
  // The device's own date, which the player may have set apart from the true one.
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(engine::DeviceClock::NowLocal())};
  // Zero padding gives each day one fixed spelling (month 3 becomes 03), which the equality test
  // against the stored text relies on.
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

bool DivertHazelwickControl::IsHasShownVersionUpdateWindowToday() {
  // This is a test for equality, not for order: any stored date other than today's, even a later
  // one, counts as not shown.
  const bool shown = Game::GamePrefs::GetString(PopupWindowShowSaveKey) == Today();
  engine::LogInfo("IsHasShownVersionUpdateWindowToday: {}", shown);
  return shown;
}

void DivertHazelwickControl::SavePopupWindowShowDate() { Game::GamePrefs::SetString(PopupWindowShowSaveKey, Today()); }

bool DivertHazelwickControl::IsPopupWindowNeverShow() {
  return Game::GamePrefs::GetBool(PopupWindowNeverShowSaveKey, false);
}

void DivertHazelwickControl::SetPopupWindowNeverShow() { Game::GamePrefs::SetBool(PopupWindowNeverShowSaveKey, true); }

void DivertHazelwickControl::CheckShowPopupWindow() {
  // All three conditions must hold: the promotion is open, no pop-up was recorded today, and the
  // player has not opted out.
  if (!CanShowDivertHazelwick() || IsHasShownVersionUpdateWindowToday() || IsPopupWindowNeverShow()) return;
  engine::Ref<Game::UI::PopWindowManager> queue = Game::UI::PopWindowManager::Instance();
  // An entry still waiting in the main scene's queue is not doubled, and the stored date is left
  // as it was.
  if (queue->IsExistWindow<Panel_DivertHazelwick_Popup>(Game::UI::PopWindowScene::Main)) return;
  queue->AddWindow<Panel_DivertHazelwick_Popup>(Game::UI::PopWindowScene::Main);
  // The day is marked as used when the pop-up is queued, not when it appears, so further calls on
  // the same day add nothing.
  SavePopupWindowShowDate();
}

void DivertHazelwickControl::CheckShowGuideWindow(bool force) {
  // With force, the stored flag is ignored, as the help button needs. The flag is set on both
  // paths, so a guide opened through help also uses up the automatic one.
  if (!force && Game::GamePrefs::GetBool(GuideShowSaveKey, false)) return;
  Game::GamePrefs::SetBool(GuideShowSaveKey, true);
  Game::UI::UIManager::Instance()->ShowWindow<Panel_DivertHazelwick_Guide>();
}

// --- the transfer page ---

ENGINE_COMPONENT(Panel_DivertHazelwick);
ENGINE_COMPONENT(Panel_DivertHazelwick_Guide);
ENGINE_COMPONENT(Panel_DivertHazelwick_Popup);

void Panel_DivertHazelwick::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Normal2;
}

void Panel_DivertHazelwick::OnInitEnd() {
  if (Tessary::GameUtil::IsIPhoneX()) {
    if (adpatContent) {
      // On notched screens the content moves down by 88 units and the middle area loses the same
      // height. A middle area 1000 high becomes 900 + 12 = 912.
      const glm::vec2 position = adpatContent->AnchoredPosition();
      adpatContent->SetAnchoredPosition({position.x, position.y - kNotch});
    }
    if (middleRect) middleRect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, middleRect->Size().y - kNotch);
  }
  // One beat lasts 0.45 + 0.55 = 1 second and ends at scale 1, so the endless loop joins up
  // without a jump.
  m_pulse = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  m_pulse.Append(engine::Tween::Scale(downloadBtn, 1.05f, 0.45f).SetEase(engine::Ease::InOutSine));
  m_pulse.Append(engine::Tween::Scale(downloadBtn, 1.f, 0.55f).SetEase(engine::Ease::InOutSine));
  m_pulse.SetLoops(-1);
}

void Panel_DivertHazelwick::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Clears the code left from an earlier show, in case there is no reward info this time.
  if (codeTxt) codeTxt->SetText("");
  const auto& info = DivertHazelwickControl::Instance()->RewardInfo;
  if (info) {
    if (codeTxt) codeTxt->SetText(info->code);
    int tokens = 0;
    for (const TempData_DivertHazelwickReward& reward : info->reward_info) {
      // Token rewards are summed over both type codes: 5 of type 0 and 3 of type 4 show as 8.
      if (reward.rewardType == kTokenReward || reward.rewardType == kTokenReward2) tokens += reward.rewardCount;
      if (reward.rewardType == kVipReward && vipDays) {
        // Whole days, rounded down: 259200 seconds show as 3 and 90000 as 1.
        vipDays->SetText(std::to_string(reward.rewardCount / kSecondsPerDay));
      }
    }
    if (tokenNum) tokenNum->SetText(std::to_string(tokens));
  }
  // The width follows the text, so this must come after the days are written.
  if (vipDays) vipDays->GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, vipDays->PreferredWidth());
  // The code is reported from the label, so the label has to be filled first. Without a label the
  // report carries an empty text.
  StatisticsHelper_New::Send_Divert_Hazelwick(Action::show, codeTxt ? codeTxt->Text() : "");
}

void Panel_DivertHazelwick::OnAfterShow(const Game::UI::UIWindowContextData&) {
  // Asked for only after the page has been shown, so the guide opens over a page already in place.
  DivertHazelwickControl::Instance()->CheckShowGuideWindow(false);
}

void Panel_DivertHazelwick::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == closeBtn) {
    Hide(true);
  } else if (button == helpBtn) {
    DivertHazelwickControl::Instance()->CheckShowGuideWindow(true);
    StatisticsHelper_New::Send_Divert_Hazelwick(Action::click_help, "");
  } else if (button == copyBtn) {
    engine::Device::SetClipboardText(codeTxt ? codeTxt->Text() : "");
    UI::Panel_CommonTipView::CheckToShowView("Copy Success");
    StatisticsHelper_New::Send_Divert_Hazelwick(Action::click_copy, "");
  } else if (button == downloadBtn) {
    StatisticsHelper_New::Send_Divert_Hazelwick(Action::click_HZW, "");
    engine::Device::OpenUrl(DivertHazelwickControl::StoreUrl());
  }
}

void Panel_DivertHazelwick::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // The handler is kept after the call, so it runs again on each later hide until its owner
  // replaces or clears it.
  if (closeHandler) closeHandler();
}

void Panel_DivertHazelwick::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(contentPanel, {}, std::move(onComplete));
}

void Panel_DivertHazelwick::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(contentPanel, {}, std::move(onComplete));
}

void Panel_DivertHazelwick::Bind(engine::Fields& fields) {
  fields("contentPanel", contentPanel)("topRect", topRect)("middleRect", middleRect)("adpatContent", adpatContent)(
      "tipTxt", tipTxt)("closeBtn", closeBtn)("helpBtn", helpBtn)("downloadBtn", downloadBtn)("vipDays", vipDays)(
      "tokenNum", tokenNum)("themeName", themeName)("codeTxt", codeTxt)("copyBtn", copyBtn);
}

// --- the guide ---

void Panel_DivertHazelwick_Guide::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
}

void Panel_DivertHazelwick_Guide::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // The steps stay hidden while the window fades in; OnAfterShow turns them on and starts their
  // own animation.
  if (animContent) animContent->SetActive(false);
  StatisticsHelper_New::Send_Divert_Hazelwick(Action::show_help, "");
}

void Panel_DivertHazelwick_Guide::OnAfterShow(const Game::UI::UIWindowContextData&) {
  if (!animContent) return;
  animContent->SetActive(true);
  // Ends a run left from before and puts the steps at rest, so that two sequences do not drive the
  // same nodes.
  ClearShowAnim();
  _showAnimSequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  float at = 0;
  for (size_t i = 0; i < animContent->ChildCount(); ++i) {
    engine::Ref<engine::Node> step = animContent->Child(i);
    engine::Ref<engine::CanvasGroup> group = step ? step->GetComponent<engine::CanvasGroup>() : nullptr;
    // A missing child is skipped without moving the start time, so the steps after it do not wait
    // for it.
    if (!step) continue;
    if (group) {
      group->SetAlpha(0);
      _showAnimSequence.Insert(at, engine::Tween::Fade(group, 1, 1.1f));
    }
    step->SetLocalScale(glm::vec3(0.95f));
    // Each step swells from 0.95 to 1.03 and settles at 1 after 0.8 seconds, while its fade runs
    // on to 1.1.
    _showAnimSequence.Insert(at, engine::Tween::Scale(step, 1.03f, 0.4f));
    _showAnimSequence.Insert(at + 0.4f, engine::Tween::Scale(step, 1.f, 0.4f));
    // The gaps alternate between 0.1 and 0.13 seconds, so the first five steps start at 0, 0.1,
    // 0.23, 0.33 and 0.46. They overlap rather than wait for each other.
    at += i % 2 == 0 ? 0.1f : 0.13f;
  }
}

void Panel_DivertHazelwick_Guide::ClearShowAnim() {
  // The sequence is killed before the steps are reset; a live one would overwrite the scale and
  // alpha set below. This also makes the method the way to skip ahead: all steps appear at once in
  // their final state.
  _showAnimSequence.Kill();
  _showAnimSequence = {};
  if (!animContent) return;
  for (size_t i = 0; i < animContent->ChildCount(); ++i) {
    engine::Ref<engine::Node> step = animContent->Child(i);
    if (!step) continue;
    step->SetLocalScale(glm::vec3(1));
    if (engine::Ref<engine::CanvasGroup> group = step->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
  }
}

void Panel_DivertHazelwick_Guide::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == closeBtn || button == btnMask) {
    Hide(true);
  } else if (button == btnClick) {
    ClearShowAnim();
  }
}

void Panel_DivertHazelwick_Guide::OnAndroidBackDown() {
  // The back key is ignored while the window is locked.
  if (!IsLock()) Hide(true);
}

void Panel_DivertHazelwick_Guide::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  // Unlike ClearShowAnim, this leaves the steps as they are, so a guide closed early fades out
  // without its remaining steps popping into view.
  _showAnimSequence.Kill();
  _showAnimSequence = {};
}

void Panel_DivertHazelwick_Guide::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // The guide is destroyed once hidden, not just put away, so nothing may rely on this window
  // afterwards.
  Game::UI::UIManager::Instance()->DestroyWindow(engine::Ref<Game::UI::BaseWindow>(this));
}

void Panel_DivertHazelwick_Guide::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::CanvasAlphaOpen(trContent, std::move(onComplete), kGuideFadeIn);
}

void Panel_DivertHazelwick_Guide::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::CanvasAlphaClose(trContent, std::move(onComplete), kGuideFadeOut);
}

void Panel_DivertHazelwick_Guide::Bind(engine::Fields& fields) {
  fields("closeBtn", closeBtn)("btnMask", btnMask)("btnClick", btnClick)("trContent", trContent)("animContent",
                                                                                                 animContent);
}

// --- the daily pop-up ---

void Panel_DivertHazelwick_Popup::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_DivertHazelwick_Popup::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Set without notifying, so that filling in the stored choice does not count as a tap by the
  // player.
  if (neverShowToggle) neverShowToggle->SetIsOnWithoutNotify(DivertHazelwickControl::IsPopupWindowNeverShow());
}

void Panel_DivertHazelwick_Popup::Close() {
  // The box is read at closing, not on each change, so ticking and unticking it while the pop-up
  // is open stores nothing.
  if (neverShowToggle && neverShowToggle->IsOn()) DivertHazelwickControl::SetPopupWindowNeverShow();
  Hide(true);
}

void Panel_DivertHazelwick_Popup::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == confirmBtn) {
    // Opens the page at once if the code is known, otherwise starts the request. The pop-up closes
    // either way, without looking at the outcome.
    DivertHazelwickControl::Instance()->ShowView();
    Close();
  } else if (button == closeBtn) {
    Close();
  }
}

void Panel_DivertHazelwick_Popup::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::CanvasAlphaOpen(GetNode().FindChild("content"), std::move(onComplete), kGuideFadeIn);
}

void Panel_DivertHazelwick_Popup::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::CanvasAlphaClose(GetNode().FindChild("content"), std::move(onComplete), kGuideFadeOut);
}

void Panel_DivertHazelwick_Popup::Bind(engine::Fields& fields) {
  fields("confirmBtn", confirmBtn)("closeBtn", closeBtn)("neverShowToggle", neverShowToggle);
}

}  // namespace Tessary::Hazelwick
