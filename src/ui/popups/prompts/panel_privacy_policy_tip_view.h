#pragma once

#include <string>

namespace Tessary::UI {

/// The app's legal and help pages, opened in the SDK's web view from the settings page, the store and the
/// subscription screens.
class Panel_PrivacyPolicyTipView {
 public:
  /// Where the FAQ page is opened from; the subscription failure lands on its own section.
  enum class FAQ_Location_Type { none = 0, subscribeFail = 1 };

  static constexpr const char* kTermsTitle = "Terms of Use";
  static constexpr const char* kPrivacyTitle = "Privacy Policy";
  static constexpr const char* kFaqTitle = "subscription FAQ";

  static void OpenUrl_TermsService();
  static void OpenUrl_PrivacyPolicy();
  static void OpenUrl_FAQ(FAQ_Location_Type location_Type);

  static std::string TermsUrl();
  static std::string PrivacyUrl();
  /// The FAQ page, with the section of the location on the running platform.
  static std::string FaqUrl(FAQ_Location_Type location_Type);

  Panel_PrivacyPolicyTipView() = delete;
};

}  // namespace Tessary::UI
