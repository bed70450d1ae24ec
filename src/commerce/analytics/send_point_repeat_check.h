#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/ui_enums.h"
#include "framework/singleton/singleton.h"
#include "framework/time/date_time.h"

namespace Tessary {

struct SaveGameDataCheckPointArgs;

/// The lists that keep the home screen from sending one analytics event twice: bottom tabs, gallery categories and
/// top banners already reported in this run, today's list, and the social-event items seen and tapped. The screens
/// look an entry up, send their event when it is absent and add it.
class SendPoint_RepeatCheck final : public Game::Singleton<SendPoint_RepeatCheck> {
  friend class Game::Singleton<SendPoint_RepeatCheck>;

 public:
  static constexpr std::string_view kDailyKey = "DailySendPointForGalleryWindowContentPrefKey";
  static constexpr std::string_view kShownKey = "FacebookEventPanel_FacebookPicturesHasShownForSendPoint";
  static constexpr std::string_view kClickedKey = "FacebookEventPanel_FacebookPicturesHasClickedForSendPoint";

  std::vector<GameMainPanelType> gameMainPanel_SendedClickPanelType;
  std::vector<std::string> galleryPanel_SendedCatalogChooseClassName;
  std::vector<std::string> bannersHaveDisplayList;
  std::vector<std::string> bannersHaveClickList;
  /// Today's list; its first element is the UTC date it belongs to, "yyyy-MM-dd".
  std::vector<std::string> dailySendPointCheck;
  std::vector<std::string> faceBookHasShownIDs;
  std::vector<std::string> faceBookHasClickIDs;

  void InitDailyContentCheck();
  void SetDefaultDateTime();
  void InitRecords();
  static void InitListByRecordString(std::string_view key, std::vector<std::string>& list);
  void SaveSendPointContent(const std::shared_ptr<SaveGameDataCheckPointArgs>& args);
  static std::string ListItemsToString(const std::vector<std::string>* list);

  /// Whether `item` is in `list`; adds it when not. The screens send their event on true.
  template <typename T>
  static bool AddIfAbsent(std::vector<T>& list, const T& item) {
    for (const T& present : list) {
      if (present == item) return false;
    }
    list.push_back(item);
    return true;
  }

 private:
  SendPoint_RepeatCheck() = default;
  void OnInit() override;
};

}  // namespace Tessary
