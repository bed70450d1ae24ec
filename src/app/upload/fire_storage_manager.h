#pragma once

#include <string>
#include <string_view>

#include "framework/singleton/engine_singleton.h"

namespace Tessary {

struct DataInitFinishArgs;

/// Uploads what describes a picture that came out black (the rendered picture, its raw data and a description) to
/// the cloud file storage through the SDK. Everything waits behind the upload switch, which is off.
class FireStorageManager final : public Game::EngineSingleton<FireStorageManager> {
 public:
  static constexpr std::string_view kBlackPictureServerRoot = "blackpictures";

  bool GetBlackPicUploadFlag() const { return mSwitch; }
  /// For tests: nothing in the app turns uploads on.
  void SetUploadSwitchForTest(bool on) { mSwitch = on; }

  void UploadBlackPicture(const std::string& localPath, const std::string& picName);
  void UploadBlackBytesFile(const std::string& localPath, const std::string& picName);
  void UploadEventJsonData(const std::string& localPath, const std::string& picName);

  /// The server paths of the three uploads: root, app version, date by the app clock ("year_month_day" without
  /// leading zeros) and picture name.
  static constexpr std::string_view kBlackPicturePathFormat = "{0}/{1}/{2}/user/{3}_temp.png";
  static constexpr std::string_view kBlackBytesPathFormat = "{0}/{1}/{2}/user/{3}_temp.bytes";
  static constexpr std::string_view kEventJsonPathFormat = "{0}/{1}/{2}/user/{3}_temp.json";

  static std::string ServerPath(std::string_view format, const std::string& picName);

 private:
  friend class Game::EngineSingleton<FireStorageManager>;
  void OnInit() override;
  void OnDestroy() override;
  void Upload(const std::string& localPath, const std::string& picName, std::string_view format);
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);

  bool mSwitch = false;
};

}  // namespace Tessary
