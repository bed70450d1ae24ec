/*
 * Turns a colon-separated action string into a link kind plus an optional target, answering the
 * default invaild result for text it does not recognise.
 */
#include "ui/popups/scheduler/inner_link_helper.h"

#include <vector>

namespace Tessary {

namespace {

// The parts are views into text, so they must not outlive it. "page::feature:12" gives "page",
// "feature" and "12"; a trailing colon adds nothing.
std::vector<std::string_view> SplitNonEmpty(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t colon = text.find(':', start);
    const size_t end = colon == std::string_view::npos ? text.size() : colon;
    if (end > start) parts.push_back(text.substr(start, end - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  return parts;
}

}  // namespace

InnerLinkHelper::InnerTypeBanner_ActionData InnerLinkHelper::ParseActionStringToInnerBannerActionData(
    std::string_view actionStr) {
  using Type = BannerInnerGotoType;
  const std::vector<std::string_view> parts = SplitNonEmpty(actionStr);
  if (parts.size() < 2) return {};
  if (parts[0] == "page") {
    const std::string_view page = parts[1];
    if (page == "purchase") return {Type::page_purchase, {}};
    if (page == "questionnaire") return {Type::page_questionnaire, {}};
    if (page == "egg2024") return {Type::page_egg2024, {}};
    // invaild marks an unknown page until a name matches. These four kinds need a third part:
    // "page:feature:12" yields page_feature with "12", while "page:feature" is refused.
    Type kind = Type::invaild;
    if (page == "feature") kind = Type::page_feature;
    if (page == "tagid") kind = Type::page_tagid;
    if (page == "discountid") kind = Type::page_discount;
    if (page == "flip") kind = Type::page_flip;
    if (kind == Type::invaild || parts.size() < 3) return {};
    return {kind, std::string(parts[2])};
  }
  if (parts[0] == "login" && parts[1] == "Facebook") return {Type::login_Facebook, {}};
  return {};
}

}  // namespace Tessary
