/*
 * Upgrades the stored language tables, where a record at version 1 passes through both steps.
 */
#include "data/records/language_save_data.h"

namespace Tessary {

bool LanguageSaveData::DoPatch(int, int newVersion) {
  if (newVersion == 2) {
    // A table with version 7 gets the text "7".
    for (auto& [language, table] : languageDic) table.languageVersion = std::to_string(table.version);
  } else if (newVersion == 3) {
    languageDic.clear();
  }
  return true;
}

}  // namespace Tessary
