#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/json/json_value.h"
#include "framework/time/date_time.h"

namespace desktop::server {

class ServerContent;
struct CataloguePicture;

/// One API call as the server received it: its method, version, and parameters in the order they came.
struct ApiCall {
  std::string method;
  std::string version;
  std::vector<std::pair<std::string, std::string>> query;
  std::vector<std::pair<std::string, std::string>> form;

  /// A parameter from the form, else from the query; empty when neither has it.
  std::string Param(std::string_view key) const;
};

/// The payload of one answer, or the error the envelope reports.
struct ApiAnswer {
  std::optional<Game::JsonValue> data;
  int errorCode = -1;
  std::string errorMsg;
};

/// Composes the payload of every API method from the server's content, with every date counted from `today`.
class ApiAnswers {
 public:
  ApiAnswers(const ServerContent& content, std::string clientKey, int pageSize = kPageSize)
      : content_(content), client_key_(std::move(clientKey)), page_size_(pageSize) {}

  /// The global configuration with the overrides over it.
  void SetConfigOverrides(std::map<std::string, std::string> overrides) { overrides_ = std::move(overrides); }
  /// Where the stand-in web site lies, which links of the content name as "{site}".
  void SetSiteUrl(std::string url) { site_url_ = std::move(url); }
  /// A link of the content with "{site}" put in the place of the web site.
  std::string SiteLink(std::string link) const;

  /// None when the method is unknown.
  std::optional<ApiAnswer> Answer(const ApiCall& call, YTime::DateTime today) const;

  /// The cross-promotion service's transfer code.
  Game::JsonValue RewardCode(const ApiCall& call) const;

  /// The pictures of a gallery page: newest first from `startDate`, whole days only.
  std::vector<const CataloguePicture*> GalleryPage(int classId, YTime::DateTime startDate, YTime::DateTime today,
                                                   bool* isEnd) const;
  /// The daily picture of a day: the catalogue in rotation, neighbouring days a few places apart.
  const CataloguePicture& DailySource(YTime::DateTime day) const;
  static std::string DailyName(YTime::DateTime day);
  /// The season of a day ("spring", "summer", "autumn", "winter"), which picks the offers on sale and the themes
  /// on show.
  static std::string_view SeasonOf(YTime::DateTime day);
  /// Whether an offer or a theme is given on a day: one with a "season" only in that season, one without always.
  static bool InSeason(const Game::JsonValue& entry, YTime::DateTime day);

  static constexpr int kPageSize = 8;
  static constexpr int kThemesPerPage = 2;
  /// The daily calendar reaches this many days back from today, and one day ahead.
  static constexpr int kDailyDaysBack = 92;

 private:
  enum class Form { Newer, NewerNoPrefix, Older };

  Game::JsonValue PictureJson(const CataloguePicture& picture, YTime::DateTime today, Form form) const;
  Game::JsonValue DailyJson(YTime::DateTime day, Form form) const;
  Game::JsonValue AssetJson(std::string_view relative, Form form) const;
  std::string ImagePath(std::string_view id) const;
  std::string ImageToken(std::string_view id) const;
  bool InClass(const CataloguePicture& picture, int classId) const;
  Game::JsonValue PictureList(const std::vector<const CataloguePicture*>& pictures, YTime::DateTime today,
                              Form form) const;
  Game::JsonValue ThemeJson(const Game::JsonValue& theme, int offset, YTime::DateTime today) const;
  /// The themes on show on a day, in their order.
  std::vector<const Game::JsonValue*> ThemesOn(YTime::DateTime today) const;
  std::optional<Game::JsonValue> PictureByName(std::string_view name, YTime::DateTime today) const;

  ApiAnswer Galleries(const ApiCall& call, YTime::DateTime today) const;
  ApiAnswer Gallery(const ApiCall& call, YTime::DateTime today) const;
  ApiAnswer Daily(const ApiCall& call, YTime::DateTime today) const;
  ApiAnswer GroupConfig() const;
  ApiAnswer Banners(YTime::DateTime today) const;
  ApiAnswer Language(const ApiCall& call) const;
  ApiAnswer News(YTime::DateTime today) const;
  ApiAnswer TargetPictures(const ApiCall& call, YTime::DateTime today) const;
  ApiAnswer Themes(const ApiCall& call, YTime::DateTime today) const;
  ApiAnswer TargetTheme(const ApiCall& call, YTime::DateTime today) const;
  ApiAnswer DeepLink(const ApiCall& call, YTime::DateTime today) const;
  ApiAnswer DeepLinkReward(const ApiCall& call) const;
  ApiAnswer Discount(YTime::DateTime today) const;
  ApiAnswer Recommend(const ApiCall& call, YTime::DateTime today) const;
  ApiAnswer GroupId(const ApiCall& call) const;
  ApiAnswer Avatars() const;
  ApiAnswer Flips(YTime::DateTime today) const;

  const ServerContent& content_;
  std::string client_key_;
  int page_size_ = kPageSize;
  std::map<std::string, std::string> overrides_;
  std::string site_url_;
};

}  // namespace desktop::server
