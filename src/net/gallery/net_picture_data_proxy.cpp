/*
 * Serves the gallery's picture classes and the pictures in them from what the server sent in this
 * run, what an earlier run saved and a built-in class table, in that order. Load() restores the
 * saved records and then asks for the first list, whose answer sets the class map, the class order
 * and a first page for the classes it covers. After that, pull-down and scroll-up replace or
 * extend one class at a time through HandlePage(). Class lists hold names only; the records are
 * shared between the lookup map and the save data, so one update reaches both.
 */
#include "net/gallery/net_picture_data_proxy.h"

#include <algorithm>
#include <limits>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "data/analytics/analytics_reports.h"
#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/records/player_pictures.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/text/parse_helper.h"
#include "net/api/load_type.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/request_until_answered.h"
#include "net/gallery/net_picture_load_manager.h"
#include "net/records/temp_config_records.h"

namespace Tessary::FD {
namespace {

// While the proxy is not running the player counts as not VIP.
bool IsVip() {
  const GzoDataProxy* vip = RunningProxy<GzoDataProxy>::Get();
  return vip && vip->IsVip();
}

using NetLoad = GameResponse::NetLoad;

struct DefaultClass {
  int id;
  std::string_view name;
  /// Place in the built-in list, from 1; 0 when not in it.
  int place;
};

// The built-in classes, in the map's order.
constexpr DefaultClass kDefaultClasses[] = {
    {0, "All", 1},        {2, "Animal", 7},     {3, "Love", 9},       {4, "Patterns", 0},  {5, "Nature", 12},
    {6, "Food", 17},      {7, "Cartoon", 20},   {8, "Character", 6},  {9, "Place", 11},    {10, "Other", 0},
    {11, "Flower", 8},    {12, "Message", 10},  {13, "Festival", 14}, {14, "Marine", 15},  {15, "Unicorn", 13},
    {16, "Fashion", 18},  {18, "Mosaic", 16},   {19, "Mandala", 19},  {22, "Other", 0},    {23, "Special", 3},
    {24, "Animated", 2},  {27, "Butterfly", 0}, {28, "Christmas", 0}, {29, "Jigsaw", 4},   {30, "Dog", 0},
    {43, "Other", 21},    {59, "Bird", 0},      {60, "Cat", 0},       {61, "Fantasy", 0},  {63, "Heart", 0},
    {65, "Classical", 0}, {66, "Horoscope", 0}, {69, "Mermaid", 0},   {88, "Vehicle", 0},  {91, "Mystery", 0},
    {92, "Interiors", 0}, {93, "Art", 0},       {94, "Hobbies", 0},   {998, "Feature", 0}, {999, "Bonus", 5},
};

// Empty pieces vanish, so "a,,b" gives "a" and "b", and empty text gives no parts. The loop also
// runs with start equal to the text's size; nothing is added then and start moves past the end,
// which stops it. The parts are views into the text and must not outlive it.
std::vector<std::string_view> SplitDropEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

/// Adds to a map kept in insertion order; a repeated id is logged and the first entry stays.
void AddClass(std::map<int, PictureClass>& map, std::vector<int>& order, int id, std::string name) {
  if (map.contains(id)) {
    engine::LogError("NetPictureDataProxy => the class id {} is already known, the first entry stays", id);
    return;
  }
  map.emplace(id, PictureClass(id, std::move(name)));
  order.push_back(id);
}

/// The "All" class first, the others in their order.
void MoveAllClassToFront(std::vector<PictureClass>& list) {
  std::stable_partition(list.begin(), list.end(),
                        [](const PictureClass& c) { return NetPictureDataProxy::ClassIsLocked(c.id()); });
}

void MoveAllIdToFront(std::vector<int>& ids) {
  std::stable_partition(ids.begin(), ids.end(), [](int id) { return NetPictureDataProxy::ClassIsLocked(id); });
}

void RaisePicClassListChanged() {
  if (GameResponse::Data::onPicClassListChanged.HasHandlers()) {
    GameResponse::Data::onPicClassListChanged(std::make_shared<PicClassListChangedArgs>());
  }
}

}  // namespace

NetPictureDataProxy::NetPictureDataProxy() = default;
NetPictureDataProxy::~NetPictureDataProxy() = default;

void NetPictureDataProxy::Init() {
  GameResponse::Common::onEnterTomorrow.Add(this, &NetPictureDataProxy::OnEnterTomorrow);
  FillDefaultClasses();
}

// Builds two things from one table: the map knows every class by id, the list holds only those
// with a place. Sorted by place, the list begins All (1), Animated (2), Special (3), Jigsaw (4),
// while Dog, with place 0, can be looked up but is not listed.
void NetPictureDataProxy::FillDefaultClasses() {
  m_defaultClassMap.clear();
  m_defaultClassOrder.clear();
  std::vector<const DefaultClass*> listed;
  for (const DefaultClass& entry : kDefaultClasses) {
    AddClass(m_defaultClassMap, m_defaultClassOrder, entry.id, std::string(entry.name));
    if (entry.place > 0) listed.push_back(&entry);
  }
  std::sort(listed.begin(), listed.end(),
            [](const DefaultClass* a, const DefaultClass* b) { return a->place < b->place; });
  m_defaultPicClassList.clear();
  for (const DefaultClass* entry : listed) m_defaultPicClassList.emplace_back(entry->id, std::string(entry->name));
}

// Restores classes, pictures and the player's settings in turn, then runs the version check, and
// only after that starts the requests. m_IsDone is not set here but by CleanPreloadPictures(),
// which may have to wait for files to be deleted.
void NetPictureDataProxy::Load() {
  if (m_defaultClassMap.empty()) FillDefaultClasses();
  // Data of version 1 lies under the old pref keys; for later versions the key stays empty and
  // only the file path is given.
  const bool oldForm = GetDataVersion() == 1;
  auto classRecord = LoadObjFromArchiveData<NetPictureSaveData>(oldForm ? kOldClassPrefKey : std::string_view(),
                                                                PathDefine::GetNetConfigPath(kClassFileName), oldForm);
  auto pictureRecord = LoadObjFromArchiveData<PictureConfigSaveData>(
      oldForm ? kOldPicturePrefKey : std::string_view(), PathDefine::GetNetConfigPath(kPictureFileName), oldForm);

  m_localClassDic.clear();
  if (classRecord) {
    classRecord->CheckVersion();
    m_localData = std::move(*classRecord);
    for (const auto& [key, names] : m_localData.classDic) {
      if (names.empty()) continue;
      // The fallback must be a number that no class uses. Zero would not do, as it is the id of
      // the "All" class.
      constexpr int kNotANumber = std::numeric_limits<int>::min();
      const int id = Game::ParseHelper::TryParseInt(key, kNotANumber);
      if (id == kNotANumber) continue;
      if (!m_localClassDic.emplace(id, names).second) {
        engine::LogError("NetPictureDataProxy => the saved class {} is listed twice, the first list stays", id);
      }
    }
  }

  m_allPicDic.clear();
  m_localJigsawDic.clear();
  if (pictureRecord) {
    pictureRecord->CheckVersion();
    m_picSaveData = std::move(*pictureRecord);
    for (const std::shared_ptr<NormalPicture>& picture : m_picSaveData.picList) {
      // The first record of a name wins. Later ones with the same name stay in the save data but
      // cannot be reached through the map.
      if (!picture || picture->picName.empty() || m_allPicDic.contains(picture->picName)) continue;
      m_allPicDic.emplace(picture->picName, picture);
      AddToJigsawGroup(m_localJigsawDic, picture);
    }
  } else {
    // Without a picture record there is nothing to convert, so the data is marked with the defined
    // version before CheckVersion() runs below.
    m_picSaveData = PictureConfigSaveData();
    SetDataVersion(DefineVersion());
  }

  // Set to an empty record first, so m_customData has a value after every branch below, which the
  // later dereference relies on. A failed parse is logged; a parse that yields no record just
  // leaves the empty one.
  m_customData = CustomConfigSaveData();
  auto custom = Game::JsonHelper::ToObject<CustomConfigSaveData>(Game::GamePrefs::GetString(kCustomPrefKey));
  if (!custom) {
    LogParseFailure("CustomConfigSaveData", custom.message());
  } else if (*custom) {
    m_customData = std::move(**custom);
    // The feature class is taken out of both saved lists, matching ParseClassIds(), which does not
    // let it into the server's list either.
    std::erase(m_customData->classList, PictureClass::kFeatureId);
    auto& cached = m_customData->cacheClassList;
    if (auto it = std::find_if(cached.begin(), cached.end(), [](const PictureClass& c) { return c.IsFeatureClass(); });
        it != cached.end()) {
      cached.erase(it);
    }
    MoveAllIdToFront(m_customData->classList);
    MoveAllClassToFront(cached);
  }
  // A copy for this run: ParseClassIds() later overwrites the list inside m_customData with the
  // server's new one, while this one stays as it was loaded.
  m_cacheClassList = m_customData->cacheClassList;
  // The saved order is looked up in the built-in map, because the server's map is still empty at
  // this point. Ids the built-in table lacks are left out for now and can return once the first
  // list arrives.
  RefreshCustomClassList(true, false);

  CheckVersion();

  StartGroupConfigRoutine();
  RequestGalleryFirstList();
  CleanPreloadPictures();
}

bool NetPictureDataProxy::DoPatch(int, int newVersion, std::string& error) {
  try {
    // Saving comes before deleting: if it throws, the old prefs are still there and the patch
    // reports failure through error.
    SaveData(true);
    if (newVersion == 2) {
      DeleteArchivePref(kOldClassPrefKey);
      DeleteArchivePref(kOldPicturePrefKey);
    }
    return true;
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
}

void NetPictureDataProxy::WriteToFile() { SaveData(false); }

// Writes the class lists in one of two ways, then the picture records and the player's settings in
// either case. Without a class list from the server, an ordinary save leaves the class file
// untouched, so the lists of an earlier run survive a run without an answer.
void NetPictureDataProxy::SaveData(bool isPatch) {
  if (m_netPicClassList.empty() && isPatch) {
    // The upgrade deletes the old copy next, so the lists read from it are written in the new form.
    SaveObjToArchiveData(m_localData, PathDefine::GetNetConfigPath(kClassFileName), false);
  } else if (!m_netPicClassList.empty()) {
    NetPictureSaveData record;
    record.version = m_netData.version;
    // Goes by the server's class list, so a class it no longer names drops out of the file. Each
    // remaining class keeps the pictures received in this run, or else the saved ones. If classes
    // 2 and 5 are listed and only 2 was loaded, 2 is written from m_netData and 5 from
    // m_localClassDic.
    for (const PictureClass& pictureClass : m_netPicClassList) {
      const std::string key = std::to_string(pictureClass.id());
      if (const auto* names = m_netData.GetPicList(key); names && !names->empty()) {
        record.SetPicList(key, *names);
      } else if (auto saved = m_localClassDic.find(pictureClass.id()); saved != m_localClassDic.end()) {
        record.SetPicList(key, saved->second);
      }
    }
    SaveObjToArchiveData(record, PathDefine::GetNetConfigPath(kClassFileName), false);
  }
  SaveObjToArchiveData(m_picSaveData, PathDefine::GetNetConfigPath(kPictureFileName), false);
  SaveCustomRecord();
}

void NetPictureDataProxy::SaveCustomRecord() const {
  if (m_customData) Game::GamePrefs::SetString(kCustomPrefKey, Game::JsonHelper::ToJson(*m_customData));
}

// Classes.

const std::vector<PictureClass>& NetPictureDataProxy::GetAllPicClass() const {
  // From the most specific to the most general: the player's own order, the server's order, the
  // order cached by an earlier run, the built-in list. An empty list passes the question on to the
  // next.
  if (!m_customPicClassList.empty()) return m_customPicClassList;
  if (!m_netPicClassList.empty()) return m_netPicClassList;
  if (!m_cacheClassList.empty()) return m_cacheClassList;
  return m_defaultPicClassList;
}

std::optional<PictureClass> NetPictureDataProxy::GetPicClassById(int id) const {
  // The server's map goes first, so a name it gives replaces the built-in one for the same id.
  if (auto it = m_netClassMap.find(id); it != m_netClassMap.end()) return it->second;
  if (auto it = m_defaultClassMap.find(id); it != m_defaultClassMap.end()) return it->second;
  return std::nullopt;
}

std::optional<PictureClass> NetPictureDataProxy::GetPicClassByName(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  // Names need not be unique, so the search follows the order of adding: in the built-in table
  // "Other" belongs to 10, 22 and 43, and 10 is found.
  for (int id : m_netClassOrder) {
    if (m_netClassMap.at(id).name() == name) return m_netClassMap.at(id);
  }
  for (int id : m_defaultClassOrder) {
    if (m_defaultClassMap.at(id).name() == name) return m_defaultClassMap.at(id);
  }
  return std::nullopt;
}

std::string NetPictureDataProxy::ConvertClassIdToClassName(const std::vector<int>* ids) const {
  if (!ids || ids->empty()) return {};
  std::string names;
  for (size_t i = 0; i < ids->size(); ++i) {
    auto pictureClass = GetPicClassById((*ids)[i]);
    if (!pictureClass) continue;
    names += pictureClass->name();
    if (i + 1 < ids->size()) names += ',';
  }
  return names;
}

void NetPictureDataProxy::SaveCustomClassList(const std::vector<PictureClass>* list) {
  // The player can only reorder classes, not add or remove them, so a list whose length differs
  // from the server's is refused. This also refuses any list before the server's has arrived.
  if (!list || list->empty() || list->size() != m_netPicClassList.size()) return;
  const bool same = std::equal(list->begin(), list->end(), m_customPicClassList.begin(), m_customPicClassList.end(),
                               [](const PictureClass& a, const PictureClass& b) { return a.id() == b.id(); });
  // An unchanged order ends here, without a write to the prefs or an event.
  if (same) return;
  if (!m_customData) m_customData = CustomConfigSaveData();
  m_customData->classList.clear();
  for (const PictureClass& pictureClass : *list) m_customData->classList.push_back(pictureClass.id());
  SaveCustomRecord();
  RefreshCustomClassList(false, true);
}

void NetPictureDataProxy::ClearCustomList() {
  // With the custom list empty, GetAllPicClass() falls back to the server's order or one of the
  // lists after it. The lists are emptied before the event, so its handlers already read the new
  // order.
  m_customPicClassList.clear();
  if (m_customData) m_customData->classList.clear();
  RaisePicClassListChanged();
}

void NetPictureDataProxy::RefreshCustomClassList(bool isLocal, bool isSendMsg) {
  if (!m_customData || m_customData->classList.empty()) return;
  const auto& map = isLocal ? m_defaultClassMap : m_netClassMap;
  m_customPicClassList.clear();
  for (int id : m_customData->classList) {
    // An id missing from the chosen map is skipped but stays in the saved order; removing it for
    // good is the work of ReconcileCustomOrder().
    if (auto it = map.find(id); it != map.end()) m_customPicClassList.push_back(it->second);
  }
  if (isSendMsg) RaisePicClassListChanged();
}

// Pictures.

std::shared_ptr<NormalPicture> NetPictureDataProxy::GetNetPictureData(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = m_allPicDic.find(name);
  return it == m_allPicDic.end() ? nullptr : it->second;
}

// Returns a pointer into this proxy's own lists. HandlePage() clears and extends the list of this
// run, so the pointer should be used at once and not kept.
const std::vector<std::string>* NetPictureDataProxy::GetNetPictureList(int classId) const {
  if (auto info = m_netClassInfoDic.find(classId); info != m_netClassInfoDic.end() && !info->second.picList.empty()) {
    return &info->second.picList;
  }
  if (auto saved = m_localClassDic.find(classId); saved != m_localClassDic.end() && !saved->second.empty()) {
    return &saved->second;
  }
  return nullptr;
}

std::shared_ptr<JigsawPictureGroup> NetPictureDataProxy::GetJigsawGroupByJigsawId(std::string_view jigsawId) const {
  if (jigsawId.empty()) return nullptr;
  const std::string key(jigsawId);
  // Groups built from this run's pages come before those rebuilt from the saved records.
  if (auto it = m_netJigsawDic.find(key); it != m_netJigsawDic.end()) return it->second;
  if (auto it = m_localJigsawDic.find(key); it != m_localJigsawDic.end()) return it->second;
  return nullptr;
}

std::shared_ptr<JigsawPictureGroup> NetPictureDataProxy::GetJigsawGroupByPicName(std::string_view picName) const {
  auto picture = GetNetPictureData(picName);
  if (!picture || picture->jigsawId.empty()) return nullptr;
  return GetJigsawGroupByJigsawId(picture->jigsawId);
}

void NetPictureDataProxy::AddToJigsawGroup(std::map<std::string, std::shared_ptr<JigsawPictureGroup>>& groups,
                                           const std::shared_ptr<NormalPicture>& picture) {
  if (!picture || picture->jigsawId.empty()) return;
  auto& group = groups[picture->jigsawId];
  if (!group) {
    group = std::make_shared<JigsawPictureGroup>();
    group->set_groupId(picture->jigsawId);
  }
  auto& pictures = group->picList();
  // The same picture can come again, for instance on a refresh or in a second class, and must not
  // enter its group twice.
  const bool known = std::any_of(pictures.begin(), pictures.end(), [&](const std::shared_ptr<IPicData>& member) {
    return member && member->GetPicNameID() == picture->picName;
  });
  if (known) return;
  // Taken before the push, so the new member is not yet counted. The record is shared, so when a
  // picture from a saved group joins a group of this run, the later index replaces the earlier
  // one.
  picture->jigsawIndex = group->Count();
  pictures.push_back(picture);
}

// Keeps one record per name. A new one goes into both the lookup map and the save data, so a later
// Copy() on the returned record changes what is shown and what is saved. The name must not be
// empty: GetNetPictureData() finds nothing for it, so each call would make another record.
std::shared_ptr<NormalPicture> NetPictureDataProxy::TakeOrCreatePicture(const std::string& name) {
  if (auto known = GetNetPictureData(name)) return known;
  auto picture = std::make_shared<NormalPicture>();
  picture->picName = name;
  m_allPicDic.emplace(name, picture);
  m_picSaveData.SavePicture(picture);
  return picture;
}

// Paging.

NetPictureDataProxy::PicClassInfo& NetPictureDataProxy::ClassInfo(int classId) { return m_netClassInfoDic[classId]; }

bool NetPictureDataProxy::IsClassDataEnd(int classId) const {
  auto it = m_netClassInfoDic.find(classId);
  return it != m_netClassInfoDic.end() && it->second.isEnd;
}

bool NetPictureDataProxy::IsClassDataLoading(int classId) const {
  // The first list may bring a page for any class, so while it is on its way every class counts as
  // loading.
  if (m_isLoading_galleryFirstList) return true;
  auto it = m_netClassInfoDic.find(classId);
  return it != m_netClassInfoDic.end() && it->second.isLoading;
}

bool NetPictureDataProxy::IsNeedRequestData(int classId) const {
  auto it = m_netClassInfoDic.find(classId);
  // A class without an entry has not been loaded in this run and so needs a request.
  return it == m_netClassInfoDic.end() || it->second.isNeedRequestData;
}

// Asks for a class from today on and replaces its list when the answer comes. Every path calls
// onFinish, at once when the request is turned down. The first-list check stands before
// ClassInfo(), which creates the entry if it is missing.
void NetPictureDataProxy::LoadPictureListByPullDown(int classId, bool isHideFinishPic, OnPageFinish onFinish) {
  if (m_isLoading_galleryFirstList) {
    onFinish(NetLoadResponseType::Loading, classId, nullptr);
    return;
  }
  PicClassInfo& info = ClassInfo(classId);
  // Set once a refresh has brought the whole class in one page. Asking again the same day is then
  // answered with DataIsEnd, until OnEnterTomorrow() lifts the block.
  if (info.isStopLoadAll) {
    onFinish(NetLoadResponseType::DataIsEnd, classId, nullptr);
    return;
  }
  if (info.isLoading) {
    onFinish(NetLoadResponseType::Loading, classId, nullptr);
    return;
  }
  info.isEnd = false;
  info.isLoading = true;
  NetConfigDataLoader::Instance()->RequestGalleryPictureList(
      Game::TimeManager::Today(), classId, LoadType::RefreshAll, isHideFinishPic,
      {this, [this, onFinish](NetLoadResponseType result, int id,
                              const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args) {
         OnPageAnswered(id, result, args, onFinish);
       }});
}

void NetPictureDataProxy::LoadPictureListByScrollUp(int classId, bool isHideFinishPic, OnPageFinish onFinish) {
  if (m_isLoading_galleryFirstList) {
    onFinish(NetLoadResponseType::Loading, classId, nullptr);
    return;
  }
  auto it = m_netClassInfoDic.find(classId);
  // Without a loaded page there is no last picture to continue from, so the caller is told to load
  // the class first. The saved list of an earlier run does not count here.
  if (it == m_netClassInfoDic.end() || it->second.picList.empty()) {
    onFinish(NetLoadResponseType::DataIsUnload, classId, nullptr);
    return;
  }
  PicClassInfo& info = it->second;
  if (info.isLoading) {
    onFinish(NetLoadResponseType::Loading, classId, nullptr);
    return;
  }
  if (info.isEnd) {
    onFinish(NetLoadResponseType::DataIsEnd, classId, nullptr);
    return;
  }
  info.isLoading = true;
  auto last = GetNetPictureData(info.picList.back());
  // The next page starts from the last picture's unlock date, so nothing can be asked without its
  // record. The loading flag is taken back before onFinish, or the class would count as loading
  // from then on.
  if (!last) {
    engine::LogError("NetPictureDataProxy => the last picture {} of class {} has no record", info.picList.back(),
                     classId);
    info.isLoading = false;
    onFinish(NetLoadResponseType::Failed, classId, nullptr);
    return;
  }
  NetConfigDataLoader::Instance()->RequestGalleryPictureList(
      last->unlockDate.AddDays(-1), classId, LoadType::Add, isHideFinishPic,
      {this, [this, onFinish](NetLoadResponseType result, int id,
                              const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args) {
         OnPageAnswered(id, result, args, onFinish);
       }});
}

void NetPictureDataProxy::OnPageAnswered(int classId, NetLoadResponseType result,
                                         const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args,
                                         const OnPageFinish& onFinish) {
  // Cleared for failures too, and before onFinish, so the caller can ask for another page from
  // inside its callback.
  ClassInfo(classId).isLoading = false;
  if (result == NetLoadResponseType::Success && args) HandlePage(args, true);
  onFinish(result, classId, args);
}

// Takes one page into its class: a refresh replaces the list, any other load type appends. Names
// go into two lists, m_netData for saving and info.picList for paging and display, and the two
// must be cleared and extended together. The event is left out for pages of the first list, which
// has events of its own.
void NetPictureDataProxy::HandlePage(const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args, bool isSendMsg) {
  if (!args) {
    engine::LogError("NetPictureDataProxy => __OnFinishLoadNetPictureDataList, the page is null");
    return;
  }
  PicClassInfo& info = ClassInfo(args->picClassId);
  info.isEnd = args->isEnd;
  const std::string key = std::to_string(args->picClassId);
  // The entry is made first so that the reference taken next has a list to refer to.
  if (!m_netData.GetPicList(key)) m_netData.SetPicList(key, {});
  std::vector<std::string>& names = *m_netData.GetPicList(key);
  if (args->loadType == LoadType::RefreshAll) {
    names.clear();
    info.picList.clear();
    if (args->isEnd) info.isStopLoadAll = true;
    info.isNeedRequestData = false;
  }
  for (const TempData_GalleryPicture& temp : args->picList) {
    if (temp.picName.empty()) {
      auto pictureClass = GetPicClassById(args->picClassId);
      engine::LogError("NetPictureDataProxy => __OnFinishLoadNetPictureDataList, picName is null, className = {0}",
                       pictureClass ? pictureClass->name() : std::string());
      continue;
    }
    auto picture = TakeOrCreatePicture(temp.picName);
    // The record may already exist from the save file, a preload or another class; the page's data
    // is copied over it. The class name is worked out after the copy because it is built from
    // classIdList.
    picture->Copy(temp);
    picture->picClassName = ConvertClassIdToClassName(&picture->classIdList);
    AddToJigsawGroup(m_netJigsawDic, picture);
    names.push_back(temp.picName);
    info.picList.push_back(temp.picName);
  }
  if (isSendMsg && NetLoad::onFinishLoadNetPictureDataList.HasHandlers()) NetLoad::onFinishLoadNetPictureDataList(args);
}

// The first list.

void NetPictureDataProxy::RequestGalleryFirstList() {
  if (m_isLoading_galleryFirstList) return;
  // Set before the request goes out, so that an answer delivered during the call itself would
  // still clear it. Until then pull-down and scroll-up answer Loading for every class.
  m_isLoading_galleryFirstList = true;
  m_isFinishLoadGalleryFirstList = false;
  NetConfigDataLoader::Instance()->RequestAllGalleryFirstList(
      Game::TimeManager::Today(), NetPictureLoadManager::IsHideFinishPic(),
      {this, [this](NetLoadResponseType result, const std::shared_ptr<FinishLoadGalleryFirstListArgs>& args) {
         OnFinishLoadGalleryFirstList(result, args);
       }});
}

void NetPictureDataProxy::OnFinishLoadGalleryFirstList(NetLoadResponseType,
                                                       const std::shared_ptr<FinishLoadGalleryFirstListArgs>& args) {
  m_isLoading_galleryFirstList = false;
  // Without args the current classes and lists stay as they are. Both events are raised all the
  // same, so their handlers must be ready for null.
  if (args) HandleGalleryFirstList(*args);
  if (NetLoad::onFinishLoadGalleryFirstList.HasHandlers()) NetLoad::onFinishLoadGalleryFirstList(args);
  if (NetLoad::onAfterFinishLoadGalleryFirstList.HasHandlers()) NetLoad::onAfterFinishLoadGalleryFirstList(args);
}

// The order of steps matters: the ids are looked up in the class map, the custom order is compared
// with the resulting class list, and the pages need the map both to pass the check below and to
// name their classes.
void NetPictureDataProxy::HandleGalleryFirstList(const FinishLoadGalleryFirstListArgs& args) {
  ParseClassMap(args.allClassMap);
  ParseClassIds(args.allClassIds);
  ReconcileCustomOrder();
  // One page object is refilled for every class. This works because HandlePage() copies what it
  // needs and, with isSendMsg false, gives the object to no handler.
  auto page = std::make_shared<FinishLoadNetPictureDataListArgs>();
  page->loadType = LoadType::RefreshAll;
  for (const TempData_GalleryFirstList& entry : args.allClassPicInfo) {
    if (!m_netClassMap.contains(entry.picClass) || entry.picClass == PictureClass::kFacebookId) continue;
    page->isEnd = entry.isEnd;
    page->picList = entry.picList;
    page->picClassId = entry.picClass;
    HandlePage(page, false);
  }
  m_isFinishLoadGalleryFirstList = true;
}

// Reads text such as "Animal,2|Love,3", name before id, into the map and puts "All" in front
// itself. A part that does not split into exactly two pieces is skipped, and so is one whose id is
// not a number or not above 0. Empty text keeps the map from the previous answer.
void NetPictureDataProxy::ParseClassMap(const std::string& text) {
  if (text.empty()) return;
  m_netClassMap.clear();
  m_netClassOrder.clear();
  AddClass(m_netClassMap, m_netClassOrder, PictureClass::kAllId, "All");
  for (std::string_view part : SplitDropEmpty(text, '|')) {
    auto pieces = SplitDropEmpty(part, ',');
    if (pieces.size() != 2) continue;
    const int id = Game::ParseHelper::TryParseInt(pieces[1], 0);
    if (id > 0) AddClass(m_netClassMap, m_netClassOrder, id, std::string(pieces[0]));
  }
}

void NetPictureDataProxy::ParseClassIds(const std::string& text) {
  auto parts = SplitDropEmpty(text, ',');
  if (parts.empty()) return;
  m_netPicClassList.clear();
  for (std::string_view part : parts) {
    // The fallback is -1 and not 0, because 0 is a real id, that of "All", and unreadable text
    // would otherwise be taken for it.
    const int id = Game::ParseHelper::TryParseInt(part, -1);
    if (id < 0 || id == PictureClass::kFeatureId) continue;
    if (auto it = m_netClassMap.find(id); it != m_netClassMap.end()) {
      m_netPicClassList.push_back(it->second);
    } else {
      engine::LogError("NetPictureDataProxy => the class id {} is not in the class map", id);
    }
  }
  MoveAllClassToFront(m_netPicClassList);
  if (!m_customData) m_customData = CustomConfigSaveData();
  // Kept with the player's settings, so the next run can show this order before its own first list
  // arrives.
  m_customData->cacheClassList = m_netPicClassList;
}

// Fits the player's order to the server's current classes: ids that are gone are removed, and new
// ones are inserted at the place they have in the server's list. With a saved order of 0, 5, 2 and
// a server list of 0, 2, 9, 5, class 9 stands at index 2 and the result is 0, 5, 9, 2. No event is
// raised here, as the first list's own events follow.
void NetPictureDataProxy::ReconcileCustomOrder() {
  if (!m_customData || m_customData->classList.empty()) return;
  auto& saved = m_customData->classList;
  auto inNetList = [this](int id) {
    return std::any_of(m_netPicClassList.begin(), m_netPicClassList.end(),
                       [id](const PictureClass& c) { return c.id() == id; });
  };
  std::erase_if(saved, [&](int id) { return !inNetList(id); });
  for (size_t i = 0; i < m_netPicClassList.size(); ++i) {
    const int id = m_netPicClassList[i].id();
    if (std::find(saved.begin(), saved.end(), id) != saved.end()) continue;
    saved.insert(i < saved.size() ? saved.begin() + static_cast<std::ptrdiff_t>(i) : saved.end(), id);
  }
  RefreshCustomClassList(false, false);
}

void NetPictureDataProxy::OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) {
  // A new day can bring new pictures, so even a class that was loaded whole may be refreshed again
  // and is marked as needing a request. The lists themselves stay until new pages replace them.
  for (auto& [id, info] : m_netClassInfoDic) {
    info.isStopLoadAll = false;
    info.isNeedRequestData = true;
  }
  RequestGalleryFirstList();
}

// The group configuration.

void NetPictureDataProxy::StartGroupConfigRoutine() {
  if (m_groupConfigRoutine.Running()) return;
  m_groupConfigRoutine = engine::Routines::Start(RequestGroupConfigUntilAnswered(), engine::Ref<engine::Object>(this));
}

// Measures the time from the first request to the end of the repeated asking. The launch
// statistics are sent only if that took no more than kLaunchStatisticsSeconds, so a session that
// got its answer late is not reported.
engine::Routine NetPictureDataProxy::RequestGroupConfigUntilAnswered() {
  const double startTime = engine::Time::GameTime();
  RepeatedRequest ask = [this](std::function<void(NetLoadResponseType)> answer) {
    NetConfigDataLoader::Instance()->RequestPlayerGroupConfig(
        NetConfigDataLoader::ResultCallback(this, std::move(answer)));
  };
  co_await RequestUntilAnswered("GroupConfig", m_yield_retry_noNetWork, m_yield_retry_common, std::move(ask));
  if (engine::Time::GameTime() - startTime <= kLaunchStatisticsSeconds) SendLaunchStatistics();
}

void NetPictureDataProxy::SendLaunchStatistics() { AnalyticsReports::Current().LaunchSucceeded(IsVip()); }

// Pictures fetched ahead of use.

void NetPictureDataProxy::AddPreloadPicture(const std::vector<TempData_GalleryPicture>& picList) {
  for (const TempData_GalleryPicture& temp : picList) {
    if (temp.picName.empty()) continue;
    // Fills only the record. The picture joins no class list and no jigsaw group until a page
    // names it.
    TakeOrCreatePicture(temp.picName)->Copy(temp);
  }
}

const PreloadPictureInfo* NetPictureDataProxy::GetPreloadPictureInfo(std::string_view name) const {
  if (!m_customData) return nullptr;
  for (const PreloadPictureInfo& info : m_customData->preloadPicList) {
    // Points into the preload list, so adding or cleaning entries can leave the pointer dangling.
    if (info.picName == name) return &info;
  }
  return nullptr;
}

void NetPictureDataProxy::AddPreloadPictureInfo(const std::string& name, YTime::DateTime date, bool thumbnail,
                                                bool npic) {
  if (!m_customData) m_customData = CustomConfigSaveData();
  auto& list = m_customData->preloadPicList;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const PreloadPictureInfo& info) { return info.picName == name; });
  if (it == list.end()) {
    PreloadPictureInfo info;
    info.picName = name;
    info.date = date;
    list.push_back(info);
    // The push may have moved the list's storage, so the iterator is taken anew. For a name
    // already listed only the two flags change; its first date stays, and its age is counted from
    // that.
    it = list.end() - 1;
  }
  it->thumbnail = thumbnail;
  it->npic = npic;
}

void NetPictureDataProxy::CleanPreloadPictures() {
  std::vector<std::string> stale;
  if (m_customData) {
    auto& list = m_customData->preloadPicList;
    // Pictures the player already has leave the list without being put up for deletion. This must
    // come before the age check, which would otherwise hand over their files once they are old.
    std::erase_if(list, [](const PreloadPictureInfo& info) { return PlayerPictures::Find(info.picName) != nullptr; });
    const YTime::DateTime oldest = Game::TimeManager::Today().AddDays(-kPreloadKeepDays);
    // Runs from the back so that an erase does not shift the entries still to be checked. An entry
    // dated exactly kPreloadKeepDays ago is kept; older ones go, and only those with npic set have
    // a file to delete.
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i].date >= oldest) continue;
      if (list[i].npic) stale.push_back(list[i].picName);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (stale.empty()) {
    m_IsDone = true;
    return;
  }
  engine::LogInfo("NetPictureDataProxy => deleting {} stale preloaded pictures", stale.size());
  engine::Ref<engine::Object> self(this);
  FileHelper::DeleteNpicFileAsync(stale, [self, this] {
    // The deletion may finish after this proxy is gone, so the reference is tested before the
    // member is touched. Loading counts as done only here when there were files to delete.
    if (self) m_IsDone = true;
  });
}

}  // namespace Tessary::FD
