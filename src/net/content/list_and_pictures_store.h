#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/paths/path_define.h"
#include "data/proxies/vital_data_proxy.h"

namespace Tessary::FD {

/// A content store of two records, kept as files under "NetConfig/" (and in preferences before data version 2): the
/// list of the last run, and every picture record ever received, looked up by name. Upgrading to version 2 writes
/// both files and drops the preference copies. The store says which list a save writes.
template <typename List, typename Pictures, typename Picture>
class ListAndPicturesStore : public VitalDataProxy {
 public:
  int DefineVersion() const override { return 2; }

  /// None for an empty name or one never received.
  std::shared_ptr<Picture> GetPicture(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = m_picDic.find(name);
    return it == m_picDic.end() ? nullptr : it->second;
  }

 protected:
  struct Names {
    std::string_view listFile;
    std::string_view pictureFile;
    std::string_view oldListPrefKey;
    std::string_view oldPicturePrefKey;
  };

  explicit ListAndPicturesStore(Names names) : names_(names) {}

  /// The list that a save writes, or none to leave the stored one as it is.
  virtual const List* ListToSave() const = 0;

  /// Reads both records, each upgraded by its own steps, then runs the store's upgrades.
  void LoadRecords() {
    const bool oldForm = GetDataVersion() == 1;
    if (auto list = LoadObjFromArchiveData<List>(oldForm ? names_.oldListPrefKey : std::string_view(),
                                                 PathDefine::GetNetConfigPath(names_.listFile), oldForm)) {
      list->CheckVersion();
      m_localDataInfo = std::move(*list);
    }
    m_picSaveData =
        LoadRecord<Pictures>(names_.oldPicturePrefKey, PathDefine::GetNetConfigPath(names_.pictureFile), oldForm)
            .value_or(Pictures());
    m_picDic.clear();
    for (const auto& picture : m_picSaveData.picList) {
      if (picture && !picture->picName.empty()) m_picDic.emplace(picture->picName, picture);
    }
    CheckVersion();
  }

  bool DoPatch(int, int newVersion, std::string& error) override {
    try {
      SaveData();
      if (newVersion == 2) {
        DeleteArchivePref(names_.oldListPrefKey);
        DeleteArchivePref(names_.oldPicturePrefKey);
      }
      return true;
    } catch (const std::exception& failure) {
      error = failure.what();
      return false;
    }
  }

  void SaveData() {
    if (const List* list = ListToSave()) {
      SaveObjToArchiveData(*list, PathDefine::GetNetConfigPath(names_.listFile), false);
    }
    SaveObjToArchiveData(m_picSaveData, PathDefine::GetNetConfigPath(names_.pictureFile), false);
  }

  /// The record of that picture, made and kept with the others when it is new.
  std::shared_ptr<Picture> TakeOrAddPicture(const std::string& name) {
    if (auto picture = GetPicture(name)) return picture;
    auto picture = std::make_shared<Picture>();
    m_picDic.emplace(name, picture);
    m_picSaveData.picList.push_back(picture);
    return picture;
  }

  std::optional<List> m_localDataInfo;
  Pictures m_picSaveData;
  std::map<std::string, std::shared_ptr<Picture>, std::less<>> m_picDic;

 private:
  Names names_;
};

}  // namespace Tessary::FD
