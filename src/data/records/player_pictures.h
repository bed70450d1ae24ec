#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/running_proxy.h"
#include "data/records/player_save_data.h"

namespace Tessary::FD {

/// What the services below the player save ask of it: the player's pictures, and the props it kept before the prop
/// record existed. The player save answers it, and the data manager puts it in place with the proxies; before that
/// every question answers none. A record answered is good only within the frame.
class PlayerPictures {
 public:
  virtual ~PlayerPictures() = default;

  /// The picture's record; null for none or an empty name.
  virtual MyPictureInfo* GetMyPic(std::string_view picNameID) = 0;
  virtual std::vector<MyPictureInfo> GetAllMyPic(bool includeStoryPic) const = 0;
  /// The finished pictures, the storybook's not counted.
  virtual int GetAllFinishPicCount() const = 0;
  virtual int GetPictureEnterCount(std::string_view picName) const = 0;
  /// The pictures entered and finished last, newest first.
  virtual const std::vector<std::string>& GetRecentEnterPics() const = 0;
  virtual const std::vector<std::string>& GetRecentFinishPics() const = 0;
  /// The props the player save kept before the prop record existed.
  virtual const PlayerExtraInfo& GetPlayerExtraInfo() const = 0;

  /// The running player save's record of the picture; null for none.
  static MyPictureInfo* Find(std::string_view picNameID) {
    PlayerPictures* pictures = RunningProxy<PlayerPictures>::Get();
    return pictures ? pictures->GetMyPic(picNameID) : nullptr;
  }
  static bool IsFinished(std::string_view picNameID) {
    const MyPictureInfo* record = Find(picNameID);
    return record && record->isFinished;
  }
  static int FinishedCount() {
    const PlayerPictures* pictures = RunningProxy<PlayerPictures>::Get();
    return pictures ? pictures->GetAllFinishPicCount() : 0;
  }
  static int EnterCount(std::string_view picName) {
    const PlayerPictures* pictures = RunningProxy<PlayerPictures>::Get();
    return pictures ? pictures->GetPictureEnterCount(picName) : 0;
  }
  static std::vector<std::string> RecentlyEntered() {
    const PlayerPictures* pictures = RunningProxy<PlayerPictures>::Get();
    return pictures ? pictures->GetRecentEnterPics() : std::vector<std::string>();
  }
  static std::vector<std::string> RecentlyFinished() {
    const PlayerPictures* pictures = RunningProxy<PlayerPictures>::Get();
    return pictures ? pictures->GetRecentFinishPics() : std::vector<std::string>();
  }
};

}  // namespace Tessary::FD
