#pragma once

#include <string>
#include <string_view>

namespace Tessary {

/// Reads the in-app links of banners and notifications: a kind and a target joined by colons, such as
/// "page:feature:12" or "login:Facebook".
class InnerLinkHelper {
 public:
  enum class BannerInnerGotoType {
    invaild = 0,
    page_purchase = 1,
    page_feature = 2,
    page_questionnaire = 3,
    page_tagid = 4,
    page_discount = 5,
    login_Facebook = 6,
    page_flip = 7,
    page_egg2024 = 8,
  };

  struct InnerTypeBanner_ActionData {
    BannerInnerGotoType bannerGotoType = BannerInnerGotoType::invaild;
    std::string extraParam1;  ///< The target; empty for kinds that take none.
  };

  /// Exact and case-sensitive; empty parts between colons are dropped and parts after the third ignored.
  static InnerTypeBanner_ActionData ParseActionStringToInnerBannerActionData(std::string_view actionStr);

  InnerLinkHelper() = delete;
};

}  // namespace Tessary
