#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/picture_types.h"
#include "framework/json/json_record.h"

namespace Tessary {

/// Coin, hint and bucket counts kept in the player save, from which a new props record takes its first counts.
struct PlayerExtraInfo {
  int coinCount = 0;
  int hintCount = 0;
  int bucketCount = 0;
  /// The new player's hints and buckets were given: kept with the counts, so that a start that lost the
  /// preferences does not give them again.
  bool hasNewUserAward = false;
  VEYRIN_JSON_FIELDS(PlayerExtraInfo, coinCount, hintCount, bucketCount, hasNewUserAward)
};

/// The theme chosen for a finished picture.
class PicThemeInfo {
 public:
  std::string themeId;
  std::string themeText;
  VEYRIN_JSON_FIELDS(PicThemeInfo, themeId, themeText)
};

/// The player's record of one started or finished picture.
struct MyPictureInfo {
  std::string picNameID;
  std::string picClassName;
  float paintProgress = 0;
  bool isFinished = false;
  float totalPaintTime = 0;
  int totalUsedHintCount = 0;
  int specialEventType = 0;
  bool isRemoveWatermark = false;
  /// Decimal seconds since 1970-01-01 UTC of the picture's last save.
  std::string timestamp;
  bool isSavedThemeInfo = false;
  std::optional<PicThemeInfo> themeInfo;
  VEYRIN_JSON_FIELDS(MyPictureInfo, picNameID, picClassName, paintProgress, isFinished, totalPaintTime,
                     totalUsedHintCount, specialEventType, isRemoveWatermark, timestamp, isSavedThemeInfo, themeInfo)
};

struct MyDeletedPictureInfo {
  std::string picNameID;
  std::string deleteTimestamp;
  VEYRIN_JSON_FIELDS(MyDeletedPictureInfo, picNameID, deleteTimestamp)
};

struct MyEventInfo {
  std::string eventId;
  std::vector<std::string> picNameIDs;
  std::string timestamp;
  VEYRIN_JSON_FIELDS(MyEventInfo, eventId, picNameIDs, timestamp)
};

struct MyStoryItemInfo {
  std::string storyID;
  std::string picNameID;
  std::vector<std::string> collections;
  VEYRIN_JSON_FIELDS(MyStoryItemInfo, storyID, picNameID, collections)
};

struct MyStoryInfo {
  std::string storyName;
  std::vector<MyStoryItemInfo> storyItems;
  VEYRIN_JSON_FIELDS(MyStoryInfo, storyName, storyItems)
};

/// The collection items gained per story and story item.
struct MyStorySaveData {
  std::vector<MyStoryInfo> myStorys;

  /// Adds the non-empty ids not yet in the item, creating the story and the item when missing; nothing for an empty
  /// story name or id or no ids.
  void AddCollections(std::string_view storyName, std::string_view storyID, std::string_view picNameID,
                      const std::vector<std::string>& collections);

  VEYRIN_JSON_FIELDS(MyStorySaveData, myStorys)
};

struct MyPicTrialInfo {
  std::string picNameID;
  int remainTrialCount = 0;
  int watchTrialADCount = 0;
  VEYRIN_JSON_FIELDS(MyPicTrialInfo, picNameID, remainTrialCount, watchTrialADCount)
};

/// Trial paintings left and trial videos watched, per picture.
struct MyPicTrialData {
  std::vector<MyPicTrialInfo> picTrialInfos;

  /// -1 for an empty name or a picture without an entry.
  int GetPicTrialCount(std::string_view picNameID) const;
  int GetPicWatchTrialADCount(std::string_view picNameID) const;
  void SetPicTrialCount(std::string_view picNameID, bool isWatchAD, int newCount, int& oldCount);

  VEYRIN_JSON_FIELDS(MyPicTrialData, picTrialInfos)

 private:
  MyPicTrialInfo* Find(std::string_view picNameID);
};

struct PictureEnterInfo {
  PictureEnterInfo() = default;
  explicit PictureEnterInfo(std::string name) : picName(std::move(name)), count(1) {}

  std::string picName;
  int count = 0;
  VEYRIN_JSON_FIELDS(PictureEnterInfo, picName, count)
};

/// `SpecialEventTypeDefine`: the special-event kind a picture record carries.
struct SpecialEventTypeDefine {
  static constexpr int None = 0;
  static constexpr int Storybook = 2;
  static int FromPicDataType(PicDataType picType) { return picType == PicDataType::Storybook ? Storybook : None; }
};

/// The main record of the player's progress, stored as plain JSON in "PlayerSave/user.player" with its keys in this
/// order. Every operation with an empty name does nothing and answers false, 0 or nothing.
class PlayerSaveData {
 public:
  static constexpr size_t kMostRecentEnterPics = 20;
  static constexpr size_t kMostRecentFinishedPics = 10;

  /// Rebuilds the lookup tables from the lists; the owner calls it after every load and recreation.
  void Preprocess();
  void PreprocessDefaultEventInfo() {}
  /// Unfinished pictures first, then finished ones; newer timestamps first within each group.
  void SortPictures();
  bool IsValid() const { return !myPictures.empty(); }

  void AddPic(const MyPictureInfo& myPic);
  void RemovePic(std::string_view picNameID);
  /// The picture's record, or null; good only until the list next changes (an add, a removal, a sort or a load).
  MyPictureInfo* GetPic(std::string_view picNameID);

  void AddLikePic(std::string_view picNameID);
  void UnAddLikePic(std::string_view picNameID);
  bool IsMyLikePicContains(std::string_view picNameID) const;
  bool AddWatchUnlockVideoPic(std::string_view picNameID);
  bool IsMyWatchUnlockVideoPicContains(std::string_view picNameID) const;
  bool AddCoinUnlockVideoPic(std::string_view picNameID);
  bool IsMyCoinUnlockVideoPicContains(std::string_view picNameID) const;
  bool AddHaveShowFeature(std::string_view featureId);
  bool IsHaveShowFeatureContains(std::string_view featureId) const;

  void RecordPictureEnterCount(std::string_view picName);
  void RecordRecentFinishedPic(std::string_view picName);
  int GetPictureEnterCount(std::string_view picName) const;
  int GetAllEnterPicCount() const { return static_cast<int>(picEnterInfoList.size()); }

  /// The theme of a known picture whose theme was saved; none otherwise.
  std::optional<PicThemeInfo> GetPicThemeInfo(std::string_view picName);
  /// Stores the theme and raises the theme-changed event; false for an unknown picture.
  bool SavePicThemeInfo(std::string_view picName, std::string_view themeId, std::string_view themeText);

  std::string appVersion;
  int dataVersion = 0;
  PlayerExtraInfo extraInfo;
  std::vector<MyPictureInfo> myPictures;
  std::vector<std::string> myLikePictures;
  std::vector<std::string> myWatchUnlockVideoPictures;
  std::vector<std::string> myCoinUnlockVideoPictures;
  std::vector<std::string> myDislikePictures;
  std::vector<MyDeletedPictureInfo> myDeletedPics;
  std::vector<MyEventInfo> collectedEvents;
  std::optional<MyEventInfo> defaultEventInfo;
  MyStorySaveData storySaveData;
  std::vector<std::string> haveShowStoryBooks;
  MyPicTrialData picTrialData;
  std::vector<PictureEnterInfo> picEnterInfoList;
  std::vector<std::string> JigsawRemoveWaterMark;
  std::vector<std::string> haveShowFeatures;
  std::vector<std::string> recentEnterPics;
  std::vector<std::string> recentFinishedPics;
  /// The preferences had reached the disk when this save was written: a start that then finds them empty has lost
  /// them.
  bool hasSavedPreferences = false;

  VEYRIN_JSON_FIELDS(PlayerSaveData, appVersion, dataVersion, extraInfo, myPictures, myLikePictures,
                     myWatchUnlockVideoPictures, myCoinUnlockVideoPictures, myDislikePictures, myDeletedPics,
                     collectedEvents, defaultEventInfo, storySaveData, haveShowStoryBooks, picTrialData,
                     picEnterInfoList, JigsawRemoveWaterMark, haveShowFeatures, recentEnterPics, recentFinishedPics,
                     hasSavedPreferences)

 private:
  using NameSet = std::set<std::string, std::less<>>;
  /// Indexes into `myPictures`, rebuilt whenever the list changes shape.
  void RebuildPicIndex();
  static bool AddToListAndSet(std::vector<std::string>& list, NameSet& set, std::string_view name);

  std::map<std::string, size_t, std::less<>> MyPicDic;
  NameSet MyLikePicSet;
  NameSet MyWatchUnlockVideoPicSet;
  NameSet MyCoinUnlockVideoPicSet;
  NameSet HaveShowFeaturesSet;
};

}  // namespace Tessary
