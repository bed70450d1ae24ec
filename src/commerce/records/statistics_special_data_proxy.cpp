/*
 * Records which steps a picture, story book or feature theme has been through, and answers whether
 * a given step was already marked. Load reads the record or starts an empty one, the adders then
 * set marks in memory, and WriteToFile stores the result; no adder writes by itself, so a caller
 * must do so to keep the marks. Picture and image-record marks are bits of a 64-bit word, while
 * story books and themes share two templates that work on a MultipleInt.
 */
#include "commerce/records/statistics_special_data_proxy.h"

#include "commerce/records/statistics_record_file.h"
#include "data/paths/path_define.h"

namespace Tessary {

namespace {

// The remainder keeps the shift within 0 to 63, since shifting a 64-bit value by 64 or more is
// undefined. Bit(3) is 8, and Bit(66) wraps to bit 2, which is 4, so kinds that are 64 apart would
// share a mark.
uint64_t Bit(int n) { return uint64_t{1} << (static_cast<unsigned>(n) % 64); }

/// Marks `kind` done in the funnel's entry for `key`, which is made, named, when the funnel has none.
template <typename Funnel, typename Entry = typename Funnel::mapped_type>
void AddOperation(Funnel& funnel, const std::string& key, std::string Entry::*name, int kind) {
  // operator[] makes a default entry for a new key; the name is then written each time, which
  // changes nothing for an entry that already has it.
  auto& entry = funnel[key];
  entry.*name = key;
  entry.Operation.AddTarget(kind);
}

/// Whether the funnel's entry for `key` has `kind` done.
template <typename Funnel>
bool HasOperation(const Funnel& funnel, const std::string& key, int kind) {
  // Uses find, not operator[], so that a mere question never adds an entry to the stored funnel.
  auto found = funnel.find(key);
  return found != funnel.end() && found->second.Operation.Contains(kind);
}

}  // namespace

void StatisticsSpecialDataProxy::Load() {
  mStatistcsSpecialData = ReadStatisticsRecord<StatisticsSpecialData>(PathDefine::GetStatisticsSpecialDataPath());
  // When no record could be read, an empty one takes its place, so the adders work after Load in
  // either case.
  if (!mStatistcsSpecialData) mStatistcsSpecialData.emplace();
  // The picture index is not part of the stored fields, so it has to be rebuilt here before the
  // first lookup.
  mStatistcsSpecialData->CheckAndReset();
  m_IsDone = true;
}

void StatisticsSpecialDataProxy::WriteToFile() const {
  if (!mStatistcsSpecialData) return;
  WriteStatisticsRecord(*mStatistcsSpecialData, PathDefine::GetStatisticsSpecialDataPath());
}

void StatisticsSpecialDataProxy::AddPictureOperation(const std::string& picName,
                                                     StatisticsImageFunnelOperationNormalType kind) {
  if (!mStatistcsSpecialData || picName.empty()) return;
  // OR makes a repeated mark harmless: a word of 5 marked with kind 1 becomes 7, and stays 7 when
  // marked again.
  mStatistcsSpecialData->FindOrAddImage(picName).NormalOperation |= Bit(static_cast<int>(kind));
}

void StatisticsSpecialDataProxy::AddPictureOperation(const std::string& picName,
                                                     StatisticsImageFunnelOperationSpecialType kind) {
  if (!mStatistcsSpecialData || picName.empty()) return;
  // Special kinds have a word of their own, so a special and a normal kind with the same number do
  // not clash.
  mStatistcsSpecialData->FindOrAddImage(picName).SpecailOperation |= Bit(static_cast<int>(kind));
}

bool StatisticsSpecialDataProxy::IsPicExistOperation(const std::string& picName,
                                                     StatisticsImageFunnelOperationNormalType kind) {
  if (!mStatistcsSpecialData) return false;
  // An unknown picture gives null and so answers false, without being added to the list.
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
  // The member pointer tells the shared template which field holds the name, as the two entry
  // types call it differently.
  AddOperation(mStatistcsSpecialData->StoryBookFunnel, storyName, &StatisticsStoryBookPropertyDefine::StoryName,
               static_cast<int>(kind));
}

bool StatisticsSpecialDataProxy::IsStoryBookExistOperation(const std::string& storyName,
                                                           StatisticsStoryBookOperationType kind) const {
  if (!mStatistcsSpecialData) return false;
  return HasOperation(mStatistcsSpecialData->StoryBookFunnel, storyName, static_cast<int>(kind));
}

void StatisticsSpecialDataProxy::AddFeatureThemeOperation(const std::string& featureThemeId,
                                                          StatisticsFeatureThemeOperationType kind) {
  if (!mStatistcsSpecialData || featureThemeId.empty()) return;
  AddOperation(mStatistcsSpecialData->FeatureThemeFunnel, featureThemeId,
               &StatisticsFeatureThemePropertyDefine::featureThemeId, static_cast<int>(kind));
}

bool StatisticsSpecialDataProxy::IsFeatureThemeExistOperation(const std::string& featureThemeId,
                                                              StatisticsFeatureThemeOperationType kind) const {
  if (!mStatistcsSpecialData) return false;
  return HasOperation(mStatistcsSpecialData->FeatureThemeFunnel, featureThemeId, static_cast<int>(kind));
}

void StatisticsSpecialDataProxy::AddImageRecordOperation(const std::string& picName, ImageRecordType kind) {
  if (!mStatistcsSpecialData || picName.empty()) return;
  // New marks go to the map only. A new entry starts with recordData 0, and at the next load the
  // map's entry takes precedence over a listed one of the same name.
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
