#pragma once

#include <string>
#include <vector>

#include "common/events/foreign_types.h"
#include "framework/json/json_record.h"
#include "framework/time/date_time.h"

namespace Tessary {

/// One downloadable file of a picture: its MD5 and URL.
struct AssetInfo {
  std::string md5;
  std::string url;

  static const AssetInfo Empty;
  bool isMD5Valid() const { return !md5.empty(); }
  bool isUrlValid() const { return !url.empty(); }

  VEYRIN_JSON_FIELDS(AssetInfo, md5, url)
};
inline const AssetInfo AssetInfo::Empty{};

/// A picture category. The fixed ids mark the all-pictures, jigsaw, wallpaper, featured and social-page classes.
class PictureClass {
 public:
  static constexpr int kAllId = 0;
  static constexpr int kJigsawId = 29;
  static constexpr int kWallPaperId = 90;
  static constexpr int kFeatureId = 998;
  static constexpr int kFacebookId = 999;

  PictureClass() = default;
  PictureClass(int id, std::string name) : m_id(id), m_name(std::move(name)) {}

  int id() const { return m_id; }
  void set_id(int id) { m_id = id; }
  const std::string& name() const { return m_name; }
  void set_name(std::string name) { m_name = std::move(name); }

  bool IsAllClass() const { return m_id == kAllId; }
  bool IsJigsawClass() const { return m_id == kJigsawId; }
  bool IsWallPaperClass() const { return m_id == kWallPaperId; }
  bool IsFeatureClass() const { return m_id == kFeatureId; }
  bool IsFacebookClass() const { return m_id == kFacebookId; }

 private:
  int m_id = 0;
  std::string m_name;
};

/// The days that the daily list has loaded so far.
struct DailyRangeInfo {
  YTime::DateTime startDate;
  YTime::DateTime endDate;
};

enum class PayType : int { Normal = 0, Sub = 1 };
enum class DiscountType : int { Unknown = 0, NewUser = 1, Activity = 2 };
enum class DiscountPayType : int { consume = 0, subscribe = 1 };

/// One store product of the product map.
struct IapMap {
  int c_id = 0;
  std::string c_iapId;
  float c_usPrice = 0;
  ProductType productType{};
  ProductName productName{};
  PayType payType = PayType::Normal;
  DiscountType discountType = DiscountType::Unknown;
  int c_typeValue = 0;
  std::string c_symbol = "$";
  bool isDiscount = false;

  int TypeValue() const { return c_typeValue; }
  const std::string& GetProductId() const { return c_iapId; }
  float GetPriceValue() const { return c_usPrice; }
  const std::string& GetPriceSymbol() const { return c_symbol; }
  /// The symbol and the US price, such as "$1.99".
  std::string GetDefaultPrice() const;

  VEYRIN_JSON_FIELDS(IapMap, c_id, c_iapId, c_usPrice, productType, productName, payType, discountType, c_typeValue,
                     c_symbol, isDiscount)
};

struct DiscountConfig {
  std::string discountId;
  std::string eventType;
  std::string productId;
  DiscountPayType type = DiscountPayType::consume;
  std::string windowPicId;
  std::string shopPicId;
  std::string titleKey;
  std::string descKey;
  YTime::DateTime startDate;
  YTime::DateTime endDate;
  VEYRIN_JSON_FIELDS(DiscountConfig, discountId, eventType, productId, type, windowPicId, shopPicId, titleKey, descKey,
                     startDate, endDate)
};

enum class TimePartType : int { Morning = 0, Afternoon = 1, Evening = 2, Others = 3 };

/// A push text for a time of day.
struct PushInfo {
  int c_id = 0;
  std::string c_type;
  std::string c_content;

  TimePartType GetPushType() const;

  VEYRIN_JSON_FIELDS(PushInfo, c_id, c_type, c_content)
};

enum class FeaturedThemeType : int { Collection = 0, Books = 1, Picture = 2 };

/// A featured theme of the home screen.
struct FeaturedConfig {
  std::string c_id;
  std::string c_name;
  int c_order = -1;
  FeaturedThemeType c_type = FeaturedThemeType::Collection;
  int c_theme_level = -1;
  std::string c_author_protrait;
  std::string c_author_name;
  std::string c_discription;
  std::string c_list_pic;
  std::string c_cover;
  float c_cover_high = 0;
  float c_cover_width = 0;
  std::string c_facebook_link;
  std::vector<std::string> subThemeIds;
  YTime::DateTime newTagEndTime;
  YTime::DateTime updateTagEndTime;
  YTime::DateTime validDate;
  YTime::DateTime endDate;
  std::vector<YTime::DateTime> updateDays;
  bool isShowProgress = false;
  int c_show_pic = 0;
  std::string c_newlist_pic;
  float c_cover_newhigh = 0;

  /// The new tag lasts while its end time is on or after today.
  bool IsNewTag() const;
  /// The update tag lasts while its end time is on or after today, or on one of the update days.
  bool IsUpdateTag() const;

  VEYRIN_JSON_FIELDS(FeaturedConfig, c_id, c_name, c_order, c_type, c_theme_level, c_author_protrait, c_author_name,
                     c_discription, c_list_pic, c_cover, c_cover_high, c_cover_width, c_facebook_link, subThemeIds,
                     newTagEndTime, updateTagEndTime, validDate, endDate, updateDays, isShowProgress, c_show_pic,
                     c_newlist_pic, c_cover_newhigh)
};

}  // namespace Tessary
