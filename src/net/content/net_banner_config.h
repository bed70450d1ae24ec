#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"

namespace Tessary {

class TempData_BannerConfig;

/// What a banner does when tapped.
enum class NetBannerType : int { show = 0, outerlink = 1, innerlink = 2, outerWebLink = 3, dailybanner = 4 };

/// One banner of the home screen's carousel.
class NetBannerConfig {
 public:
  /// None for a banner that cannot be shown: an unknown type, or a daily banner without its picture.
  static std::optional<NetBannerConfig> CreateNetBannerConfig(const TempData_BannerConfig& temp);
  /// "show", "outerlink", "innerlink", "dailybanner", and "otherlink" for `outerWebLink`.
  static std::optional<NetBannerType> ParseToBannerType(std::string_view text);

  int id() const { return m_id; }
  const std::string& action() const { return m_action; }
  NetBannerType bannerType() const { return m_bannerType; }
  /// Localisation keys.
  const std::string& titleKey() const { return m_titleKey; }
  const std::string& descKey() const { return m_descKey; }
  const std::string& picId() const { return m_picId; }
  /// "r,g,b" or "r,g,b,a" in 0-255.
  const std::string& btnColor() const { return m_btnColor; }
  const std::string& btnText() const { return m_btnText; }
  /// The picture that a daily banner opens; empty without one.
  const std::string& extraPic() const { return m_extraPic; }

  static constexpr auto Fields() {
    return std::make_tuple(
        Game::Field("id", &NetBannerConfig::m_id), Game::Field("action", &NetBannerConfig::m_action),
        Game::Field("bannerType", &NetBannerConfig::m_bannerType),
        Game::Field("titleKey", &NetBannerConfig::m_titleKey), Game::Field("descKey", &NetBannerConfig::m_descKey),
        Game::Field("picId", &NetBannerConfig::m_picId), Game::Field("btnColor", &NetBannerConfig::m_btnColor),
        Game::Field("btnText", &NetBannerConfig::m_btnText), Game::Field("extraPic", &NetBannerConfig::m_extraPic));
  }

 private:
  int m_id = 0;
  std::string m_action;
  NetBannerType m_bannerType = NetBannerType::show;
  std::string m_titleKey;
  std::string m_descKey;
  std::string m_picId;
  std::string m_btnColor;
  std::string m_btnText;
  std::string m_extraPic;
};

/// The banners as stored: the last list received.
class BannerDataInfo final : public FD::BaseSaveData {
 public:
  BannerDataInfo() : BaseSaveData(1) {}
  std::vector<NetBannerConfig> configList;
  VEYRIN_JSON_FIELDS(BannerDataInfo, configList, version)
};

}  // namespace Tessary
