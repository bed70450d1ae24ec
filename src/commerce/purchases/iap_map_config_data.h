#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/purchases/product_types.h"
#include "data/records/content_records.h"
#include "engine/core/object.h"
#include "platform/sdk/sdk_records.h"

namespace Tessary {

struct FinishLoadDiscountIapConfigArgs;

/// The stored part of the product map: the store backend's product records and the last store price details.
struct IapConfigSaveData {
  int version = 1;
  std::vector<SDK::PayProductInfo> payProductInfoList;
  std::vector<ProductInfo> productInfoList;

  VEYRIN_JSON_FIELDS(IapConfigSaveData, version, payProductInfoList, productInfoList)
};

/// The catalogue of everything the player can buy: the built-in products with their US prices, the prop packs, the
/// discount products of the server's offers, the store backend's records and the last store prices. The last two
/// are kept in "NetConfig/__IapMapConfig.cfg", encrypted, so that prices show before the store answers.
class IapMapConfigData final : public engine::Object {
 public:
  static constexpr std::string_view kFileName = "__IapMapConfig";
  static constexpr int kPackageCount = 15;

  IapMapConfigData();
  ~IapMapConfigData() override;

  /// Builds the table, loads the file, applies the stored prices and listens to the discount offers.
  void Init();

  const IapMap* GetIapProductInfo(ProductName productName) const;
  /// The built-in product with that store id, else the first discount product with it.
  const IapMap* GetIapProductInfo(std::string_view productId) const;
  const IapMap* GetDiscountIapInfo(std::string_view productId) const;
  bool IsDiscountIap(std::string_view productId) const { return GetDiscountIapInfo(productId) != nullptr; }
  const std::vector<IapMap>& GetAllDiscountIapInfo() const { return discountList; }
  const DiscountPackageReward* GetDiscountPackageReward(std::string_view productId) const;
  /// Pack `id`, 1-based; none outside 1 to 15.
  const PackageReward* GetPackageReward(int id) const;
  /// 0-based: the second new-user pack for 1, the first for anything else.
  const PackageReward* GetNewUserPackageReward(int id) const;
  const PackageReward& GetDailyPackageReward() const { return dailyPackage; }
  const PackageReward& GetSubPackageReward() const { return subPackage; }

  /// The stored backend list when it has entries, else every default record in table order.
  std::vector<SDK::PayProductInfo> GetPayProductInfoList() const;
  /// The stored backend record when it names a store item, else the default record; none for an unknown id.
  std::optional<SDK::PayProductInfo> GetPayProductInfo(std::string_view productId) const;
  std::optional<std::string> GetShopItemIdByProductId(std::string_view productId) const;
  /// The stored store price details, or none.
  std::optional<std::vector<ProductInfo>> GetProductInfoList() const;

  /// Replaces the stored backend list (first record of an id wins) and writes the file.
  void UpdatePayProductInfo(const std::vector<SDK::PayProductInfo>& list);
  /// Replaces the stored price details and writes the file.
  void UpdateProductInfo(const std::map<std::string, ProductInfo>& infos);

  const std::vector<IapMap>& GetAllIapProductInfo() const { return productList; }
  /// The file's path: "NetConfig/__IapMapConfig.cfg" in the data folder.
  static std::string FilePath();

 private:
  void BuildTable();
  void LoadFile();
  void ApplyStoredPrices();
  void WriteFile() const;
  void OnFinishLoadDiscountIapConfig(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args);

  std::optional<IapConfigSaveData> saveData;
  std::vector<IapMap> productList;
  std::vector<IapMap> discountList;
  std::map<std::string, size_t, std::less<>> indexById;
  std::map<ProductName, size_t> indexByName;
  std::map<std::string, SDK::PayProductInfo, std::less<>> backendById;
  std::vector<SDK::PayProductInfo> defaultRecords;
  std::vector<DiscountPackageReward> discountRewards;
  std::vector<PackageReward> packages;
  PackageReward subPackage;
  PackageReward dailyPackage;
  std::vector<PackageReward> newUserPackages;
};

}  // namespace Tessary
