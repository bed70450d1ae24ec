#pragma once

#include <string>

#include "commerce/analytics/wire_enum.h"
#include "common/events/foreign_types.h"
#include "framework/json/json_record.h"

namespace Tessary {

/// What kind of thing a product is; a bought product is granted by its kind.
VEYRIN_WIRE_ENUM(ProductType, Unknown, Unlimitedhints, ForeverVIP, BuyStory, Subscription, Hint, PaintPackage,
                 VipPaintPackage, NewUserPaintPackage, DiscountPackage)

/// The app's own names of the products; screens buy by these.
VEYRIN_WIRE_ENUM(ProductName, Unknown, Unlimitedhints, OldSubWeek, OldSubMonth, SubWeek_NewUser, SubMonth_NewUser,
                 SubWeek_Activity, SubMonth_Activity, paint_package1, paint_package2, paint_package3, token_package1,
                 token_package2, token_package3, token_package4, hint_package1, hint_package2, hint_package3,
                 hint_package4, bucket_package1, bucket_package2, bucket_package3, bucket_package4, weekly_premium,
                 monthly_premium, yearly_premium, newUser_paint_package1, newUser_paint_package2, Discount,
                 CheapSubscribe_Weekly, forever_premium)

/// The contents of a prop pack.
struct PackageReward {
  int coinCount = 0;
  int hintCount = 0;
  int bucketCount = 0;
  int unicornCount = 0;
  int tokenCount = 0;

  PackageReward() = default;
  PackageReward(int coin, int unicorn, int hint, int bucket, int token)
      : coinCount(coin), hintCount(hint), bucketCount(bucket), unicornCount(unicorn), tokenCount(token) {}
};

/// The contents of a discount offer: props and days of time-limited membership.
struct DiscountPackageReward {
  explicit DiscountPackageReward(std::string id) : productId_(std::move(id)) {}
  const std::string& productId() const { return productId_; }

  int hintCount = 0;
  int bucketCount = 0;
  int tokenCount = 0;
  int vipCount = 0;  ///< Days of time-limited membership.

 private:
  std::string productId_;
};

/// The store's details of one product, as its price answer gave them.
struct ProductInfo {
  std::string productID;
  std::string price;     ///< Formatted, with the currency symbol.
  std::string offPrice;  ///< Formatted reduced price.
  bool isPriceOff = false;
  float offRate = 0;
  float priceValue = 0;  ///< The number in `price`; 0 when it does not read.
  std::string priceSymbol;
  std::string priceWithoutCurrency;  ///< As the store gives it (millionths on Android).
  std::string currencyCode;
  std::string subscriptionGroupId;

  VEYRIN_JSON_FIELDS(ProductInfo, productID, price, offPrice, isPriceOff, offRate, priceValue, priceSymbol,
                     priceWithoutCurrency, currencyCode, subscriptionGroupId)
};

}  // namespace Tessary
