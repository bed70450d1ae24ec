#pragma once

#include <string>
#include <string_view>

namespace SDK {

/// The bridge's fixed names, and the product's pages, which are settings.
struct SDKDefine {
  /// The cloud account collection that login and every account-document call pass.
  static constexpr std::string_view FirebaseAccountCollectionName = "veyrin-users";
  /// Stands between the page id and the web address of a social-page link handed to `TurnToFaceBook`.
  static constexpr std::string_view kSocialLinkSeparator = "|veyrin|";

  /// The product's App Store id, which the iOS rating page uses.
  static std::string AppStoreId();
  /// The App Store page of the product.
  static std::string AppStoreLink();
  static std::string PrivacyPolicyUrl();
  static std::string TermsOfServiceUrl();
  /// The product's own page id on the social network.
  static std::string SocialPageId();
  /// The social app's own link to a page.
  static std::string SocialAppPageLink(std::string_view page_id);
  /// The six letters that stand for each "+" of the cipher text in a social link.
  static std::string SocialLinkPlusToken();
};

/// The Android packages that `IsInstallApp` asks about.
struct AppPackageInfo {
  static constexpr std::string_view kFaceBookPackageName = "com.facebook.katana";
  static constexpr std::string_view kMorvaneCobblemerePackageName = "com.cobblemere.global";
};

}  // namespace SDK
