#pragma once

#include <map>
#include <string>

#include "framework/json/json_record.h"
#include "framework/json/json_value.h"
#include "platform/sdk/sdk_enums.h"

/// The records that the native SDK's answers become. Each answer makes fresh ones and hands them to the receivers;
/// the bridge keeps none.
namespace SDK {

struct LoginPlatformResultInfo {
  LoginPlatformType platformType = LoginPlatformType::Unknown;
  LoginPlatformResult result = LoginPlatformResult::Success;
  std::string failedMsg;
  std::string userID;
  std::string userName;
  std::string userPortraitUrl;
  std::string email;
};

struct GetAccountResultInfo {
  AccountResultType Result = AccountResultType::Success;
  Game::JsonValue Data;  ///< The value read; null when none came.
};

struct DeleteAccountResultInfo {
  bool success = false;
  std::string msg;
};

struct UpdateAccountResultInfo {
  AccountResultType Result = AccountResultType::Success;
  std::string customData;
};

struct AccountDocPushInfo {
  Game::JsonValue Data;  ///< The changed document.
};

struct AccountTargetKeyPushInfo {
  Game::JsonValue Data;  ///< The changed field.
};

struct AccountLogoutResultInfo {
  bool Result = false;
};

/// A product as the store's backend lists it, and as price requests send it.
struct PayProductInfo {
  std::string productId;
  std::string name;
  float price = 0;
  std::string group;
  std::string shopItemId;
  std::string consumable;
  std::string customUserData;
  VEYRIN_JSON_FIELDS(PayProductInfo, productId, name, price, group, shopItemId, consumable, customUserData)
};

struct PayResultInfo {
  std::string data;  ///< The product id on success, the failure text otherwise.
  std::string shopItemId;
  bool success = false;
  PayResultType type = PayResultType::Unknown;
  std::string customUserData;
  std::string pInfo;  ///< The native message as it came.
};

/// One product's price. `offPrice`, `isPriceOff` and `offRate` are never filled by the bridge.
struct PayProductPriceInfo {
  std::string price;  ///< Formatted, with its currency.
  std::string offPrice;
  bool isPriceOff = false;
  float offRate = 0;
  std::string priceWithoutCurrency;
  std::string currencyCode;
  std::string priceWithoutCurrency_discount;
  std::string subscriptionGroupId;
};

using PriceMap = std::map<std::string, PayProductPriceInfo>;

struct ImagePickItemInfo {
  ImagePickResultType resultType = ImagePickResultType::Success;
  std::string filePath;
  std::string thumbnailFilePath;
  ImagePickFileType fileType = ImagePickFileType::Image;
};

struct ADRevenueInfo {
  std::string adFormat;
  std::string currency;
  double revenue = 0;
  int adType = 0;
  std::string netWorkName;
};

/// An event id delivered by a social link or a deep link.
struct SDKFbReturnMsg {
  std::string EventID;
  std::string EventType;
};

/// The in-app link of an opened push notification.
struct SDKFirebaseNotificationMsg {
  std::string jumpUrl;
};

}  // namespace SDK
