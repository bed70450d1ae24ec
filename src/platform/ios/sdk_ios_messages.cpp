
/*
 * Turns the text messages of the iOS side into typed results for the game. BindMessages ties
 * message names to handlers, and a handler reads its one text either by comparing it with a short
 * code or by parsing it as JSON, then passes the result to a callback held by the SDK_IOS object.
 * Some of these callbacks answer one request and are taken out of their member before they run,
 * the data writes share a queue, and the others stay set for the next message. Handlers differ in
 * what bad input does: some still report a failure to the caller, others log or drop it and call
 * nobody.
 */
#include "engine/core/log.h"
#include "platform/ios/sdk_ios.h"
#include "platform/sdk/sdk_answers.h"

namespace SDK {
namespace {

// Only the exact texts "0" and "2" are special; "1", an empty text or anything longer counts as
// Failed.
ShareResult IOSShareResult(const std::string& msg) {
  if (msg == "0") return ShareResult::Success;
  if (msg == "2") return ShareResult::Cancel;
  return ShareResult::Failed;
}

/// A member's text; empty when the value is no text.
std::string TextOf(const Game::JsonValue& member) {
  // A numeric member such as 123 reads as empty here, whereas Answers::ValueText would give "123".
  const std::string* text = member.GetString();
  return text ? *text : std::string();
}

/// A whole number given as a number or as its text.
std::optional<int> IntOf(const Game::JsonValue& member) {
  // Both 1 and "1" give 1, while a text such as "1.5" gives none because ParseInt must use up the
  // whole text.
  if (const std::optional<int64_t> number = member.GetInt64()) return static_cast<int>(*number);
  if (const std::string* text = member.GetString()) return Answers::ParseInt(*text);
  return std::nullopt;
}

/// The "data" member of a document answer, or none (and the reason when the text did not read).
std::optional<Game::JsonValue> DocumentData(const std::string& text, std::string* failure) {
  // Empty text leaves the failure reason untouched, so callers treat it as having no data and log
  // nothing.
  if (text.empty()) return std::nullopt;
  auto json = Game::JsonValue::Parse(text);
  if (!json || !json->IsObject()) {
    *failure = json ? "the answer is not a JSON object" : json.message();
    return std::nullopt;
  }
  const Game::JsonValue* data = json->Find("data");
  // An object without "data" is also none without a reason; only text that fails to parse or is no
  // object sets one.
  if (!data) return std::nullopt;
  // The pointer leads into the local parsed document, so the member is returned by value to
  // outlive it.
  return *data;
}

}  // namespace

void SDK_IOS::BindMessages(engine::MessageHandlers& handlers) {
  // The strings are the names that NativeMessages::Deliver passes to the bridge, so they must
  // match the sender's spelling, leading underscores included, even where the method's own name
  // has none.
  handlers("OnPayConfigCallBack", this, &SDK_IOS::OnPayConfigCallBack)("__OnUpdateOrAddDataCallback", this,
                                                                       &SDK_IOS::OnUpdateOrAddDataCallback)(
      "__OnGetStoreDataCallback", this, &SDK_IOS::OnGetStoreDataCallback)("__OnDeleteStoreDataCallback", this,
                                                                          &SDK_IOS::OnDeleteStoreDataCallback)(
      "__OnGetCurrentLoginUserInfoCallback", this, &SDK_IOS::OnGetCurrentLoginUserInfoCallback)(
      "__OnDocumentListenerCallback", this, &SDK_IOS::OnDocumentListenerCallback)(
      "OnAdjustDeferredDeeplinkMsg", this, &SDK_IOS::OnAdjustDeferredDeeplinkMsg)(
      "OnEngineViewWillAppear", this, &SDK_IOS::OnEngineViewWillAppear)("OnEngineViewDidAppear", this,
                                                                        &SDK_IOS::OnEngineViewDidAppear)(
      "OnEngineViewWillDisappear", this, &SDK_IOS::OnEngineViewWillDisappear)("OnEngineViewDidDisappear", this,
                                                                              &SDK_IOS::OnEngineViewDidDisappear);
  // The base class adds its handlers to the same table; without this call its messages would find
  // no handler.
  SDKManager::BindMessages(handlers);
}

void SDK_IOS::OnCreateVideoResult(const std::string& msg) { CreateVideoResultCallback(msg == "1"); }

void SDK_IOS::OnCreateVideoProgress(const std::string& progressMsg) {
  if (progressMsg.empty()) return;
  // Text that is not wholly a finite number is dropped without a log line: "0.5" is reported as
  // 0.5, "50%" is not reported.
  if (const std::optional<float> progress = Answers::ParseFloat(progressMsg)) CreateVideoProgressCallback(*progress);
}

void SDK_IOS::OnSharePictureResult(const std::string& msg) { mSharePictureCallback(IOSShareResult(msg)); }

void SDK_IOS::OnShareVideoResult(const std::string& msg) { mShareVideoCallback(IOSShareResult(msg)); }

void SDK_IOS::OnSaveToPhotoAlbumResultMessage(const std::string& resultStr) {
  // The code runs opposite to most handlers here: an empty text means success, and a text other
  // than "1" or "2" produces no call.
  if (auto result = Answers::VideoAlbumResult(resultStr)) OnSaveToPhotoAlbumResult(*result);
}

void SDK_IOS::OnSaveVideoToAlbumResultMessage(const std::string& resultStr) {
  if (auto result = Answers::VideoAlbumResult(resultStr)) OnSaveVideoToAlbumResult(*result);
}

void SDK_IOS::OnImagePickerMessage(const std::string& resultStr) {
  // The preset failure is what the caller receives when the text is empty or unreadable, so a
  // picker request gets an answer in those cases too.
  ImagePickItemInfo info{ImagePickResultType::Failed_Other, "", "", ImagePickFileType::Image};
  if (!resultStr.empty()) {
    auto json = Game::JsonValue::Parse(resultStr);
    if (json && json->IsObject()) {
      // A missing member reads as empty text, and ValueText makes 0 and "0" compare alike in the
      // code tests below.
      auto text = [&](std::string_view key) {
        const Game::JsonValue* member = json->Find(key);
        return member ? Answers::ValueText(*member) : std::string();
      };
      const std::string code = text("resultCode");
      // A missing or unknown code such as "7" ends as Failed_Other, yet the paths and the file
      // kind are still filled in.
      info.resultType = code == "0"   ? ImagePickResultType::Success
                        : code == "1" ? ImagePickResultType::Cancel
                        : code == "2" ? ImagePickResultType::Failed_FileTooLarge
                                      : ImagePickResultType::Failed_Other;
      info.filePath = text("filePath");
      info.thumbnailFilePath = text("thumbnailFilePath");
      // The native side counts its file kinds from 1.
      const std::string kind = text("fileType");
      // A readable answer with no known kind becomes Unknow, while an unreadable one keeps the
      // Image set at the start.
      info.fileType = kind == "1"   ? ImagePickFileType::Image
                      : kind == "2" ? ImagePickFileType::Video
                      : kind == "3" ? ImagePickFileType::Gif
                                    : ImagePickFileType::Unknow;
    } else {
      engine::LogError("SDK_IOS: OnImagePickerMessage(): json to object error! msg = {}", resultStr);
    }
  }
  OnImagePickerResult(info);
}

void SDK_IOS::OnCheckIsAllowNotificationMessage(const std::string& resultStr) {
  // The callback is moved to a local and its member cleared before the call. If the callback
  // starts a new request and stores a new callback, clearing afterwards would erase that one.
  Callback<bool> callback = std::move(m_CheckIsAllowNotificationCallback);
  m_CheckIsAllowNotificationCallback = nullptr;
  callback(resultStr == "1");
}

void SDK_IOS::OnRequestADPermissionResultMessage(const std::string& resultStr) {
  // Taken out before the call for the same reason as in OnCheckIsAllowNotificationMessage; any
  // text but "1" is reported as false.
  Callback<bool> callback = std::move(requestADPermissionCallback);
  requestADPermissionCallback = nullptr;
  callback(resultStr == "1");
}

void SDK_IOS::OnADRevenueMsg(const std::string& msg) {
  // Without listeners the text is not even parsed, so a malformed message goes unlogged then.
  if (!onADRevenue.HasHandlers()) return;
  auto json = Game::JsonValue::Parse(msg);
  // This string decides the outcome: a reason written here, now or by the checks below, ends in a
  // log line instead of a report.
  std::string failure = json ? "" : json.message();
  ADRevenueInfo info;
  if (json) {
    const Game::JsonValue* adType = json->Find("adType");
    const Game::JsonValue* revenue = json->Find("revenue");
    const std::optional<int> type = adType ? IntOf(*adType) : std::nullopt;
    // The amount may come as 0.25 or as "0.25". Null becomes empty text, which ParseDouble turns
    // into none.
    const std::optional<double> amount = !revenue               ? std::nullopt
                                         : revenue->GetDouble() ? revenue->GetDouble()
                                                                : Answers::ParseDouble(Answers::ValueText(*revenue));
    // The tests ask whether a value was read, not whether it is nonzero, so an adType of 0 or a
    // revenue of 0 is accepted.
    if (!json->IsObject() || !type || !amount) {
      failure = "adType or revenue is missing or no number";
    } else {
      info.adType = *type;
      info.revenue = *amount;
      // These three texts are optional; a missing one is left empty and does not reject the
      // report.
      auto text = [&](std::string_view key) {
        const Game::JsonValue* member = json->Find(key);
        return member ? Answers::ValueText(*member) : std::string();
      };
      info.adFormat = text("adFormat");
      info.currency = text("currency");
      info.netWorkName = text("netWorkName");
    }
  }
  if (!failure.empty()) {
    engine::LogError("SDK_IOS: OnADRevenueMsg(): Parse Error: errMsg = {}", failure);
    return;
  }
  onADRevenue(info);
}

void SDK_IOS::OnIapPrice(const std::string& result) {
  if (!onRequestPurchaseProductsResult.HasHandlers() || result.empty()) return;
  PriceMap prices;
  auto json = Game::JsonValue::Parse(result);
  // A parse failure or a non-array is logged but does not return, so listeners still get an
  // answer, with an empty map.
  if (!json || !json->IsArray()) {
    engine::LogError("SDK_IOS: OnIapPrice(): Parse Error: msg = {}", json ? "not a JSON array" : json.message());
  } else {
    for (const Game::JsonValue& entry : json->items()) {
      const Game::JsonValue* id = entry.Find("productId");
      const Game::JsonValue* locale = entry.Find("priceLocale");
      const Game::JsonValue* price = entry.Find("price");
      const Game::JsonValue* currency = entry.Find("currencyCode");
      // An entry lacking one of the four keys is skipped by itself; the remaining entries are
      // still read.
      if (!id || !locale || !price || !currency) {
        engine::LogError("SDK_IOS: OnIapPrice(): Parse Error: msg = {}", "a price entry lacks a key: " + entry.Dump());
        continue;
      }
      const std::string productId = Answers::ValueText(*id);
      const std::string formatted = Answers::ValueText(*locale);
      // The first usable entry for a product wins. If an id is listed twice, the later prices are
      // ignored without a log line.
      if (productId.empty() || formatted.empty() || prices.contains(productId)) continue;
      PayProductPriceInfo info;
      // The display price comes from "priceLocale", not from "price", which fills the field
      // without currency.
      info.price = formatted;
      info.priceWithoutCurrency = Answers::ValueText(*price);
      info.currencyCode = Answers::ValueText(*currency);
      // The discount and the subscription group are optional, so their absence leaves the fields
      // as constructed and logs nothing.
      if (const Game::JsonValue* discount = entry.Find("discount_price")) {
        info.priceWithoutCurrency_discount = Answers::ValueText(*discount);
      }
      if (const Game::JsonValue* group = entry.Find("subscriptionGroupId")) {
        info.subscriptionGroupId = Answers::ValueText(*group);
      }
      prices.emplace(productId, std::move(info));
    }
  }
  onRequestPurchaseProductsResult(prices);
}

void SDK_IOS::OnPayConfigCallBack(const std::string& str) {
  // Empty or unparsable text gives none and no call, but JSON without a group or product list
  // still calls the action with an empty list.
  if (auto products = Answers::ParsePayConfig(str)) mOnPayConfigAction(*products);
}

void SDK_IOS::PaySuc(const std::string& pInfo) {
  if (!PayCallBack.HasHandlers()) return;
  auto json = Game::JsonValue::Parse(pInfo);
  if (!json || !json->IsObject()) {
    engine::LogError("OnPaySuc: {}", json ? "not a JSON object" : json.message());
    return;
  }
  const Game::JsonValue* id = json->Find("productId");
  const std::string productId = id ? Answers::ValueText(*id) : std::string();
  // A payment without a product id cannot be matched to a product and is dropped here, before any
  // result is built.
  if (productId.empty()) return;
  PayResultInfo info;
  info.data = productId;
  info.success = true;
  // The whole message is passed on unchanged next to the parsed fields, so listeners can read
  // members that are not extracted here.
  info.pInfo = pInfo;
  const Game::JsonValue* restored = json->Find("reStored");
  const std::string restoredText = restored ? Answers::ValueText(*restored) : std::string();
  // Both 0 and "0" mean a normal payment and 1 or "1" a restored one; a missing "reStored" gives
  // Unknown.
  info.type = restoredText == "0"   ? PayResultType::NormalPay
              : restoredText == "1" ? PayResultType::RestorePay
                                    : PayResultType::Unknown;
  if (const Game::JsonValue* payload = json->Find("developerPayload")) {
    // The payload is JSON inside JSON. ValueText yields a string's content without its quotes, or
    // dumps an object back to JSON, so both forms can be parsed again.
    auto inner = Game::JsonValue::Parse(Answers::ValueText(*payload));
    const Game::JsonValue* custom = inner && inner->IsObject() ? inner->Find("customUserData") : nullptr;
    if (custom) {
      info.customUserData = Answers::ValueText(*custom);
    } else if (!inner) {
      // An unreadable payload costs only the custom data: it is logged and the payment is still
      // reported. A readable payload without "customUserData" is not logged.
      engine::LogError("OnPaySuc: {}", inner.message());
    }
  }
  PayCallBack(info);
}

void SDK_IOS::PayFailed(const std::string& pInfo) {
  PayResultInfo info;
  // Here data holds the whole message, whereas PaySuc puts the product id there.
  info.data = pInfo;
  info.pInfo = pInfo;
  PayCallBack(info);
}

void SDK_IOS::PayCanceled() { OnPayCanceled(); }

// The outcome depends on how the text falls short: an empty one is reported as a failed login,
// while malformed JSON or a missing key is logged and onLoginResult is not called.
void SDK_IOS::OnLoginResultMessage(const std::string& resultStr) {
  LoginPlatformResultInfo info;
  info.result = LoginPlatformResult::Failed;
  if (resultStr.empty()) {
    info.failedMsg = "resultStr is null!";
    onLoginResult(info);
    return;
  }
  auto json = Game::JsonValue::Parse(resultStr);
  if (!json || !json->IsObject()) {
    engine::LogError("SDK_IOS: OnLoginResultMessage(): json to object error! msg = {}",
                     json ? "not a JSON object" : json.message());
    return;
  }
  // All seven keys must be present, even if their values are empty, because the reads below
  // dereference Find without checking it again.
  for (std::string_view key :
       {"resultType", "platformType", "userID", "userName", "userPhotoURL", "loginErrorMsg", "email"}) {
    if (!json->Find(key)) {
      engine::LogError("SDK_IOS: OnLoginResultMessage(): get data from dic error! msg = {}",
                       "missing key " + std::string(key));
      return;
    }
  }
  const std::optional<int> result = IntOf(*json->Find("resultType"));
  // An unreadable result is an empty optional, which equals neither 1 nor 2 and so becomes Failed.
  info.result = result == 1   ? LoginPlatformResult::Success
                : result == 2 ? LoginPlatformResult::Cancel
                              : LoginPlatformResult::Failed;
  // A platform that cannot be read as a number is passed on as -1 and does not stop the report.
  info.platformType = static_cast<LoginPlatformType>(IntOf(*json->Find("platformType")).value_or(-1));
  info.userID = TextOf(*json->Find("userID"));
  info.userName = TextOf(*json->Find("userName"));
  info.userPortraitUrl = TextOf(*json->Find("userPhotoURL"));
  info.failedMsg = TextOf(*json->Find("loginErrorMsg"));
  info.email = TextOf(*json->Find("email"));
  onLoginResult(info);
}

void SDK_IOS::OnUpdateOrAddDataCallback(const std::string& resultStr) {
  UpdateAccountResultInfo info;
  // Failed stands unless a readable object says 1 or "1", so empty and malformed answers also
  // reach the callbacks as failures.
  info.Result = AccountResultType::Failed;
  if (!resultStr.empty()) {
    auto json = Game::JsonValue::Parse(resultStr);
    if (!json || !json->IsObject()) {
      engine::LogError("__OnUpdateOrAddDataCallback : json parse error! msg = {}",
                       json ? "not a JSON object" : json.message());
    } else {
      const Game::JsonValue* result = json->Find("result");
      if (result && Answers::ValueText(*result) == "1") info.Result = AccountResultType::Success;
      if (const Game::JsonValue* custom = json->Find("customData")) info.customData = Answers::ValueText(*custom);
    }
  }
  // The global callback hears every answer and runs first, even when no action is waiting in the
  // queue.
  onUpdateOrAddDataGlobalCallback(info);
  if (updateOrAddDataCallbacks.empty()) return;
  // Overlapping writes are answered in the order they were sent, each to the action that asked.
  Callback<const UpdateAccountResultInfo&> action = std::move(updateOrAddDataCallbacks.front());
  // The entry leaves the queue before its action runs, so an action that sends another write finds
  // the queue already advanced. A failed answer uses up an entry too: with A and B waiting, A gets
  // the first answer and B the second, whatever they say.
  updateOrAddDataCallbacks.pop_front();
  action(info);
}

void SDK_IOS::OnGetStoreDataCallback(const std::string& data) {
  std::string failure;
  std::optional<Game::JsonValue> value = DocumentData(data, &failure);
  // Only a real parse problem is logged; an empty text or an object without "data" goes straight
  // to the failed answer below.
  if (!failure.empty())
    engine::LogError("SDK_IOS: __OnGetStoreDataCallback(): json to object error! msg = {}", failure);
  if (value) {
    // The callback is called once on either path and stays set afterwards.
    getStoreDataCallback(GetAccountResultInfo{AccountResultType::Success, std::move(*value)});
  } else {
    getStoreDataCallback(GetAccountResultInfo{AccountResultType::Failed, {}});
  }
}

// The text is an error message, so an empty one means the delete worked, and any other text is
// handed on as the reason.
void SDK_IOS::OnDeleteStoreDataCallback(const std::string& resultStr) {
  Callback<const DeleteAccountResultInfo&> callback = std::move(deleteStoreDataCallback);
  deleteStoreDataCallback = nullptr;
  callback(resultStr.empty() ? DeleteAccountResultInfo{true, ""} : DeleteAccountResultInfo{false, resultStr});
}

void SDK_IOS::OnGetCurrentLoginUserInfoCallback(const std::string& userInfoData) {
  // Emptied before the call so that the callback may ask for the user again without losing its new
  // request.
  Callback<const LoginPlatformResultInfo&> callback = std::move(getCurrentLoginUserInfoCallback);
  getCurrentLoginUserInfoCallback = nullptr;
  // Without a readable user the caller hears a failure, which stands for "nobody is signed in".
  LoginPlatformResultInfo info;
  info.result = LoginPlatformResult::Failed;
  auto json = Game::JsonValue::Parse(userInfoData);
  // The empty text is tested before the parse result, so having no user is not logged as a JSON
  // error.
  if (userInfoData.empty()) {
    info.failedMsg = "no signed-in user";
  } else if (!json || !json->IsObject()) {
    engine::LogError("SDK_IOS: __OnGetCurrentLoginUserInfoCallback(): json to object error! msg = {}",
                     json ? "not a JSON object" : json.message());
  } else if (!json->Find("userID") || !json->Find("userName") || !json->Find("userPhotoURL")) {
    engine::LogError("SDK_IOS: __OnGetCurrentLoginUserInfoCallback(): get data from dic error! msg = {}",
                     "userID, userName and userPhotoURL are needed");
  } else {
    info.result = LoginPlatformResult::Success;
    info.userID = TextOf(*json->Find("userID"));
    info.userName = TextOf(*json->Find("userName"));
    info.userPortraitUrl = TextOf(*json->Find("userPhotoURL"));
    if (const Game::JsonValue* email = json->Find("email")) info.email = TextOf(*email);
  }
  // Every branch above ends here, so the one caller waiting is answered exactly once.
  callback(info);
}

void SDK_IOS::OnDocumentListenerCallback(const std::string& data) {
  std::string failure;
  std::optional<Game::JsonValue> value = DocumentData(data, &failure);
  if (!failure.empty()) {
    engine::LogError("SDK_IOS: __OnDocumentListenerCallback(): json to object error! msg = {}", failure);
  }
  // A push without readable data is not passed on, as there is no failed form of it. The callback
  // stays set, so later pushes reach it too.
  if (value) documentListenerCallback(AccountDocPushInfo{std::move(*value)});
}

void SDK_IOS::OnAdjustDeferredDeeplinkMsg(const std::string& param) { onAdjustDeferredDeeplinkCallback(param); }

void SDK_IOS::OnEngineViewWillAppear() {
  // The callback runs before the log line, so whatever it logs itself appears above that line; the
  // three handlers below keep the same order.
  onEngineViewWillAppearCallback();
  engine::LogInfo("------------------------OnEngineViewWillAppear");
}

void SDK_IOS::OnEngineViewDidAppear() {
  OnEngineViewDidAppearCallback();
  engine::LogInfo("------------------------OnEngineViewDidAppear");
}

void SDK_IOS::OnEngineViewWillDisappear() {
  OnEngineViewWillDisappearCallback();
  engine::LogInfo("------------------------OnEngineViewWillDisappear");
}

void SDK_IOS::OnEngineViewDidDisappear() {
  OnEngineViewDidDisappearCallback();
  engine::LogInfo("------------------------OnEngineViewDidDisappear");
}

void SDK_IOS::onVideoComplete(const std::string& args) {
  // The base class does the actual handling; this override only adds a log line after it.
  SDKManager::onVideoComplete(args);
  engine::LogInfo("reward video play complete");
}

void SDK_IOS::onVideoFailed(const std::string& args) {
  SDKManager::onVideoFailed(args);
  engine::LogInfo("reward video play failed");
}

}  // namespace SDK
