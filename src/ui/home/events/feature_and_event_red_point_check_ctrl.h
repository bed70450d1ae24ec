#pragma once

#include <string>
#include <vector>

#include "framework/singleton/singleton.h"
#include "framework/time/date_time.h"

namespace Tessary {

/// The two tags of the events tab that can carry a red point.
enum class RedPointType : int { feature = 0, event_ = 1 };

namespace UI {

/// Decides whether the events tab's tags show a red point: the feature tag while a theme that unlocks today has
/// not been opened, the events tag while an event of today has not been looked at or its guide is still due. What
/// the player has seen is kept across launches; the lists only grow.
class FeatureAndEventRedPointCheckCtrl final : public Game::Singleton<FeatureAndEventRedPointCheckCtrl> {
 public:
  using RedPointType = Tessary::RedPointType;

  /// One theme or event as the red points see it: its id and the day it unlocks.
  struct Dated {
    std::string id;
    YTime::DateTime unlockDate;
  };

  static constexpr const char* kFeatureRecordKey = "_NewFeatureRedTipShowRecord_";
  static constexpr const char* kEventRecordKey = "_NewEventRedTipShowRecord_";

  bool GetRedPointStatus(RedPointType type) const;
  /// A theme's page was opened.
  void ShowFeatureDetail(const std::string& featureId);
  /// The events tag became current.
  void OnShowEventListView();
  void CheckAllNeedShowFeature();
  void CheckAllNeedShowEvent();
  /// The same over given lists, as the content store hands them over.
  void CheckAllNeedShowFeature(const std::vector<Dated>& features);
  void CheckAllNeedShowEvent(const std::vector<Dated>& events);
  void AddFeatureShowRecord(const std::string& featureId);
  void AddEventShowRecord(const std::vector<std::string>& eventIds);
  void LoadData();
  void SendRedPointChangedMsg(RedPointType type);

  const std::vector<std::string>& HasShownFeatures() const { return hasShownFeatures; }
  const std::vector<std::string>& HasShownEvents() const { return hasShownEvents; }

 protected:
  void OnInit() override;

 private:
  friend class Game::Singleton<FeatureAndEventRedPointCheckCtrl>;
  FeatureAndEventRedPointCheckCtrl() = default;

  std::vector<std::string> hasShownFeatures;
  std::vector<std::string> hasShownEvents;
  std::vector<std::string> needShowFeatures;
  std::vector<std::string> needShowEvents;
  bool m_NeedEventGuide = false;
};

}  // namespace UI
}  // namespace Tessary
