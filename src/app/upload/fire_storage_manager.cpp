/*
 * Builds dated server paths and passes local files to the SDK for upload. The three public uploads
 * differ only in their path format and meet in one private method, which checks the switch and the
 * file before it asks for the SDK.
 */
#include "app/upload/fire_storage_manager.h"

#include <filesystem>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/time/time_center.h"
#include "framework/text/text_format.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

void FireStorageManager::OnInit() {
  GameResponse::Common::onDataInitFinish.Add(this, &FireStorageManager::OnDataInitFinish);
}

void FireStorageManager::OnDestroy() {
  EngineSingleton::OnDestroy();
  GameResponse::Common::onDataInitFinish.Remove(this, &FireStorageManager::OnDataInitFinish);
}

void FireStorageManager::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {}

std::string FireStorageManager::ServerPath(std::string_view format, const std::string& picName) {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // Without the SDK the version is empty, which leaves an empty segment between the root and the
  // date.
  const std::string version = sdk ? sdk->GetAppVersion() : std::string();
  const YTime::DateTime today = Game::TimeCenter::Instance()->TimeValue();
  // The numbers are not padded: month 3 and day 5 end the date in "_3_5".
  const std::string date = Game::FormatText("{0}_{1}_{2}", today.Year(), today.Month(), today.Day());
  return Game::FormatText(format, std::string(kBlackPictureServerRoot), version, date, picName);
}

void FireStorageManager::Upload(const std::string& localPath, const std::string& picName, std::string_view format) {
  std::error_code error;
  // The error_code overload does not throw, so a path that cannot be examined counts as missing
  // and is skipped without a message.
  if (!mSwitch || localPath.empty() || !std::filesystem::exists(localPath, error)) return;
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance())
    sdk->UploadFile(localPath, ServerPath(format, picName));
}

void FireStorageManager::UploadBlackPicture(const std::string& localPath, const std::string& picName) {
  Upload(localPath, picName, kBlackPicturePathFormat);
}

void FireStorageManager::UploadBlackBytesFile(const std::string& localPath, const std::string& picName) {
  Upload(localPath, picName, kBlackBytesPathFormat);
}

void FireStorageManager::UploadEventJsonData(const std::string& localPath, const std::string& picName) {
  Upload(localPath, picName, kEventJsonPathFormat);
}

}  // namespace Tessary
