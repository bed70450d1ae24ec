/*
 * Keeps the shop's product catalogue and answers lookups by name, store id or pack number. Init
 * builds the product table from constants, loads the encrypted file, and lays stored backend
 * prices over the built-in ones, in that order. Later updates from the store backend or the
 * store's price answer replace one half of saveData and rewrite the file. Discount products live
 * in two separate lists that are rebuilt when an offers event arrives. The lookups hand out
 * pointers into these vectors, so a pointer lasts just until its list is rebuilt.
 */
#include "commerce/purchases/iap_map_config_data.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/extensions/y_tools.h"
#include "framework/json/json_helper.h"
#include "framework/text/parse_helper.h"
#include "net/records/temp_config_records.h"

namespace Tessary {

namespace {

// One row of the built-in table. BuildTable copies it into an IapMap, so a stored backend price
// changes the copy and not this constant.
struct BuiltInProduct {
  const char* iapId;
  ProductType productType;
  ProductName productName;
  PayType payType;
  // Its meaning depends on productType. For a PaintPackage it is the 1-based position in packages:
  // "veyrin_hint_1" has 8, so it grants packages[7], {0, 0, 10, 0, 0}. For a subscription it is
  // the level given to BuyVipLevel, here 1 for weekly, 2 for monthly and 3 for yearly rows. For
  // the new-user pack it is also 1-based, and the caller subtracts 1.
  int typeValue;
  float usPrice;
};

// The built-in products; the position (from 1) is the product's id.
constexpr BuiltInProduct kProducts[] = {
    {"com.veyrin.paint_unlimitedhints", ProductType::Unlimitedhints, ProductName::Unlimitedhints, PayType::Normal, 1,
     4.99f},
    {"com.veyrin.paint_auto_sub_weekly", ProductType::Subscription, ProductName::OldSubWeek, PayType::Sub, 1, 4.99f},
    {"com.veyrin.paint_auto_sub_monthly", ProductType::Subscription, ProductName::OldSubMonth, PayType::Sub, 2, 12.99f},
    {"veyrin_limited_offer_for_beginner_weekly", ProductType::Subscription, ProductName::SubWeek_NewUser, PayType::Sub,
     1, 4.99f},
    {"veyrin_limited_offer_for_beginner_monthly", ProductType::Subscription, ProductName::SubMonth_NewUser,
     PayType::Sub, 2, 12.99f},
    {"veyrin_limited_offer_weekly", ProductType::Subscription, ProductName::SubWeek_Activity, PayType::Sub, 1, 4.99f},
    {"veyrin_limited_offer_monthly", ProductType::Subscription, ProductName::SubMonth_Activity, PayType::Sub, 2,
     12.99f},
    {"veyrin_weekly_premium", ProductType::Subscription, ProductName::weekly_premium, PayType::Sub, 1, 4.99f},
    {"veyrin_monthly_premium", ProductType::Subscription, ProductName::monthly_premium, PayType::Sub, 2, 9.99f},
    {"veyrin_yearly_premium", ProductType::Subscription, ProductName::yearly_premium, PayType::Sub, 3, 49.99f},
    {"veyrin_discounted_weekly_premium", ProductType::Subscription, ProductName::CheapSubscribe_Weekly, PayType::Sub, 1,
     1.99f},
    {"veyrin_video_token_1", ProductType::PaintPackage, ProductName::token_package1, PayType::Normal, 4, 0.99f},
    {"veyrin_video_token_2", ProductType::PaintPackage, ProductName::token_package2, PayType::Normal, 5, 1.99f},
    {"veyrin_video_token_4", ProductType::PaintPackage, ProductName::token_package3, PayType::Normal, 6, 3.99f},
    {"veyrin_video_token_6", ProductType::PaintPackage, ProductName::token_package4, PayType::Normal, 7, 5.99f},
    {"veyrin_hint_1", ProductType::PaintPackage, ProductName::hint_package1, PayType::Normal, 8, 0.99f},
    {"veyrin_hint_2", ProductType::PaintPackage, ProductName::hint_package2, PayType::Normal, 9, 1.99f},
    {"veyrin_hint_4", ProductType::PaintPackage, ProductName::hint_package3, PayType::Normal, 10, 3.99f},
    {"veyrin_hint_6", ProductType::PaintPackage, ProductName::hint_package4, PayType::Normal, 11, 5.99f},
    {"veyrin_bucket_1", ProductType::PaintPackage, ProductName::bucket_package1, PayType::Normal, 12, 0.99f},
    {"veyrin_bucket_2", ProductType::PaintPackage, ProductName::bucket_package2, PayType::Normal, 13, 1.99f},
    {"veyrin_bucket_4", ProductType::PaintPackage, ProductName::bucket_package3, PayType::Normal, 14, 3.99f},
    {"veyrin_bucket_6", ProductType::PaintPackage, ProductName::bucket_package4, PayType::Normal, 15, 5.99f},
    {"veyrin_vip_package4", ProductType::ForeverVIP, ProductName::forever_premium, PayType::Normal, 1, 19.99f},
    {"veyrin_new_user_pack_2", ProductType::NewUserPaintPackage, ProductName::newUser_paint_package2, PayType::Normal,
     2, 1.99f},
};

// One backend record in short form, which LoadFile expands into an SDK::PayProductInfo. The table
// includes "veyrin_discount1" and "veyrin_discount2", which have no row in kProducts; those become
// buyable products when an offers event lists them.
struct DefaultRecord {
  const char* productId;
  const char* name;
  float price;
  const char* consumable;  ///< "1" never consumed, "2" a subscription, "0" consumed.
  const char* shopItemId;
};

// Shared by every default record as the field between price and shop item id.
constexpr const char* kDefaultGroup = "Global1_default";

// The store backend's records until it sends its own, in the order the store's price request gets them.
constexpr DefaultRecord kDefaultRecords[] = {
    {"com.veyrin.paint_unlimitedhints", "Unlimited HINTs", 4.99f, "1", "6bdf8d78-a4c9-4d8b-bea5-dc9d3ade2389"},
    {"com.veyrin.paint_auto_sub_weekly", "Weekly Subscription", 4.99f, "2", "04221dfe-ba11-4977-895e-6a4e125f13da"},
    {"com.veyrin.paint_auto_sub_monthly", "Monthly Subscription", 9.99f, "2", "8d1071ec-da14-4cbc-a452-671e940cba76"},
    {"veyrin_limited_offer_for_beginner_weekly", "Weekly", 4.99f, "2", "90a9dd65-8618-4940-9285-ddeb044845fb"},
    {"veyrin_limited_offer_for_beginner_monthly", "Monthly", 9.99f, "2", "2c842b17-8d0a-4d47-affa-f8e33f812ef0"},
    {"veyrin_limited_offer_weekly", "Weekly Premium", 4.99f, "2", "f6992a05-c1eb-47e3-a2a4-d63f3c7af411"},
    {"veyrin_limited_offer_monthly", "Monthly Premium", 9.99f, "2", "073d875b-8db5-4116-93a2-b6ba85632c82"},
    {"veyrin_weekly_premium", "Veyrin Weekly Premium", 4.99f, "2", "ac05185a-4555-4229-8960-2d3a7b4a1508"},
    {"veyrin_monthly_premium", "Veyrin Monthly Premium", 9.99f, "2", "2e060c2b-8523-4a95-a274-641e3209ae79"},
    {"veyrin_yearly_premium", "Veyrin Yearly Premium", 49.99f, "2", "5c78f611-0b36-4c4d-b317-e267ec8d43ae"},
    {"veyrin_discounted_weekly_premium", "veyrin_discounted_weekly_premium", 1.99f, "2",
     "04791f9e-9219-4177-b046-e85e464011ef"},
    {"veyrin_hint_1", "Veyrin Hint Pack 1", 0.99f, "0", "05fb0c19-bb09-4147-96f3-da9d3f11905b"},
    {"veyrin_hint_2", "Veyrin Hint Pack 2", 1.99f, "0", "bfd551c9-6bef-4848-998c-3532a8dc69fb"},
    {"veyrin_hint_4", "Veyrin Hint Pack 4", 3.99f, "0", "04b72cad-6678-4ab7-8882-4e8bd52b6bf8"},
    {"veyrin_hint_6", "Veyrin Hint Pack 6", 5.99f, "0", "172838be-a1f1-412c-82fb-3d983bf594cb"},
    {"veyrin_video_token_1", "Veyrin Video Token 1", 0.99f, "0", "37430a9f-a686-4f02-a857-4c050f884b9e"},
    {"veyrin_video_token_2", "Veyrin Video Token 2", 1.99f, "0", "13bd5ef3-1b46-47e1-ae13-f5c597d10707"},
    {"veyrin_video_token_4", "Veyrin Video Token 4", 3.99f, "0", "e7ef1d93-63f4-4f13-a826-230d5bd4299d"},
    {"veyrin_video_token_6", "Veyrin Video Token 6", 5.99f, "0", "f116d7ca-49e8-4edf-9d38-a3af5e8a7e43"},
    {"veyrin_bucket_1", "Veyrin Bucket Pack 1", 0.99f, "0", "5bab7604-804a-4ca5-8dcc-a84b69f94281"},
    {"veyrin_bucket_2", "Veyrin Bucket Pack 2", 1.99f, "0", "0dfd9737-2a56-4f23-8239-ba0349b10632"},
    {"veyrin_bucket_4", "Veyrin Bucket Pack 4", 3.99f, "0", "78f5906f-d181-4a74-addd-f11d5b7573e8"},
    {"veyrin_bucket_6", "Veyrin Bucket Pack 6", 5.99f, "0", "0237b601-1487-46ec-9d54-b5723f132170"},
    {"veyrin_new_user_pack_2", "New User Pack", 1.99f, "0", "feecd60f-6ed3-4f31-ae69-9e02c6a62e3d"},
    {"veyrin_discount1", "discount1", 1.99f, "0", "43ec1b5d-cd2e-4577-820f-ad8bd6c779e3"},
    {"veyrin_discount2", "discount2", 5.99f, "0", "90d3a449-5c21-45cf-b173-0df2b4af98fc"},
    {"veyrin_vip_package4", "Veyrin VIP Package4", 19.99f, "1", ""},
};

/// The symbol and the number of a price text such as "US$2.99"; "$" and 0 when the text has no number.
std::pair<std::string, float> SplitPrice(const std::string& text) {
  std::string value;
  // Set before the parse so that a text from which no symbol is taken still gives "$".
  std::string symbol = "$";
  Game::YTools::parseGooglePayPrice(text, value, symbol);
  // An empty number means the parse found none, and the price becomes 0. The same 0 is the
  // fallback for a number that cannot be converted.
  return {symbol, value.empty() ? 0.f : Game::ParseHelper::TryParseFloat(value, 0.f)};
}

}  // namespace

// The order of packages is part of the data: the built-in products point into it by 1-based
// position, using 4 to 15. Moving or inserting an entry would change what paid products grant, so
// new packs belong at the end. subPackage isn't listed and gets its default value.
IapMapConfigData::IapMapConfigData()
    : packages{{0, 0, 5, 2, 0},   {0, 0, 12, 5, 0},  {0, 0, 20, 10, 0}, {0, 0, 0, 0, 20}, {0, 0, 0, 0, 50},
               {0, 0, 0, 0, 120}, {0, 0, 0, 0, 300}, {0, 0, 10, 0, 0},  {0, 0, 25, 0, 0}, {0, 0, 60, 0, 0},
               {0, 0, 180, 0, 0}, {0, 0, 0, 10, 0},  {0, 0, 0, 25, 0},  {0, 0, 0, 60, 0}, {0, 0, 0, 180, 0}},
      dailyPackage(0, 0, 5, 2, 0),
      newUserPackages{{0, 0, 20, 8, 0}, {0, 0, 20, 20, 50}} {}

// Undoes the subscription made in Init. Without it the event would go on holding a pointer to a
// destroyed object.
IapMapConfigData::~IapMapConfigData() { GameResponse::NetLoad::onFinishLoadDiscountIapConfig.RemoveAll(this); }

// LoadFile and WriteFile both take the path from here, so they cannot drift apart.
std::string IapMapConfigData::FilePath() { return PathDefine::GetNetConfigPath(kFileName); }

// The order matters. ApplyStoredPrices needs the index from BuildTable and the records from
// LoadFile, and running BuildTable last would put the built-in prices back. The owner must call
// this before it asks for products or stored prices, because the constructor fills in just the
// reward packs.
void IapMapConfigData::Init() {
  BuildTable();
  LoadFile();
  ApplyStoredPrices();
  GameResponse::NetLoad::onFinishLoadDiscountIapConfig.Add(this, &IapMapConfigData::OnFinishLoadDiscountIapConfig);
}

// Rebuilds the table from the constants, which resets each price to its built-in value and
// invalidates pointers handed out earlier.
void IapMapConfigData::BuildTable() {
  productList.clear();
  for (size_t i = 0; i < std::size(kProducts); ++i) {
    const BuiltInProduct& row = kProducts[i];
    IapMap product;
    // Ids count from 1, so the first row, "com.veyrin.paint_unlimitedhints", gets 1 and the last,
    // "veyrin_new_user_pack_2", gets 25. Inserting a row in the middle shifts the ids after it.
    product.c_id = static_cast<int>(i) + 1;
    product.c_iapId = row.iapId;
    product.c_usPrice = row.usPrice;
    product.productType = row.productType;
    product.productName = row.productName;
    product.payType = row.payType;
    product.c_typeValue = row.typeValue;
    productList.push_back(product);
  }
  indexById.clear();
  indexByName.clear();
  // The maps store positions rather than pointers, so they stay right even if the vector moves its
  // elements. If two rows shared an id or a name, emplace would keep the first.
  for (size_t i = 0; i < productList.size(); ++i) {
    indexById.emplace(productList[i].c_iapId, i);
    indexByName.emplace(productList[i].productName, i);
  }
}

// Fills saveData, defaultRecords and backendById. A missing or empty file, a failed decryption or
// a failed parse leaves saveData empty, and the catalogue then runs on built-in prices and default
// records. Of these cases the parse failure is the one logged here.
void IapMapConfigData::LoadFile() {
  saveData.reset();
  std::optional<std::string> text;
  if (FileUtil::Exists(FilePath())) text = FileUtil::ReadAllText(FilePath());
  if (text && !text->empty()) {
    std::optional<std::string> json = Game::SExtensions::Decrypt(*text, Game::SConfig::STRINGENCRYPTIONKEY);
    if (json && !json->empty()) {
      if (auto parsed = Game::JsonHelper::ToObject<IapConfigSaveData>(*json)) {
        saveData = std::move(*parsed);
      } else {
        engine::LogError("IapMapConfigData: {}", parsed.message());
      }
    }
  }
  // The defaults are rebuilt before the early return below, because they are needed most when
  // there is no stored file.
  defaultRecords.clear();
  for (const DefaultRecord& row : kDefaultRecords) {
    // The values are matched to the record's fields by position. The shop item id comes before the
    // consumable mark here, the reverse of their order in DefaultRecord; both are strings, so a
    // swap would still compile.
    defaultRecords.push_back({row.productId, row.name, row.price, kDefaultGroup, row.shopItemId, row.consumable, {}});
  }
  backendById.clear();
  if (!saveData) return;
  for (const SDK::PayProductInfo& record : saveData->payProductInfoList) {
    // Records without an id cannot be looked up and are left out. For a repeated id emplace keeps
    // the first record, the same rule UpdatePayProductInfo follows.
    if (!record.productId.empty()) backendById.emplace(record.productId, record);
  }
}

// Overwrites the price of each table product that has a stored backend record. Ids that the table
// lacks are passed over, and a product without a record keeps the price it has. Neither the
// default records nor the discount products take part.
void IapMapConfigData::ApplyStoredPrices() {
  for (const auto& [id, record] : backendById) {
    if (auto found = indexById.find(id); found != indexById.end()) productList[found->second].c_usPrice = record.price;
  }
}

// Does nothing until there is something to store. The text must be encrypted with the same key
// that LoadFile decrypts with, or the next start would fall back to the defaults. The folder is
// created first because it may not exist on a first run.
void IapMapConfigData::WriteFile() const {
  if (!saveData) return;
  const std::string json = Game::JsonHelper::ToJson(*saveData);
  FileUtil::CreateDirectoryIfNeed(PathDefine::NetConfigDataFolderPath(), true);
  FileUtil::WriteAllText(FilePath(), Game::SExtensions::Encrypt(json, Game::SConfig::STRINGENCRYPTIONKEY));
}

// Returns null for a name outside the built-in table. Discount products all carry
// ProductName::Discount and aren't indexed by name, so they must be fetched by store id.
const IapMap* IapMapConfigData::GetIapProductInfo(ProductName productName) const {
  auto found = indexByName.find(productName);
  return found == indexByName.end() ? nullptr : &productList[found->second];
}

// The built-in table is asked first, so an offer that reuses a built-in id doesn't hide the
// built-in product. A discount result stays valid only until the next offers event clears the
// list, so copy what you need to keep.
const IapMap* IapMapConfigData::GetIapProductInfo(std::string_view productId) const {
  if (productId.empty()) return nullptr;
  if (auto found = indexById.find(productId); found != indexById.end()) return &productList[found->second];
  return GetDiscountIapInfo(productId);
}

// Searches the offers alone. With two offers of the same id the first one wins, and
// GetDiscountPackageReward follows the same rule, so product and reward come from the same offer.
const IapMap* IapMapConfigData::GetDiscountIapInfo(std::string_view productId) const {
  if (productId.empty()) return nullptr;
  for (const IapMap& product : discountList) {
    if (product.c_iapId == productId) return &product;
  }
  return nullptr;
}

const DiscountPackageReward* IapMapConfigData::GetDiscountPackageReward(std::string_view productId) const {
  if (productId.empty()) return nullptr;
  for (const DiscountPackageReward& reward : discountRewards) {
    if (reward.productId() == productId) return &reward;
  }
  return nullptr;
}

// Subtracts 1 for the vector: id 4 gives packages[3], {0, 0, 0, 0, 20}. Ids 0 and 16 are both out
// of range and give null.
const PackageReward* IapMapConfigData::GetPackageReward(int id) const {
  if (id < 1 || id > static_cast<int>(packages.size())) return nullptr;
  return &packages[id - 1];
}

// Unlike GetPackageReward this doesn't reject an odd id. With the two packs built in the
// constructor, 1 gives {0, 0, 20, 20, 50} and anything else gives {0, 0, 20, 8, 0}.
const PackageReward* IapMapConfigData::GetNewUserPackageReward(int id) const {
  if (newUserPackages.empty()) return nullptr;
  if (id == 1 && newUserPackages.size() >= 2) return &newUserPackages[1];
  return &newUserPackages[0];
}

// Returns a copy of one list or the other and never mixes them: once the backend has sent records,
// default records it left out aren't added.
std::vector<SDK::PayProductInfo> IapMapConfigData::GetPayProductInfoList() const {
  if (saveData && !saveData->payProductInfoList.empty()) return saveData->payProductInfoList;
  return defaultRecords;
}

std::optional<SDK::PayProductInfo> IapMapConfigData::GetPayProductInfo(std::string_view productId) const {
  if (productId.empty()) return std::nullopt;
  // A stored record without a shop item id is passed over in favour of the default record for the
  // same product.
  if (auto found = backendById.find(productId); found != backendById.end() && !found->second.shopItemId.empty()) {
    return found->second;
  }
  for (const SDK::PayProductInfo& record : defaultRecords) {
    if (record.productId == productId) return record;
  }
  return std::nullopt;
}

// Here a stored record decides the answer as soon as it exists, even with an empty shop item id;
// GetPayProductInfo goes on to the defaults in that case.
std::optional<std::string> IapMapConfigData::GetShopItemIdByProductId(std::string_view productId) const {
  if (productId.empty()) return std::nullopt;
  if (auto found = backendById.find(productId); found != backendById.end()) return found->second.shopItemId;
  for (const SDK::PayProductInfo& record : defaultRecords) {
    if (record.productId == productId) return record.shopItemId;
  }
  return std::nullopt;
}

// An empty stored list counts as none, so a caller that gets a value has at least one entry.
std::optional<std::vector<ProductInfo>> IapMapConfigData::GetProductInfoList() const {
  if (!saveData || saveData->productInfoList.empty()) return std::nullopt;
  return saveData->productInfoList;
}

// An empty list is ignored, so the last stored records survive an answer without content. The
// stored list and backendById are refilled together and must hold the same records. The list
// passed in must not be the stored vector itself, since that is cleared before the loop reads its
// argument.
void IapMapConfigData::UpdatePayProductInfo(const std::vector<SDK::PayProductInfo>& list) {
  if (list.empty()) return;
  if (!saveData) saveData.emplace();
  saveData->payProductInfoList.clear();
  backendById.clear();
  for (const SDK::PayProductInfo& record : list) {
    if (record.productId.empty() || backendById.count(record.productId) != 0) continue;
    saveData->payProductInfoList.push_back(record);
    backendById.emplace(record.productId, record);
  }
  // Brings the new prices into the product table at once; otherwise they would show only after the
  // next load.
  ApplyStoredPrices();
  WriteFile();
}

// Stores the values alone, in key order. The map keys are dropped, so each entry must carry its
// own productID for a later start to index it again. An empty map leaves the stored details
// untouched.
void IapMapConfigData::UpdateProductInfo(const std::map<std::string, ProductInfo>& infos) {
  if (infos.empty()) return;
  if (!saveData) saveData.emplace();
  saveData->productInfoList.clear();
  for (const auto& [id, info] : infos) saveData->productInfoList.push_back(info);
  WriteFile();
}

// Replaces all discount products and their rewards with those of the new event. Null arguments
// keep the old offers, while an event with an empty offer list clears them.
void IapMapConfigData::OnFinishLoadDiscountIapConfig(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args) {
  if (!args) return;
  discountList.clear();
  discountRewards.clear();
  for (const TempData_DiscountInfo& offer : args->discountInfoList) {
    // Subscription offers don't become discount products, which is why the fixed PayType::Normal
    // below fits everything that enters the list.
    if (offer.type == "subscribe") continue;
    IapMap product;
    product.c_iapId = offer.productId;
    product.payType = PayType::Normal;
    product.c_typeValue = 0;
    // PaySuccessWithProductID checks this flag to take the reward from discountRewards instead of
    // from the numbered packs, so c_typeValue can stay 0.
    product.isDiscount = true;
    product.productType = ProductType::DiscountPackage;
    product.productName = ProductName::Discount;
    std::tie(product.c_symbol, product.c_usPrice) = SplitPrice(offer.defaultUSPrice);
    discountList.push_back(product);
    DiscountPackageReward reward(offer.productId);
    for (const RewardInfo& item : offer.rewardList) {
      // Counts are assigned, not summed: two "Hint" items of 5 and 10 give 10. Other reward types
      // are ignored, and a count with no item keeps its default.
      if (item.rewardType == "Vip") {
        reward.vipCount = item.rewardCount;
      } else if (item.rewardType == "Hint") {
        reward.hintCount = item.rewardCount;
      } else if (item.rewardType == "Bucket") {
        reward.bucketCount = item.rewardCount;
      } else if (item.rewardType == "VideoToken") {
        reward.tokenCount = item.rewardCount;
      }
    }
    discountRewards.push_back(reward);
  }
}

}  // namespace Tessary
