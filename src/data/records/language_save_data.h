#pragma once

#include <map>
#include <string>

#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"

namespace Tessary {

/// One server table of texts: source text -> translation, with the version the server knows it by.
struct NetLanguageData {
  int version = -1;
  std::string languageVersion = "-1";
  std::map<std::string, std::string> dic;
  VEYRIN_JSON_FIELDS(NetLanguageData, version, languageVersion, dic)
};

/// The server tables by language name, stored as plain JSON in "NetConfig/__LanguageDataProxy.cfg".
class LanguageSaveData final : public FD::BaseSaveData {
 public:
  static constexpr int kTargetVersion = 3;

  LanguageSaveData() : BaseSaveData(kTargetVersion) {}
  int targetVersion() const override { return kTargetVersion; }
  /// To 2: each table's text version becomes its numeric version. To 3: every stored table goes.
  bool DoPatch(int oldVersion, int newVersion) override;

  std::map<std::string, NetLanguageData> languageDic;

  VEYRIN_JSON_FIELDS(LanguageSaveData, version, languageDic)
};

}  // namespace Tessary
