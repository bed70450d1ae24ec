#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton/singleton.h"

namespace Tessary {

/// The properties of a deferred deep link, which the SDK delivers some time after a launch: "key=value" pieces
/// split by ",", read once a run, with the link texts already handled remembered so that none counts twice.
/// Main thread.
class DeepLinkManager final : public Game::Singleton<DeepLinkManager> {
 public:
  static constexpr const char* kSaveKey = "__DeepLinkSaveData";

  /// The value of a property of this run's link, or none; takes the link first when none was taken yet.
  std::optional<std::string> GetDeepLinkProperty(std::string_view key);
  /// Writes the handled link texts to the preferences.
  void SaveData();
  /// Takes the SDK's current link unless one was taken in this run or it was handled before.
  void CheckIsLoadedData();

  const std::vector<std::string>& HandledLinks() const { return m_deepLinkStringList; }
  bool IsLoadedData() const { return m_isLoadedData; }

 private:
  friend class Game::Singleton<DeepLinkManager>;
  DeepLinkManager() = default;
  void OnInit() override;
  void LoadData();
  void OnDeferredDeepLinkCallBack(const std::string& message);
  void Parse(const std::string& link);

  std::vector<std::string> m_deepLinkStringList;
  std::map<std::string, std::string> m_dic;
  bool m_isLoadedData = false;
};

}  // namespace Tessary
