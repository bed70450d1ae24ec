#include "commerce/records/statistics_special_data_proxy.h"

#include "data/files/file_util.h"
#include "data/files/serialize_util.h"
#include "data/paths/path_define.h"

namespace Tessary {

namespace {

uint64_t Bit(int n) { return uint64_t{1} << (static_cast<unsigned>(n) % 64); }

}  // namespace

void StatisticsSpecialDataProxy::Load() {
  mStatistcsSpecialData.reset();
  if (const std::string path = PathDefine::GetStatisticsSpecialDataPath(); FileUtil::Exists(path)) {
    if (auto bytes = FileUtil::ReadAllBytes(path))
      mStatistcsSpecialData = FD::SerializeUtil::ToObjectFromEncode<StatisticsSpecialData>(*bytes);
  }
  if (!mStatistcsSpecialData) mStatistcsSpecialData.emplace();
  mStatistcsSpecialData->CheckAndReset();
  m_IsDone = true;
}

void StatisticsSpecialDataProxy::WriteToFile() const {
  if (!mStatistcsSpecialData) return;
  if (auto bytes = FD::SerializeUtil::ToBytesAndEncode(*mStatistcsSpecialData)) {
    FileUtil::WriteAllBytes(PathDefine::GetStatisticsSpecialDataPath(), *bytes);
  }
}

void StatisticsSpecialDataProxy::AddPictureOperation(const std::string& picName,
                                                     StatisticsImageFunnelOperationNormalType kind) {
  if (!mStatistcsSpecialData || picName.empty()) return;
  mStatistcsSpecialData->FindOrAddImage(picName).NormalOperation |= Bit(static_cast<int>(kind));
}

void StatisticsSpecialDataProxy::AddPictureOperation(const std::string& picName,
                                                     StatisticsImageFunnelOperationSpecialType kind) {
  if (!mStatistcsSpecialData || picName.empty()) return;
  mStatistcsSpecialData->FindOrAddImage(picName).SpecailOperation |= Bit(static_cast<int>(kind));
}

bool StatisticsSpecialDataProxy::IsPicExistOperation(const std::string& picName,
                                                     StatisticsImageFunnelOperationNormalType kind) {
  if (!mStatistcsSpecialData) return false;
  const auto* image = mStatistcsSpecialData->FindImage(picName);
  return image && (image->NormalOperation & Bit(static_cast<int>(kind))) != 0;
}

bool StatisticsSpecialDataProxy::IsPicExistOperation(const std::string& picName,
                                                     StatisticsImageFunnelOperationSpecialType kind) {
  if (!mStatistcsSpecialData) return false;
  const auto* image = mStatistcsSpecialData->FindImage(picName);
  return image && (image->SpecailOperation & Bit(static_cast<int>(kind))) != 0;
}

void StatisticsSpecialDataProxy::AddStoryBookOperation(const std::string& storyName,
                                                       StatisticsStoryBookOperationType kind) {
  if (!mStatistcsSpecialData || storyName.empty()) return;
  auto& entry = mStatistcsSpecialData->StoryBookFunnel[storyName];
  entry.StoryName = storyName;
  entry.Operation.AddTarget(static_cast<int>(kind));
}

bool StatisticsSpecialDataProxy::IsStoryBookExistOperation(const std::string& storyName,
                                                           StatisticsStoryBookOperationType kind) const {
  if (!mStatistcsSpecialData) return false;
  auto found = mStatistcsSpecialData->StoryBookFunnel.find(storyName);
  return found != mStatistcsSpecialData->StoryBookFunnel.end() &&
         found->second.Operation.Contains(static_cast<int>(kind));
}

void StatisticsSpecialDataProxy::AddFeatureThemeOperation(const std::string& featureThemeId,
                                                          StatisticsFeatureThemeOperationType kind) {
  if (!mStatistcsSpecialData || featureThemeId.empty()) return;
  auto& entry = mStatistcsSpecialData->FeatureThemeFunnel[featureThemeId];
  entry.featureThemeId = featureThemeId;
  entry.Operation.AddTarget(static_cast<int>(kind));
}

bool StatisticsSpecialDataProxy::IsFeatureThemeExistOperation(const std::string& featureThemeId,
                                                              StatisticsFeatureThemeOperationType kind) const {
  if (!mStatistcsSpecialData) return false;
  auto found = mStatistcsSpecialData->FeatureThemeFunnel.find(featureThemeId);
  return found != mStatistcsSpecialData->FeatureThemeFunnel.end() &&
         found->second.Operation.Contains(static_cast<int>(kind));
}

void StatisticsSpecialDataProxy::AddImageRecordOperation(const std::string& picName, ImageRecordType kind) {
  if (!mStatistcsSpecialData || picName.empty()) return;
  auto& entry = mStatistcsSpecialData->ImageRecordDict[picName];
  entry.picName = picName;
  entry.recordData |= Bit(static_cast<int>(kind));
}

bool StatisticsSpecialDataProxy::IsImageRecordOperation(const std::string& picName, ImageRecordType kind) const {
  if (!mStatistcsSpecialData) return false;
  auto found = mStatistcsSpecialData->ImageRecordDict.find(picName);
  return found != mStatistcsSpecialData->ImageRecordDict.end() &&
         (found->second.recordData & Bit(static_cast<int>(kind))) != 0;
}

}  // namespace Tessary
