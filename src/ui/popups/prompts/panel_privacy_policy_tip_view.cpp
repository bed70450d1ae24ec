/*
 * Shows the notice whose text holds two links and an accept button, and builds the addresses of
 * the legal and help pages. FillTexts writes the localised message twice, once with anchors into
 * hrefTxt and once plain into txt, and sizes the panel from the plain one. It runs from OnInit,
 * after a language load and when a pressed link is released. The link callbacks identify a link by
 * its LinkKey, so writing and comparing must go through that same function. Accepting records the
 * consent and hides the window, and OnAfterHide then destroys it.
 */
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"

#include <algorithm>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "net/http/net_hosts.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/widgets/text/link_image_text.h"

namespace Tessary::UI {
namespace {

using Terms = StatisticsHelper_New::Action_PrivacyPolicyTipView;

// Names of settings, not hosts themselves; each address is built from the setting's value at the
// time of the call.
constexpr const char* kSiteHostKey = "web.site_host";
constexpr const char* kFaqHostKey = "web.faq_host";
constexpr const char* kTermsPath = "/topic/terms";
constexpr const char* kPrivacyPath = "/topic/privacy";
constexpr const char* kSubscribeFailAnchor = "#app-subscribe-fail";

/// A host setting as an address: its own scheme when it names one, else https.
std::string Secure(const std::string& host) { return FD::Net::NetHosts::WithScheme(host); }

// Without an SDK manager the call does nothing and reports nothing back to the caller.
void Open(const std::string& url, const std::string& title) {
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->OpenWebView(url, title);
}

std::string Localised(const char* key) { return DataHelper::GetLocalizationText(key); }

std::string Coloured(const std::string& text, const char* colour) {
  return Game::FormatText("<color={0}>{1}</color>", colour, text);
}

}  // namespace

ENGINE_COMPONENT(Panel_PrivacyPolicyTipView);

// ---- The pages ----------------------------------------------------------------------------------------------------

std::string Panel_PrivacyPolicyTipView::TermsUrl() { return Secure(engine::Settings::Text(kSiteHostKey)) + kTermsPath; }

std::string Panel_PrivacyPolicyTipView::PrivacyUrl() {
  return Secure(engine::Settings::Text(kSiteHostKey)) + kPrivacyPath;
}

std::string Panel_PrivacyPolicyTipView::FaqUrl(FAQ_Location_Type location_Type) {
  std::string url = Secure(engine::Settings::Text(kFaqHostKey));
  // The anchor is completed by platform: on an iPhone the address ends in
  // "#app-subscribe-fail-ios", on every other platform in "#app-subscribe-fail-android". Other
  // locations get the bare FAQ host.
  if (location_Type == FAQ_Location_Type::subscribeFail) {
    url += kSubscribeFailAnchor;
    url += engine::Device::Platform() == engine::RuntimePlatform::IPhonePlayer ? "-ios" : "-android";
  }
  return url;
}

void Panel_PrivacyPolicyTipView::OpenUrl_TermsService() { Open(TermsUrl(), kTermsTitle); }
void Panel_PrivacyPolicyTipView::OpenUrl_PrivacyPolicy() { Open(PrivacyUrl(), kPrivacyTitle); }
void Panel_PrivacyPolicyTipView::OpenUrl_FAQ(FAQ_Location_Type location_Type) {
  Open(FaqUrl(location_Type), kFaqTitle);
}

// ---- The window ---------------------------------------------------------------------------------------------------

std::string Panel_PrivacyPolicyTipView::LinkKey(const std::string& key) {
  std::string linkKey = key;
  // Only the space character is removed and case is kept: "Terms of Use" becomes "TermsofUse". The
  // href template puts the key in without quotes.
  linkKey.erase(std::remove(linkKey.begin(), linkKey.end(), ' '), linkKey.end());
  return linkKey;
}

void Panel_PrivacyPolicyTipView::Bind(engine::Fields& fields) {
  fields("panel", panel)("hrefTxt", hrefTxt)("txt", txt)("btn", btn)("btnTxt", btnTxt);
}

void Panel_PrivacyPolicyTipView::OnInit() {
  // Must be read before FillTexts, which resizes the panel and computes each new height from this
  // starting one.
  orgin_panel_Height = panel->Size().y;
  hrefTxt->onHrefClick.Add(this, &Panel_PrivacyPolicyTipView::OnHrefClick);
  const engine::Ref<Panel_PrivacyPolicyTipView> self(this);
  hrefTxt->onPointDown = [self](const std::string& key) {
    if (self) self->OnLinkDown(key);
  };
  hrefTxt->onPointUp = [self](const std::string& key) {
    if (self) self->OnLinkUp(key);
  };
  // The same colour that OnLinkDown gives to the link that is not pressed, so that link looks
  // unchanged during a press.
  hrefTxt->m_HerfColor = hrefColor;
  FillTexts();
  btn->on_click.Add(this, &Panel_PrivacyPolicyTipView::OnAcceptClick);
  // The language texts can finish loading while the window is open; the message, the links and the
  // button are then written again.
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, &Panel_PrivacyPolicyTipView::OnLanguageLoaded);
}

void Panel_PrivacyPolicyTipView::OnDestroyWindow() {
  // Undoes the registration made in OnInit, so that a later language load does not call into a
  // destroyed window.
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.RemoveAll(this);
}

void Panel_PrivacyPolicyTipView::OnLanguageLoaded(const std::shared_ptr<FinishLoadLanguageConfigArgs>&) { FillTexts(); }

void Panel_PrivacyPolicyTipView::FillTexts() {
  const std::string terms = Localised(key1);
  const std::string privacy = Localised(key2);
  const std::string message = Localised(contentKey);
  hrefTxt->isSpecilTxt = true;
  // The translated message must carry {0} for the terms link and {1} for the privacy link. The key
  // inside each anchor comes from the untranslated constant, so it stays the same in every
  // language.
  hrefTxt->SetText(Game::FormatText(message, Game::FormatText(href, LinkKey(key1), terms),
                                    Game::FormatText(href, LinkKey(key2), privacy)));
  // The plain form measures the message; the link text and the panel follow its height.
  txt->SetText(Game::FormatText(message, terms, privacy));
  const float preferred = txt->PreferredHeight();
  engine::Node& link = hrefTxt->GetNode();
  link.SetSizeWithCurrentAnchors(engine::Axis::Vertical, preferred);
  // The panel grows or shrinks by the difference between the needed and the laid-out text height.
  // With a panel of 600, a txt of 200 and a preferred height of 260, the result is 600 - (200 -
  // 260) = 660. Starting from the stored height keeps repeated calls from adding up.
  panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, orgin_panel_Height - (txt->GetNode().Size().y - preferred));
  btnTxt->SetText(Localised(btnTxtKey));
}

void Panel_PrivacyPolicyTipView::OnLinkDown(const std::string& linkKey) {
  if (linkKey.empty()) return;
  const std::string terms = Localised(key1);
  const std::string privacy = Localised(key2);
  // Any key other than that of the terms counts as the privacy link, so exactly one of the two is
  // drawn pressed.
  const bool termsPressed = linkKey == LinkKey(key1);
  // The anchors stay, in the pressed colours, so that the label keeps the press until its release.
  hrefTxt->isSpecilTxt = false;
  // The colour tag sits inside the anchor, as in "<a
  // href=TermsofUse><color=#e454a5>...</color></a>", so the key is still there to be reported.
  hrefTxt->SetText(Game::FormatText(
      Localised(contentKey),
      Game::FormatText(href, LinkKey(key1), Coloured(terms, termsPressed ? kPressedColor : hrefColor)),
      Game::FormatText(href, LinkKey(key2), Coloured(privacy, termsPressed ? hrefColor : kPressedColor))));
}

void Panel_PrivacyPolicyTipView::OnLinkUp(const std::string& linkKey) {
  // FillTexts restores both links at once, so it does not matter which of them was pressed.
  if (!linkKey.empty()) FillTexts();
}

void Panel_PrivacyPolicyTipView::OnHrefClick(const std::string& linkKey) {
  // The click is reported before the page opens. A key that matches neither link is ignored.
  if (linkKey == LinkKey(key1)) {
    StatisticsHelper_New::Send_PrivacyPolicyTipView(Terms::click_terms);
    OpenUrl_TermsService();
  } else if (linkKey == LinkKey(key2)) {
    StatisticsHelper_New::Send_PrivacyPolicyTipView(Terms::clikc_privacy);
    OpenUrl_PrivacyPolicy();
  }
}

void Panel_PrivacyPolicyTipView::OnAfterShow(const Game::UI::UIWindowContextData&) {
  StatisticsHelper_New::Send_PrivacyPolicyTipView(Terms::show);
}

void Panel_PrivacyPolicyTipView::OnAcceptClick() {
  StatisticsHelper_New::Send_PrivacyPolicyTipView(Terms::click_understand);
  // The consent is recorded here alone; hiding the window by another way does not set it.
  CheckToShowPopWindowCtrl::Instance()->SetAgreePrivacyPolicy();
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->SetPersonalizedAds(true);
  Hide();
}

void Panel_PrivacyPolicyTipView::OnAfterHide(const Game::UI::UIWindowContextData&) {
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    // The window is not kept for reuse, so OnInit measures an untouched panel next time.
    windows->DestroyWindow(engine::Ref<Game::UI::BaseWindow>(this));
  }
}

}  // namespace Tessary::UI
