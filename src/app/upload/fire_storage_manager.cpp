#include "app/upload/fire_storage_manager.h"

#include <filesystem>

#include <fmt/format.h>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/time/time_center.h"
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

std::string FireStorageManager::ServerPath(const std::string& picName, std::string_view suffix) {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  const std::string version = sdk ? sdk->GetAppVersion() : std::string();
  const YTime::DateTime today = Game::TimeCenter::Instance()->TimeValue();
  return fmt::format("{}/{}/{}_{}_{}/user/{}_temp.{}", kBlackPictureServerRoot, version, today.Year(), today.Month(),
                     today.Day(), picName, suffix);
}

void FireStorageManager::Upload(const std::string& localPath, const std::string& picName, std::string_view suffix) {
  std::error_code error;
  if (!mSwitch || localPath.empty() || !std::filesystem::exists(localPath, error)) return;
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance())
    sdk->UploadFile(localPath, ServerPath(picName, suffix));
}

void FireStorageManager::UploadBlackPicture(const std::string& localPath, const std::string& picName) {
  Upload(localPath, picName, "png");
}

void FireStorageManager::UploadBlackBytesFile(const std::string& localPath, const std::string& picName) {
  Upload(localPath, picName, "bytes");
}

void FireStorageManager::UploadEventJsonData(const std::string& localPath, const std::string& picName) {
  Upload(localPath, picName, "json");
}

}  // namespace Tessary
