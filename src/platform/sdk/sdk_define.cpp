/*
 * Answers the product's store, policy and social values by reading engine settings on each call,
 * so nothing is cached here.
 */
#include "platform/sdk/sdk_define.h"

#include "engine/core/settings.h"
#include "framework/text/text_format.h"

namespace SDK {

std::string SDKDefine::AppStoreId() { return engine::Settings::Text("sdk.app_store_id"); }

// The link's setting serves as a format text whose argument is the App Store id, so the address
// depends on two settings.
std::string SDKDefine::AppStoreLink() {
  return Game::FormatText(engine::Settings::Text("sdk.app_store_link"), AppStoreId());
}

std::string SDKDefine::PrivacyPolicyUrl() { return engine::Settings::Text("sdk.privacy_url"); }

std::string SDKDefine::TermsOfServiceUrl() { return engine::Settings::Text("sdk.terms_url"); }

std::string SDKDefine::SocialPageId() { return engine::Settings::Text("sdk.social_page_id"); }

std::string SDKDefine::SocialAppPageLink(std::string_view page_id) {
  return Game::FormatText(engine::Settings::Text("sdk.social_app_page_link"), std::string(page_id));
}

std::string SDKDefine::SocialLinkPlusToken() { return engine::Settings::Text("sdk.social_plus_token"); }

}  // namespace SDK
