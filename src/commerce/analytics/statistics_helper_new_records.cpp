// The catalogue's pass-throughs to the statistics records, which the data owner holds.

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "commerce/records/statistics_special_data_proxy.h"
#include "data/proxies/running_proxy.h"

namespace Tessary {

namespace {

// The running proxy is looked up on each call, and a null result is allowed for. Without it the
// queries below answer false and the adds do nothing, so no caller needs to check first.
StatisticsSpecialDataProxy* Marks() { return FD::RunningProxy<StatisticsSpecialDataProxy>::Get(); }

}  // namespace

// False has three causes: the step is not recorded, the name is empty, or the proxy is not
// running. A caller therefore cannot take false as proof that the step never happened.
bool StatisticsHelper_New::IsPicExistOperation(const std::string& picName,
                                               StatisticsImageFunnelOperationNormalType kind) {
  auto* marks = Marks();
  return marks && !picName.empty() && marks->IsPicExistOperation(picName, kind);
}

// The empty-name test sits in the query alone. An empty name is handed to the proxy here, but it
// never reads back as recorded through this class.
void StatisticsHelper_New::AddPictureOperation(const std::string& picName,
                                               StatisticsImageFunnelOperationNormalType kind) {
  if (auto* marks = Marks()) marks->AddPictureOperation(picName, kind);
}

// The type of the kind argument picks this overload, so normal and special steps reach different
// proxy methods under the same name.
bool StatisticsHelper_New::IsPicExistOperation(const std::string& picName,
                                               StatisticsImageFunnelOperationSpecialType kind) {
  auto* marks = Marks();
  return marks && !picName.empty() && marks->IsPicExistOperation(picName, kind);
}

void StatisticsHelper_New::AddPictureOperation(const std::string& picName,
                                               StatisticsImageFunnelOperationSpecialType kind) {
  if (auto* marks = Marks()) marks->AddPictureOperation(picName, kind);
}

bool StatisticsHelper_New::IsImageRecordOperation(const std::string& picName, ImageRecordType kind) {
  auto* marks = Marks();
  // The null test must stay first, because the short-circuit is what keeps the call off a null
  // pointer.
  return marks && !picName.empty() && marks->IsImageRecordOperation(picName, kind);
}

void StatisticsHelper_New::AddImageRecordOperation(const std::string& picName, ImageRecordType kind) {
  if (auto* marks = Marks()) marks->AddImageRecordOperation(picName, kind);
}

bool StatisticsHelper_New::IsStoryBookExistOperation(const std::string& storyName,
                                                     StatisticsStoryBookOperationType kind) {
  auto* marks = Marks();
  return marks && !storyName.empty() && marks->IsStoryBookExistOperation(storyName, kind);
}

void StatisticsHelper_New::AddStoryBookOperation(const std::string& storyName, StatisticsStoryBookOperationType kind) {
  if (auto* marks = Marks()) marks->AddStoryBookOperation(storyName, kind);
}

// Follows the picture queries, with the theme id in place of the picture name: an empty id is
// answered here and never reaches the proxy.
bool StatisticsHelper_New::IsFeatureThemeExistOperation(const std::string& themeId,
                                                        StatisticsFeatureThemeOperationType kind) {
  auto* marks = Marks();
  return marks && !themeId.empty() && marks->IsFeatureThemeExistOperation(themeId, kind);
}

void StatisticsHelper_New::AddFeatureThemeOperation(const std::string& themeId,
                                                    StatisticsFeatureThemeOperationType kind) {
  if (auto* marks = Marks()) marks->AddFeatureThemeOperation(themeId, kind);
}

int StatisticsHelper_New::Liquidity::GetAppLaunchCount() {
  // This count comes from the liquidity proxy, not from the one Marks() returns, so either can be
  // absent without the other. A result of 0 means no launches counted or no proxy running.
  const LiquidityStatisticsProxy* liquidity = FD::RunningProxy<LiquidityStatisticsProxy>::Get();
  return liquidity ? liquidity->GetAppLaunchCount() : 0;
}

}  // namespace Tessary
