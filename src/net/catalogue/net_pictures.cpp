/*
 * Walks the running content stores in a fixed order and returns the first match, so a name held by
 * two stores always resolves to the earlier one. A store that is not running is skipped, not
 * treated as an error.
 */
#include "net/catalogue/net_pictures.h"

#include "data/proxies/running_proxy.h"
#include "data/records/base_picture.h"
#include "data/records/picture_group.h"
#include "net/backup/net_backup_picture_data_proxy.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/daily/net_daily_data_proxy.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "net/themes/net_feature_data_proxy.h"

namespace Tessary::NetPictures {

// The order decides duplicates: a name in both the daily and the featured store gives the daily
// picture. Moving a block changes which record callers receive.
std::shared_ptr<IPicData> Find(std::string_view name, bool includeBackup) {
  if (auto* gallery = FD::RunningProxy<FD::NetPictureDataProxy>::Get()) {
    if (auto picture = gallery->GetNetPictureData(name)) return picture;
  }
  if (auto* daily = FD::RunningProxy<FD::NetDailyDataProxy>::Get()) {
    if (auto picture = daily->GetPicture(name)) return picture;
  }
  if (auto* deepLinks = FD::RunningProxy<FD::FacebookEventDataProxy>::Get()) {
    // The deep-link store keeps its pictures by value; callers get a copy of the record.
    if (const FacebookPicture* picture = deepLinks->GetFacebookPicture(name)) {
      return std::make_shared<FacebookPicture>(*picture);
    }
  }
  if (auto* features = FD::RunningProxy<FD::NetFeatureDataProxy>::Get()) {
    if (auto picture = features->GetPicture(name)) return picture;
  }
  // Without `includeBackup` the backup store is not even asked, and a name found nowhere else
  // gives null.
  auto* backup = includeBackup ? FD::RunningProxy<FD::NetBackupPictureDataProxy>::Get() : nullptr;
  return backup ? backup->GetPictureData(name) : nullptr;
}

// Only the gallery and the backup store are asked for jigsaw sets, and the backup always takes
// part.
std::shared_ptr<JigsawPictureGroup> FindJigsawGroup(std::string_view jigsawId) {
  if (auto* gallery = FD::RunningProxy<FD::NetPictureDataProxy>::Get()) {
    if (auto group = gallery->GetJigsawGroupByJigsawId(jigsawId)) return group;
  }
  auto* backup = FD::RunningProxy<FD::NetBackupPictureDataProxy>::Get();
  return backup ? backup->GetJigsawGroupByJigsawId(jigsawId) : nullptr;
}

}  // namespace Tessary::NetPictures
