#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"

#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary::UI {
namespace {

constexpr const char* kSiteHostKey = "web.site_host";
constexpr const char* kFaqHostKey = "web.faq_host";
constexpr const char* kTermsPath = "/topic/terms";
constexpr const char* kPrivacyPath = "/topic/privacy";
constexpr const char* kSubscribeFailAnchor = "#app-subscribe-fail";

std::string Secure(const std::string& host) { return "https://" + host; }

void Open(const std::string& url, const std::string& title) {
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->OpenWebView(url, title);
}

}  // namespace

std::string Panel_PrivacyPolicyTipView::TermsUrl() { return Secure(engine::Settings::Text(kSiteHostKey)) + kTermsPath; }

std::string Panel_PrivacyPolicyTipView::PrivacyUrl() {
  return Secure(engine::Settings::Text(kSiteHostKey)) + kPrivacyPath;
}

std::string Panel_PrivacyPolicyTipView::FaqUrl(FAQ_Location_Type location_Type) {
  std::string url = Secure(engine::Settings::Text(kFaqHostKey));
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

}  // namespace Tessary::UI
