#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/data_proxy.h"
#include "framework/json/json_record.h"

namespace Tessary {
struct FinishAllPaintArgs;
}

namespace Tessary::FD {

/// The distinct pictures the player has finished, in the order of first finishing.
struct LevelSaveData {
  static constexpr std::string_view kVersion = "1.1.0";

  /// Appends a non-empty name.
  bool RecordFinishPic(std::string_view picName);
  bool IsExistFinishPic(std::string_view picName) const;

  std::string version{kVersion};
  std::vector<std::string> finishPicList;
  VEYRIN_JSON_FIELDS(LevelSaveData, version, finishPicList)
};

/// Keeps the finished-picture list, whose length is the player's finished count for achievements, the achievement
/// screen and the ad rules, and raises `onRecordFinishPic` once per distinct picture. The list only grows.
class LevelDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kSaveKey = "__LevelSaveData";
  static constexpr std::string_view kFileName = "userLevel";

  ~LevelDataProxy() override;

  void Init();
  void Load() override;
  void WriteToFile();

  int GetRecordedPicCount() const;
  /// None before loading.
  const std::vector<std::string>* GetRecordedPicList() const;

  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);

 private:
  void LoadFromFile();

  std::optional<LevelSaveData> m_SaveData;
};

}  // namespace Tessary::FD
