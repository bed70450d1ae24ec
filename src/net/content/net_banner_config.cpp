/*
 * Turns one banner record from the server into the banner the game keeps. CreateNetBannerConfig()
 * first has ParseToBannerType() read the type text and copies the fields only once the record has
 * passed its checks, so a caller gets either a filled banner or nothing, with a warning logged.
 */
#include "net/content/net_banner_config.h"

#include "engine/core/log.h"
#include "net/records/temp_config_records.h"

namespace Tessary {

std::optional<NetBannerType> NetBannerConfig::ParseToBannerType(std::string_view text) {
  if (text == "show") return NetBannerType::show;
  if (text == "outerlink") return NetBannerType::outerlink;
  if (text == "innerlink") return NetBannerType::innerlink;
  if (text == "dailybanner") return NetBannerType::dailybanner;
  if (text == "otherlink") return NetBannerType::outerWebLink;
  return std::nullopt;
}

std::optional<NetBannerConfig> NetBannerConfig::CreateNetBannerConfig(const TempData_BannerConfig& temp) {
  const std::optional<NetBannerType> type = ParseToBannerType(temp.bannerType);
  if (!type) {
    engine::LogWarning("bannerType parse fail {}", temp.bannerType);
    return std::nullopt;
  }
  // Checked before anything is copied. For the other types the extra picture is optional, and
  // m_extraPic stays empty without it.
  if (*type == NetBannerType::dailybanner && !temp.extraPicture) {
    engine::LogWarning("dailybanner without extraPicture");
    return std::nullopt;
  }
  NetBannerConfig banner;
  banner.m_id = temp.id;
  banner.m_action = temp.action;
  banner.m_bannerType = *type;
  banner.m_titleKey = temp.titleKey;
  banner.m_descKey = temp.descKey;
  banner.m_picId = temp.picId;
  banner.m_btnColor = temp.buttonColor;
  banner.m_btnText = temp.buttonKey;
  if (temp.extraPicture) banner.m_extraPic = temp.extraPicture->picName;
  return banner;
}

}  // namespace Tessary
