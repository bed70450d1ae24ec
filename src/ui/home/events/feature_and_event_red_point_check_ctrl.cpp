/*
 * Works out which of today's themes and events the player has not seen yet and announces each
 * change of the two red points. The stored records are loaded first, then each list from the
 * content store is reduced to the ids that unlock today and are not in the record. Opening a theme
 * or the events list moves ids from the pending list to the record and saves it. Messages carry
 * the status read at the moment of sending, so state must be updated before SendRedPointChangedMsg
 * is called.
 */
#include "ui/home/events/feature_and_event_red_point_check_ctrl.h"

#include <algorithm>
#include <memory>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_center.h"
#include "common/util/game_util.h"
#include "facades/content/net_data_helper.h"
#include "net/themes/net_feature_config.h"
#include "ui/home/events/feature_and_event_window.h"

namespace Tessary::UI {
namespace {

constexpr char kSeparator = '|';

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Every piece between separators, empty ones included.
void SplitInto(const std::string& text, std::vector<std::string>& into) {
  // Without this an empty record would add one empty id. For other text, "12||7" adds "12", an
  // empty piece and "7".
  if (text.empty()) return;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(kSeparator, start);
    into.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return;
    start = end + 1;
  }
}

// The reverse of SplitInto: "12" and "7" become "12|7". An id must not contain the separator, or
// it would come back as two ids.
std::string Join(const std::vector<std::string>& list) {
  std::string joined;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) joined += kSeparator;
    joined += list[i];
  }
  return joined;
}

YTime::DateTime Now() {
  if (auto clock = Game::TimeCenter::Instance()) return clock->TimeValue();
  return YTime::DateTime::Now();
}

std::vector<std::string> NewToday(const std::vector<FeatureAndEventRedPointCheckCtrl::Dated>& list,
                                  const std::vector<std::string>& seen) {
  std::vector<std::string> need;
  // Read once, so all entries are measured against the same moment even around midnight.
  const YTime::DateTime now = Now();
  for (const auto& entry : list) {
    if (GameUtil::IsSameDay(entry.unlockDate, now) && !Contains(seen, entry.id)) need.push_back(entry.id);
  }
  return need;
}

}  // namespace

// The records must be loaded before the checks, or ids seen in an earlier run would count as new.
// The handlers repeat each check whenever a new list has been loaded.
void FeatureAndEventRedPointCheckCtrl::OnInit() {
  LoadData();
  CheckAllNeedShowFeature();
  CheckAllNeedShowEvent();
  GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.Add(this, [this](const auto&) { CheckAllNeedShowFeature(); });
  GameResponse::NetLoad::onAfterFinishLoadEventConfig.Add(this, [this](const auto&) { CheckAllNeedShowEvent(); });
}

// SplitInto appends, so this expects empty lists; a second call would double the entries.
void FeatureAndEventRedPointCheckCtrl::LoadData() {
  SplitInto(Game::GamePrefs::GetString(kFeatureRecordKey), hasShownFeatures);
  SplitInto(Game::GamePrefs::GetString(kEventRecordKey), hasShownEvents);
}

void FeatureAndEventRedPointCheckCtrl::CheckAllNeedShowFeature() {
  std::vector<Dated> features;
  // With no list in the store the check still runs on an empty one, which clears pending themes
  // and reports the point as off.
  if (const auto* list = NetDataHelper::GetNetFeatureConfigList()) {
    for (const NetFeatureConfig& theme : *list) features.push_back({theme.featureId, theme.unlockDate});
  }
  CheckAllNeedShowFeature(features);
}

void FeatureAndEventRedPointCheckCtrl::CheckAllNeedShowEvent() {
  std::vector<Dated> events;
  if (const auto* list = NetDataHelper::GetNetEventConfigs()) {
    // Events have numeric ids; as text they share the record format and the search used for
    // themes.
    for (const NetEventConfig& event : *list) events.push_back({std::to_string(event.id()), event.unlockDate});
  }
  CheckAllNeedShowEvent(events);
}

void FeatureAndEventRedPointCheckCtrl::CheckAllNeedShowFeature(const std::vector<Dated>& features) {
  needShowFeatures = NewToday(features, hasShownFeatures);
  SendRedPointChangedMsg(RedPointType::feature);
}

void FeatureAndEventRedPointCheckCtrl::CheckAllNeedShowEvent(const std::vector<Dated>& events) {
  needShowEvents = NewToday(events, hasShownEvents);
  // Asked anew on each check, so the guide keeps the point due after OnShowEventListView has
  // cleared the flag, until its step is recorded.
  m_NeedEventGuide = FeatureAndEventWindow::IsNeedShowEvevntGuide();
  SendRedPointChangedMsg(RedPointType::event_);
}

bool FeatureAndEventRedPointCheckCtrl::GetRedPointStatus(RedPointType type) const {
  switch (type) {
    case RedPointType::event_:
      return !needShowEvents.empty() || m_NeedEventGuide;
    case RedPointType::feature:
      return !needShowFeatures.empty();
  }
  return false;
}

// Only a theme that is pending has an effect, so opening an older or already seen one neither
// writes the record nor sends a message.
void FeatureAndEventRedPointCheckCtrl::ShowFeatureDetail(const std::string& featureId) {
  if (featureId.empty() || !Contains(needShowFeatures, featureId)) return;
  AddFeatureShowRecord(featureId);
  needShowFeatures.erase(std::find(needShowFeatures.begin(), needShowFeatures.end(), featureId));
  SendRedPointChangedMsg(RedPointType::feature);
}

void FeatureAndEventRedPointCheckCtrl::AddFeatureShowRecord(const std::string& featureId) {
  if (featureId.empty() || Contains(hasShownFeatures, featureId)) return;
  hasShownFeatures.push_back(featureId);
  Game::GamePrefs::SetString(kFeatureRecordKey, Join(hasShownFeatures));
}

// With nothing pending this returns without a message. The flag and list are cleared before
// sending, so the message reports the point as off; otherwise FeatureAndEventWindow would answer
// it by calling here again.
void FeatureAndEventRedPointCheckCtrl::OnShowEventListView() {
  if (needShowEvents.empty() && !m_NeedEventGuide) return;
  m_NeedEventGuide = false;
  AddEventShowRecord(needShowEvents);
  needShowEvents.clear();
  SendRedPointChangedMsg(RedPointType::event_);
}

// Adds the ids without a duplicate check: those from OnShowEventListView were already held against
// the record by NewToday.
void FeatureAndEventRedPointCheckCtrl::AddEventShowRecord(const std::vector<std::string>& eventIds) {
  if (eventIds.empty()) return;
  hasShownEvents.insert(hasShownEvents.end(), eventIds.begin(), eventIds.end());
  Game::GamePrefs::SetString(kEventRecordKey, Join(hasShownEvents));
}

void FeatureAndEventRedPointCheckCtrl::SendRedPointChangedMsg(RedPointType type) {
  // Nothing is lost without a listener: the state stays here, and the window reads it through
  // GetRedPointStatus when it is next shown.
  if (!UIBridge::onFeatureAndEventRedPointStatusChanged.HasHandlers()) return;
  auto args = std::make_shared<FeatureAndEventRedPointStatusChangedArgs>();
  args->type = type;
  args->showRedPoint = GetRedPointStatus(type);
  UIBridge::onFeatureAndEventRedPointStatusChanged(args);
}

}  // namespace Tessary::UI
