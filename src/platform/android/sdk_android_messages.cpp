
/*
 * Turns the text messages of the Android side into typed results and hands them to the callbacks
 * and events registered on SDK_Android. BindMessages ties message names to methods; an answer is
 * then read as a code, a number or a JSON object, and one that does not read is dropped or
 * reported as a failure, depending on the message. Requests that wait for an answer share pending
 * state: one action for the user info, a queue of writes and a map of reads by key. Such an entry
 * is taken out before its callbacks run, whereas listeners for pushed changes stay registered.
 */
#include "engine/core/log.h"
#include "platform/android/android_answers.h"
#include "platform/android/sdk_android.h"
#include "platform/sdk/sdk_answers.h"

namespace SDK {
namespace {

/// The text of a member that is there and not empty.
std::optional<std::string> PresentText(const Game::JsonValue& object, std::string_view key) {
  // A member with empty text counts as absent, so ReadLogin keeps its defaults instead of acting
  // on an empty value.
  const Game::JsonValue* member = object.Find(key);
  if (!member) return std::nullopt;
  std::string text = Answers::ValueText(*member);
  if (text.empty()) return std::nullopt;
  return text;
}

/// The login keys of the Android side, read into a record that starts as a failure of no known platform.
LoginPlatformResultInfo ReadLogin(const std::string& text, bool onlySuccessCounts) {
  LoginPlatformResultInfo info;
  info.platformType = LoginPlatformType::Unknown;
  info.result = LoginPlatformResult::Failed;
  // Empty text gives the default failure without a log line, unlike text that is there but does
  // not read.
  if (text.empty()) return info;
  auto json = Game::JsonValue::Parse(text);
  if (!json || !json->IsObject()) {
    engine::LogError("SDK_Android: login answer is not a JSON object: {}", text);
    return info;
  }
  // With onlySuccessCounts set, "Cancel" stays Failed. OnGetUserInfo reads that way, while
  // OnLoginResultMessage tells a cancel from a failure.
  if (auto result = PresentText(*json, "LoginResult")) {
    if (*result == "Success") {
      info.result = LoginPlatformResult::Success;
    } else if (*result == "Cancel" && !onlySuccessCounts) {
      info.result = LoginPlatformResult::Cancel;
    }
  }
  // The user's details are read whatever the result is, so a failed or cancelled answer can still
  // carry a name or an id.
  if (auto name = PresentText(*json, "UserName")) info.userName = *name;
  if (auto id = PresentText(*json, "UserId")) info.userID = *id;
  if (auto photo = PresentText(*json, "UserPhoto")) info.userPortraitUrl = *photo;
  // The names are matched with their case: "Google" is known, but "google" leaves the platform
  // Unknown.
  if (auto platform = PresentText(*json, "LoginPlatform")) {
    if (*platform == "Facebook") info.platformType = LoginPlatformType::Facebook;
    if (*platform == "Google") info.platformType = LoginPlatformType::Google;
  }
  if (auto email = PresentText(*json, "Email")) info.email = *email;
  return info;
}

/// The "fireKey" and "fireData" of a pushed change; none unless both are there.
std::optional<std::pair<std::string, Game::JsonValue>> ReadPush(const std::string& data) {
  auto json = Game::JsonValue::Parse(data);
  if (!json || !json->IsObject()) {
    // An empty push is dropped quietly; only text that is there and does not read is logged.
    if (!data.empty()) engine::LogError("SDK_Android: pushed change is not a JSON object: {}", data);
    return std::nullopt;
  }
  const Game::JsonValue* key = json->Find("fireKey");
  const Game::JsonValue* value = json->Find("fireData");
  // Only presence is tested. An empty key passes and is looked up by the caller like any other.
  if (!key || !value) return std::nullopt;
  // The value is copied because the parsed document that owns it ends with this function.
  return std::make_pair(Answers::ValueText(*key), *value);
}

}  // namespace

void SDK_Android::BindMessages(engine::MessageHandlers& handlers) {
  // The deep link handler is a member of SDKManager, so it is bound with a pointer of that same
  // type.
  SDKManager* base = this;
  handlers("OnPayConfigCallBack", this, &SDK_Android::OnPayConfigCallBack)(
      "OnGetUserInfo", this, &SDK_Android::OnGetUserInfo)("OnGetStoreData", this, &SDK_Android::OnGetStoreData)(
      "OnRecieveDocInfoChanged", this, &SDK_Android::OnRecieveDocInfoChanged)("OnRecieveTargetKeyChanged", this,
                                                                              &SDK_Android::OnRecieveTargetKeyChanged)(
      "DeferredDeepLinkCallBack", base, &SDKManager::DeferredDeepLinkCallBack);
  // The base class puts its own names into the same handlers object; without this call those
  // messages would have no handler here.
  SDKManager::BindMessages(handlers);
}

// Only the exact text "1" is a success; an empty answer counts as a failure.
void SDK_Android::OnCreateVideoResult(const std::string& msg) { CreateVideoResultCallback(msg == "1"); }

void SDK_Android::OnCreateVideoProgress(const std::string& progressMsg) {
  // Text that is not a number is skipped, so the callback never gets a made-up progress.
  if (const std::optional<float> progress = Answers::ParseFloat(progressMsg)) CreateVideoProgressCallback(*progress);
}

void SDK_Android::OnSharePictureResult(const std::string& msg) {
  // The Android side's own codes: "0" is a failure and any unknown text a success.
  ShareResult result = ShareResult::Success;
  if (msg == "0") result = ShareResult::Failed;
  if (msg == "2") result = ShareResult::Cancel;
  mSharePictureCallback(result);
}

void SDK_Android::OnShareVideoResult(const std::string& msg) {
  // The default is the reverse of the picture answer: only "1" is a success and "2" a cancel, so
  // "0" or empty text stays Failed.
  ShareResult result = ShareResult::Failed;
  if (msg == "1") result = ShareResult::Success;
  if (msg == "2") result = ShareResult::Cancel;
  mShareVideoCallback(result);
}

void SDK_Android::OnSaveToPhotoAlbumResultMessage(const std::string& resultStr) {
  const std::optional<int> code = Answers::ParseInt(resultStr);
  // The number is taken as the enum value itself, so the codes sent by the Android side have to
  // match SavePhotoResult. Text that is no whole number still produces an answer, Failed_Unknow.
  OnSaveToPhotoAlbumResult(code ? static_cast<SavePhotoResult>(*code) : SavePhotoResult::Failed_Unknow);
}

void SDK_Android::OnSaveVideoToAlbumResultMessage(const std::string& resultStr) {
  // Where the photo path reports a failure for unreadable text, this one makes no call at all.
  if (auto result = Answers::VideoAlbumResult(resultStr)) OnSaveVideoToAlbumResult(*result);
}

void SDK_Android::OnImagePickerMessage(const std::string&) {
  OnImagePickerResult(ImagePickItemInfo{ImagePickResultType::Success, "", "", ImagePickFileType::Unknow});
}

void SDK_Android::OnADRevenueMsg(const std::string& msg) {
  auto json = Game::JsonValue::Parse(msg);
  if (!json || !json->IsObject()) {
    // Only a failed parse has a message of its own. Valid JSON of another kind, such as a list,
    // has none, so a fixed text is logged for it.
    engine::LogError("SDK_Android: OnADRevenueMsg(): Parse Error: errMsg = {}",
                     json ? "the message is not a JSON object" : json.message());
    return;
  }
  ADRevenueInfo info;
  // An absent key reads as empty text, so format, currency and network name may go out empty; the
  // two numbers are checked below.
  auto text = [&](std::string_view key) {
    const Game::JsonValue* member = json->Find(key);
    return member ? Answers::ValueText(*member) : std::string();
  };
  info.adFormat = text("adunit_format");
  info.currency = text("currency");
  const std::optional<double> revenue = Answers::ParseDouble(text("publisher_revenue"));
  const std::optional<int> adType = Answers::ParseInt(text("adType"));
  // Both numbers are required: the event is dropped as a whole rather than sent with a zero that
  // would count as real revenue. If both are bad, the log names the revenue only.
  if (!revenue || !adType) {
    engine::LogError("SDK_Android: OnADRevenueMsg(): Parse Error: errMsg = {}",
                     !revenue ? "publisher_revenue is not a number" : "adType is not a whole number");
    return;
  }
  info.revenue = *revenue;
  info.adType = *adType;
  info.netWorkName = text("netWorkName");
  if (onADRevenue.HasHandlers()) onADRevenue(info);
}

void SDK_Android::OnIapPrice(const std::string& result) {
  // Parsing is skipped when nobody listens. A list that yields no prices is not announced either,
  // so a listener must not count on an answer to each request.
  if (!onRequestPurchaseProductsResult.HasHandlers() || result.empty()) return;
  const PriceMap prices = AndroidAnswers::ParsePrices(result);
  if (!prices.empty()) onRequestPurchaseProductsResult(prices);
}

void SDK_Android::OnPayConfigCallBack(const std::string& str) {
  if (auto products = Answers::ParsePayConfig(str)) mOnPayConfigAction(*products);
}

void SDK_Android::PaySuc(const std::string& pInfo) {
  if (!PayCallBack.HasHandlers()) return;
  // The product id decides the outcome. Text that does not parse, a missing "productId" and an
  // empty one all leave it empty, and PayCallBack still runs, with success false and the raw text
  // in pInfo. For example, a "productId" of "gold_1" gives data "gold_1" and success true.
  std::string productId;
  if (auto json = Game::JsonValue::Parse(pInfo); !json) {
    engine::LogError("OnPaySuc: {}, {}", json.message(), pInfo);
  } else if (const Game::JsonValue* id = json->Find("productId")) {
    productId = Answers::ValueText(*id);
  }
  PayResultInfo info;
  info.data = productId;
  info.success = !productId.empty();
  info.type = PayResultType::NormalPay;
  info.pInfo = pInfo;
  PayCallBack(info);
}

void SDK_Android::PayFailed(const std::string& pInfo) {
  PayResultInfo info;
  // No product id is read here, so data carries the whole raw text, the same as pInfo.
  info.data = pInfo;
  info.pInfo = pInfo;
  info.success = false;
  info.type = PayResultType::Unknown;
  PayCallBack(info);
}

void SDK_Android::PayCanceled() { OnPayCanceled(); }

void SDK_Android::OnLoginResultMessage(const std::string& resultStr) { onLoginResult(ReadLogin(resultStr, false)); }

void SDK_Android::OnGetUserInfo(const std::string& resultStr) {
  // The action is moved out and the member cleared before the call, so it answers once, and a new
  // request made from inside the action is not wiped afterwards.
  Callback<const LoginPlatformResultInfo&> action = std::move(mCurGetUserInfoAction);
  mCurGetUserInfoAction = nullptr;
  action(ReadLogin(resultStr, true));
}

void SDK_Android::OnUpdateOrAddData(const std::string& state) {
  // An empty state leaves the queue as it is, so it does not use up the turn of a waiting write.
  if (state.empty()) return;
  UpdateAccountResultInfo info;
  // Only the exact text "true" is a success; "True" or "1" gives Failed.
  info.Result = state == "true" ? AccountResultType::Success : AccountResultType::Failed;
  Callback<const UpdateAccountResultInfo&> action;
  if (!mUpdateResultQueue.empty()) {
    // Java answers the writes in the order they were sent, and its answer names none of them.
    action = std::move(mUpdateResultQueue.front().action);
    info.customData = std::move(mUpdateResultQueue.front().customData);
    // The entry leaves the queue before its action runs. A write sent from inside the action then
    // queues behind the others, and the next answer still meets the right entry.
    mUpdateResultQueue.pop_front();
  }
  action(info);
  // Runs after the write's own action and gets the same info, including the customData that was
  // queued with the write.
  onUpdateOrAddDataGlobalCallback(info);
}

void SDK_Android::OnGetStoreData(const std::string& result) {
  if (result.empty()) return;
  auto json = Game::JsonValue::Parse(result);
  if (!json || !json->IsObject()) {
    engine::LogError("SDK_Android: OnGetStoreData(): not a JSON object: {}", result);
    return;
  }
  const Game::JsonValue* key = json->Find("fireKey");
  if (!key) return;  // An empty key is a key: the read of the whole document.
  const auto pending = mGetStoreDataActionDict.find(Answers::ValueText(*key));
  if (pending == mGetStoreDataActionDict.end()) return;
  GetAccountResultInfo info;
  // Any flag but "Success", or none, is reported as Unknown; Data is filled in either case if
  // "fireData" is there.
  info.Result = AccountResultType::Unknown;
  const Game::JsonValue* flag = json->Find("fireFlag");
  if (flag && Answers::ValueText(*flag) == "Success") info.Result = AccountResultType::Success;
  if (const Game::JsonValue* data = json->Find("fireData")) info.Data = *data;
  // All reads waiting for this key are answered by one message. The list is moved out and the
  // entry erased first, so an action that reads the same key again starts a fresh entry, and no
  // iterator into the map is used once the actions run.
  const std::vector<Callback<const GetAccountResultInfo&>> actions = std::move(pending->second);
  mGetStoreDataActionDict.erase(pending);
  for (const auto& action : actions) action(info);
}

void SDK_Android::OnRecieveDocInfoChanged(const std::string& data) {
  auto push = ReadPush(data);
  if (!push) return;
  const auto found = mDocPushInfoActionDict.find(push->first);
  if (found == mDocPushInfoActionDict.end()) return;
  // The listeners are called from a copy, since one of them may add or remove listeners and so
  // change the list in the map. The entry stays, so they also hear the next change.
  const auto listeners = found->second;
  for (const auto& listener : listeners) listener(AccountDocPushInfo{push->second});
}

void SDK_Android::OnRecieveTargetKeyChanged(const std::string& data) {
  engine::LogError("OnRecieveTargetKeyChanged: {}", data);
  auto push = ReadPush(data);
  if (!push) return;
  const auto found = mTargetKeyListenerActionDict.find(push->first);
  if (found == mTargetKeyListenerActionDict.end()) return;
  // Copied for the same reason as in OnRecieveDocInfoChanged. Both messages have the same shape,
  // but each looks its key up in a map of its own.
  const auto listeners = found->second;
  for (const auto& listener : listeners) listener(AccountTargetKeyPushInfo{push->second});
}

void SDK_Android::onVideoComplete(const std::string& args) {
  // The shared handling of the base class runs first; only the log line is added here.
  SDKManager::onVideoComplete(args);
  engine::LogInfo("reward video play complete{}", args);
}

void SDK_Android::onVideoFailed(const std::string& args) {
  SDKManager::onVideoFailed(args);
  engine::LogInfo("reward video play failed");
}

}  // namespace SDK
