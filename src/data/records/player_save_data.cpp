/*
 * Implements the edits and lookups on the player's progress record and the story and trial records
 * inside it. The vectors hold the data that is serialized, while a name-to-index map and several
 * name sets mirror some of them for quick lookup. Preprocess must run after a load, since the
 * mirrors are not among the JSON fields and membership checks consult only them. From then on,
 * each edit made through these methods updates list and mirror together.
 */
#include "data/records/player_save_data.h"

#include <algorithm>
#include <memory>

#include <charconv>
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"

namespace Tessary {
namespace {

// The whole text must be one decimal number that fits: "1700" gives 1700, but an empty string,
// "17x" or an overflowing value gives 0, which SortPictures places after positive timestamps of
// the same group.
long long TimestampNumber(const std::string& text) {
  long long number = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && at == end ? number : 0;
}

}  // namespace

void MyStorySaveData::AddCollections(std::string_view storyName, std::string_view storyID, std::string_view picNameID,
                                     const std::vector<std::string>& collections) {
  if (storyName.empty() || storyID.empty() || collections.empty()) return;
  auto story = std::find_if(myStorys.begin(), myStorys.end(), [&](const auto& s) { return s.storyName == storyName; });
  if (story == myStorys.end()) {
    myStorys.push_back(MyStoryInfo{std::string(storyName), {}});
    // The push may reallocate the vector and invalidate iterators, so the new story is located
    // again from the end.
    story = std::prev(myStorys.end());
  }
  auto& items = story->storyItems;
  auto item = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.storyID == storyID; });
  if (item == items.end()) {
    // The picture name is stored only when the item is created; a later call with another
    // picNameID leaves the existing one as it was.
    items.push_back(MyStoryItemInfo{std::string(storyID), std::string(picNameID), {}});
    item = std::prev(items.end());
  }
  for (const std::string& id : collections) {
    // The check runs against the growing list, so an id repeated within the same call is also
    // added just once.
    if (id.empty() || std::find(item->collections.begin(), item->collections.end(), id) != item->collections.end()) {
      continue;
    }
    item->collections.push_back(id);
  }
}

MyPicTrialInfo* MyPicTrialData::Find(std::string_view picNameID) {
  auto it = std::find_if(picTrialInfos.begin(), picTrialInfos.end(),
                         [&](const MyPicTrialInfo& info) { return info.picNameID == picNameID; });
  return it == picTrialInfos.end() ? nullptr : &*it;
}

int MyPicTrialData::GetPicTrialCount(std::string_view picNameID) const {
  if (picNameID.empty()) return -1;
  const MyPicTrialInfo* info = const_cast<MyPicTrialData*>(this)->Find(picNameID);
  return info ? info->remainTrialCount : -1;
}

int MyPicTrialData::GetPicWatchTrialADCount(std::string_view picNameID) const {
  if (picNameID.empty()) return 0;
  const MyPicTrialInfo* info = const_cast<MyPicTrialData*>(this)->Find(picNameID);
  return info ? info->watchTrialADCount : 0;
}

void MyPicTrialData::SetPicTrialCount(std::string_view picNameID, bool isWatchAD, int newCount, int& oldCount) {
  oldCount = 0;
  if (picNameID.empty()) return;
  MyPicTrialInfo* info = Find(picNameID);
  // For a new entry oldCount stays 0, although GetPicTrialCount would have answered -1 before the
  // call. Setting 3 on an unknown picture thus reports 0 and stores 3.
  if (info) {
    oldCount = info->remainTrialCount;
    info->remainTrialCount = newCount;
  } else {
    picTrialInfos.push_back(MyPicTrialInfo{std::string(picNameID), newCount, 0});
    info = &picTrialInfos.back();
  }
  if (isWatchAD) ++info->watchTrialADCount;
}

void PlayerSaveData::RebuildPicIndex() {
  MyPicDic.clear();
  // try_emplace keeps the first index for a repeated name: for A, B, A the map holds A at 0 and B
  // at 1.
  for (size_t i = 0; i < myPictures.size(); ++i) MyPicDic.try_emplace(myPictures[i].picNameID, i);
}

void PlayerSaveData::Preprocess() {
  RebuildPicIndex();
  const std::pair<std::vector<std::string>*, NameSet*> sets[] = {
      {&myLikePictures, &MyLikePicSet},
      {&myWatchUnlockVideoPictures, &MyWatchUnlockVideoPicSet},
      {&myCoinUnlockVideoPictures, &MyCoinUnlockVideoPicSet},
      {&haveShowFeatures, &HaveShowFeaturesSet},
  };
  // Each set is cleared before refilling, so names from a previously loaded save do not linger.
  for (const auto& [list, set] : sets) set->clear(), set->insert(list->begin(), list->end());
}

void PlayerSaveData::SortPictures() {
  std::sort(myPictures.begin(), myPictures.end(), [](const MyPictureInfo& a, const MyPictureInfo& b) {
    // Unfinished pictures come first whatever their age: an unfinished one stamped 100 precedes a
    // finished one stamped 900. Records equal in both keys may land in any order, as std::sort is
    // not stable.
    if (a.isFinished != b.isFinished) return !a.isFinished;
    return TimestampNumber(a.timestamp) > TimestampNumber(b.timestamp);
  });
  // Sorting moves records to new positions, so the old indexes would lead GetPic to the wrong
  // pictures.
  RebuildPicIndex();
}

void PlayerSaveData::AddPic(const MyPictureInfo& myPic) {
  if (myPic.picNameID.empty() || MyPicDic.contains(myPic.picNameID)) return;
  myPictures.push_back(myPic);
  // Appending shifts no earlier record, so adding this one index is enough and a full rebuild is
  // not needed.
  MyPicDic.emplace(myPic.picNameID, myPictures.size() - 1);
}

void PlayerSaveData::RemovePic(std::string_view picNameID) {
  if (picNameID.empty()) return;
  std::erase_if(myPictures, [&](const MyPictureInfo& pic) { return pic.picNameID == picNameID; });
  // Erasing shifts the later records down, which makes their stored indexes stale.
  RebuildPicIndex();
}

MyPictureInfo* PlayerSaveData::GetPic(std::string_view picNameID) {
  if (picNameID.empty()) return nullptr;
  auto it = MyPicDic.find(picNameID);
  return it == MyPicDic.end() ? nullptr : &myPictures[it->second];
}

// True means the name was new and went into both containers; an empty or known name changes
// neither. The set decides, so it must already match the list.
bool PlayerSaveData::AddToListAndSet(std::vector<std::string>& list, NameSet& set, std::string_view name) {
  if (name.empty() || set.contains(name)) return false;
  list.emplace_back(name);
  set.emplace(name);
  return true;
}

void PlayerSaveData::AddLikePic(std::string_view picNameID) {
  AddToListAndSet(myLikePictures, MyLikePicSet, picNameID);
}

void PlayerSaveData::UnAddLikePic(std::string_view picNameID) {
  if (picNameID.empty() || !MyLikePicSet.contains(picNameID)) return;
  // The set check above stands in for a test of the find result: erasing at end() would be
  // undefined, so a name in the set must also be in the list.
  myLikePictures.erase(std::find(myLikePictures.begin(), myLikePictures.end(), picNameID));
  MyLikePicSet.erase(MyLikePicSet.find(picNameID));
}

bool PlayerSaveData::IsMyLikePicContains(std::string_view picNameID) const { return MyLikePicSet.contains(picNameID); }

bool PlayerSaveData::AddWatchUnlockVideoPic(std::string_view picNameID) {
  return AddToListAndSet(myWatchUnlockVideoPictures, MyWatchUnlockVideoPicSet, picNameID);
}
bool PlayerSaveData::IsMyWatchUnlockVideoPicContains(std::string_view picNameID) const {
  return MyWatchUnlockVideoPicSet.contains(picNameID);
}
bool PlayerSaveData::AddCoinUnlockVideoPic(std::string_view picNameID) {
  return AddToListAndSet(myCoinUnlockVideoPictures, MyCoinUnlockVideoPicSet, picNameID);
}
bool PlayerSaveData::IsMyCoinUnlockVideoPicContains(std::string_view picNameID) const {
  return MyCoinUnlockVideoPicSet.contains(picNameID);
}
bool PlayerSaveData::AddHaveShowFeature(std::string_view featureId) {
  return AddToListAndSet(haveShowFeatures, HaveShowFeaturesSet, featureId);
}
bool PlayerSaveData::IsHaveShowFeatureContains(std::string_view featureId) const {
  return HaveShowFeaturesSet.contains(featureId);
}

void PlayerSaveData::RecordPictureEnterCount(std::string_view picName) {
  if (picName.empty()) return;
  // Repeat visits are not merged here: entering A, B, A leaves A, B, A, newest first. With 20
  // names stored, the next entry drops the oldest.
  recentEnterPics.insert(recentEnterPics.begin(), std::string(picName));
  if (recentEnterPics.size() > kMostRecentEnterPics) recentEnterPics.pop_back();
  auto entry = std::find_if(picEnterInfoList.begin(), picEnterInfoList.end(),
                            [&](const PictureEnterInfo& info) { return info.picName == picName; });
  if (entry != picEnterInfoList.end()) {
    ++entry->count;
  } else {
    // This constructor starts the count at 1, so the first entry is already counted.
    picEnterInfoList.emplace_back(std::string(picName));
  }
}

void PlayerSaveData::RecordRecentFinishedPic(std::string_view picName) {
  if (picName.empty()) return;
  recentFinishedPics.insert(recentFinishedPics.begin(), std::string(picName));
  if (recentFinishedPics.size() > kMostRecentFinishedPics) recentFinishedPics.pop_back();
}

int PlayerSaveData::GetPictureEnterCount(std::string_view picName) const {
  if (picName.empty()) return 0;
  for (const PictureEnterInfo& info : picEnterInfoList) {
    if (info.picName == picName) return info.count;
  }
  return 0;
}

std::optional<PicThemeInfo> PlayerSaveData::GetPicThemeInfo(std::string_view picName) {
  const MyPictureInfo* pic = GetPic(picName);
  // The saved flag decides, so a theme present without it is not reported.
  if (!pic || !pic->isSavedThemeInfo) return std::nullopt;
  return pic->themeInfo;
}

bool PlayerSaveData::SavePicThemeInfo(std::string_view picName, std::string_view themeId, std::string_view themeText) {
  MyPictureInfo* pic = GetPic(picName);
  if (!pic) return false;
  if (!pic->themeInfo) pic->themeInfo.emplace();
  pic->isSavedThemeInfo = true;
  pic->themeInfo->themeId = std::string(themeId);
  pic->themeInfo->themeText = std::string(themeText);
  if (GameResponse::Data::onPicThemeInfoChanged.HasHandlers()) {
    auto args = std::make_shared<PicThemeInfoChangedArgs>();
    args->picName = std::string(picName);
    // Handlers receive their own copy of the theme, so changing it does not alter the save.
    args->picThemeInfo = std::make_shared<PicThemeInfo>(*pic->themeInfo);
    GameResponse::Data::onPicThemeInfoChanged(args);
  }
  return true;
}

}  // namespace Tessary
