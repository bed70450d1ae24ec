/*
 * Declares the proxy that holds the funnel record in memory between loading and writing. Callers
 * run Load first, then mark steps with the adders and query them with the matching checks, and
 * call WriteToFile when the marks should be stored.
 */
#pragma once

#include <optional>
#include <string>

#include "commerce/records/statistics_operation_types.h"
#include "commerce/records/statistics_records.h"
#include "data/proxies/data_proxy.h"

namespace Tessary {

/// The owner of "pstsp.sd", the once-only funnel marks. Every operation does nothing (false) while no record is
/// loaded; the adders ignore an empty name.
class StatisticsSpecialDataProxy final : public FD::DataProxy {
 public:
  // Does nothing; the record comes into being in Load.
  void Init() {}
  void Load() override;
  void WriteToFile() const;

  void AddPictureOperation(const std::string& picName, StatisticsImageFunnelOperationNormalType kind);
  void AddPictureOperation(const std::string& picName, StatisticsImageFunnelOperationSpecialType kind);
  // Not const, unlike the story book and theme checks, because it goes through FindImage, which
  // returns a pointer to a changeable entry.
  bool IsPicExistOperation(const std::string& picName, StatisticsImageFunnelOperationNormalType kind);
  bool IsPicExistOperation(const std::string& picName, StatisticsImageFunnelOperationSpecialType kind);
  void AddStoryBookOperation(const std::string& storyName, StatisticsStoryBookOperationType kind);
  bool IsStoryBookExistOperation(const std::string& storyName, StatisticsStoryBookOperationType kind) const;
  void AddFeatureThemeOperation(const std::string& featureThemeId, StatisticsFeatureThemeOperationType kind);
  bool IsFeatureThemeExistOperation(const std::string& featureThemeId, StatisticsFeatureThemeOperationType kind) const;
  void AddImageRecordOperation(const std::string& picName, ImageRecordType kind);
  bool IsImageRecordOperation(const std::string& picName, ImageRecordType kind) const;

  // Gives a read-only view, or null before Load. The proxy keeps ownership, so do not hold the
  // pointer across another Load.
  const StatisticsSpecialData* data() const { return mStatistcsSpecialData ? &*mStatistcsSpecialData : nullptr; }

 private:
  // Empty until Load runs, which is the state that the guards in the methods test for.
  std::optional<StatisticsSpecialData> mStatistcsSpecialData;
};

}  // namespace Tessary
