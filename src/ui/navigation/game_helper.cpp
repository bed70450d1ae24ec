/*
 * Carries out app-level actions by handing them to the SDK manager, the share manager, the file
 * tools or the easter-egg data. Sharing a picture or video first goes through
 * TryToApplyStorageAccess, and a refusal reaches the caller as false. A missing share manager also
 * answers false, while a missing SDK manager means that the rating page, mail or link is just not
 * opened. The support mail takes its text from ContactUsBody.
 */
#include "ui/navigation/game_helper.h"

#include <fmt/format.h>

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "common/global/global_data.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/records/login_types.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "facades/player/data_helper.h"
#include "framework/device/custom_system_info.h"
#include "framework/json/json_helper.h"
#include "painting/export/share_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/widgets/feedback/message_box.h"

namespace Tessary {

namespace {

constexpr std::string_view kEmailSubject = "Player Feedback";

engine::Ref<SDK::SDKManager> Sdk() { return SDK::SDKManager::Instance(); }

bool IsPhone() { return engine::Device::Platform() != engine::RuntimePlatform::Other; }

}  // namespace

void GameHelper::GotoComment() {
  if (engine::Ref<SDK::SDKManager> sdk = Sdk()) sdk->TurnToRate();
  engine::LogInfo("go to comment!");
}

std::string GameHelper::ContactUsBody() {
  std::string userId, sdkUserId, version, package, sdkVersion, model, platform, os, region, other;
  // The fields start empty and are filled only on a phone, so the block below has the same lines
  // everywhere.
  if (IsPhone()) {
    engine::Ref<SDK::SDKManager> sdk = Sdk();
    sdkUserId = sdk ? sdk->GetSDKUserID() : std::string();
    const std::shared_ptr<PlayerLoginData> login =
        DataHelper::IsPlayerLogined() ? DataHelper::GetPlayerLoginData() : nullptr;
    // Without a login, or with an empty id in it, the SDK's id is used, and the UserId and
    // SdkUserID lines then match.
    userId = login && !login->userId.empty() ? login->userId : sdkUserId;
    version = sdk ? sdk->GetAppVersion() : std::string();
    package = kPackageName;
    sdkVersion = sdk ? sdk->GetSDKVersion() : std::string();
    model = engine::Device::DeviceModel();
    // Inside this branch whatever is not Android is labelled IOS, so a further platform value
    // would need its own case here.
    platform = engine::Device::Platform() == engine::RuntimePlatform::Android ? "Android" : "IOS";
    os = sdk ? sdk->GetOSVersion() : std::string();
    region = fmt::format("{}, {}", engine::Device::LanguageName(engine::Device::Language()), GlobalData::CountryCode);
    other = Game::JsonHelper::ToJson(Game::CustomSystemInfo::CustomGPUInfo());
  }
  // Nine line breaks leave the player room to write above the block.
  std::string body(9, '\n');
  body += "***Please don't delete the information below.***\n";
  body += std::string(27, '#') + "\n";
  // Values are matched to labels by position alone, so a new line needs its argument at the same
  // place. ADVersion shows the SDK version.
  body += fmt::format("UserId:{}\nSdkUserID:{}\nVersion:{}\nPackageName:{}\nADVersion:{}\n", userId, sdkUserId, version,
                      package, sdkVersion);
  body += fmt::format("Device Model:{}\nPlatform:{}\nOSVersion:{}\nRegion:{}\nOther:{}\n", model, platform, os, region,
                      other);
  body += std::string(27, '#') + "\n" + std::string(28, '#') + "\n";
  body += "***Please don't delete the information above.***";
  return body;
}

void GameHelper::GotoEmail_ContactUs() {
  if (engine::Ref<SDK::SDKManager> sdk = Sdk()) {
    sdk->SendEMail(engine::Settings::Text(kSupportEmailSetting), std::string(kEmailSubject), ContactUsBody());
  }
}

bool GameHelper::IsVideoExist(const std::string& picName) {
  auto share = ShareManager::Instance();
  return share && share->IsVideoExist(picName);
}

void GameHelper::CreateVideo(const std::string& picName, std::function<void(float)> onProgress, Finish onFinish) {
  // onFinish is moved only when the manager exists, so the other branch can still call it.
  if (auto share = ShareManager::Instance()) {
    share->CreateVideo(picName, std::move(onProgress), std::move(onFinish));
  } else if (onFinish) {
    onFinish(false);
  }
}

void GameHelper::ShareVideoToSocial(const std::string& picName, Finish onFinish) {
  // The answer may come from a message box after this function has returned, so the name and
  // callback are captured by value; a reference to picName could be dangling by then.
  TryToApplyStorageAccess([picName, onFinish](bool granted) {
    if (!granted) {
      if (onFinish) onFinish(false);
      return;
    }
    // Looked up only once access is settled, since the manager's state when the player answers is
    // what counts.
    if (auto share = ShareManager::Instance()) {
      share->ShareVideoToSocial(picName, onFinish);
    } else if (onFinish) {
      onFinish(false);
    }
  });
}

void GameHelper::SharePicToSocial(const std::string& picName, Finish onFinish) {
  // Takes the same path as ShareVideoToSocial: a refusal or a missing manager gives false, and
  // otherwise the share manager gets the callback.
  TryToApplyStorageAccess([picName, onFinish](bool granted) {
    if (!granted) {
      if (onFinish) onFinish(false);
      return;
    }
    if (auto share = ShareManager::Instance()) {
      share->SharePicToSocial(picName, onFinish);
    } else if (onFinish) {
      onFinish(false);
    }
  });
}

void GameHelper::RenderAndShareJigsawPicToSocial(std::any jigsawPicData, bool withWatermark, Finish onFinish) {
  // The layout data is moved into the callback, which saves copying what it holds and keeps it
  // alive until the answer comes.
  TryToApplyStorageAccess([jigsawPicData = std::move(jigsawPicData), withWatermark, onFinish](bool granted) {
    if (!granted) {
      if (onFinish) onFinish(false);
      return;
    }
    if (auto share = ShareManager::Instance()) {
      share->RenderAndShareJigsawPicToSocial(jigsawPicData, withWatermark, onFinish);
    } else if (onFinish) {
      onFinish(false);
    }
  });
}

void GameHelper::TryToApplyStorageAccess(Finish onResult) {
  // Without an SDK manager the permission can't be checked and the answer is true. When nothing
  // has to be asked, onResult runs before this function returns, so callers must be ready for both
  // an immediate and a later answer.
  engine::Ref<SDK::SDKManager> sdk = Sdk();
  const bool mustAsk =
      engine::Device::Platform() == engine::RuntimePlatform::Android && sdk && !sdk->CheckStoragePermission();
  if (!mustAsk) {
    if (onResult) onResult(true);
    return;
  }
  // The first callback answers true and the second false. Each holds its own copy of onResult, so
  // neither depends on this call still running.
  UI::MessageBox::Show(
      DataHelper::GetLocalizationText("Storage access is needed to download your picture!"),
      [onResult] {
        if (onResult) onResult(true);
      },
      [onResult] {
        if (onResult) onResult(false);
      },
      true, false);
}

void GameHelper::ClearTempCacheFile() {
  FileUtil::DeleteFolderContentRecursive(PathDefine::TempDataFolderPath());
  // The recorded frames are cleared only here; ClearVideoCacheFile empties just the video cache
  // folder.
  FileUtil::DeleteFolderContentRecursive(PathDefine::GetVideoRecordFrameCacheFolderPath());
  FileUtil::DeleteFolderContentRecursive(PathDefine::VideoCacheFolderPath());
}

void GameHelper::ClearVideoCacheFile() { FileUtil::DeleteFolderContentRecursive(PathDefine::VideoCacheFolderPath()); }

void GameHelper::OpenFaceBook(const std::string& link) {
  if (engine::Ref<SDK::SDKManager> sdk = Sdk()) sdk->TurnToFaceBook(link);
}

void GameHelper::OpenBannerOutLink(const std::string& link) {
  // The check sits here because OpenFaceBook passes on whatever link it gets.
  if (!link.empty()) OpenFaceBook(link);
}

void GameHelper::OpenFaceBookMyAppPage() { OpenFaceBook(engine::Settings::Text(kSocialPageSetting)); }

void GameHelper::LoadEasterEggGame(int sceneNumber, bool useRecordedData, Finish onFinish) {
  // The callback is moved into the loader, so nothing here reports the result a second time.
  EasterEggMemoryData::Instance()->LoadGame(sceneNumber, useRecordedData, std::move(onFinish));
}

std::string GameHelper::GetEasterEggRenderTexturePath(int sceneNumber) {
  return PathDefine::PlayerEasterEggRenderTex(sceneNumber);
}

}  // namespace Tessary
