/*
 * Keeps the finished guide steps in memory and rewrites the whole file at each new step. Load must
 * come first: until it has run, writes and additions do nothing and every step counts as finished.
 */
#include "data/guide/guide_data_proxy.h"

#include <algorithm>

#include "data/files/file_util.h"
#include "data/paths/path_define.h"

namespace Tessary::FD {

void GuideDataProxy::Load() {
  const std::string path = PathDefine::GetPlayerSavePath(kFileName);
  if (FileUtil::Exists(path)) {
    if (auto bytes = FileUtil::ReadAllBytes(path)) m_SaveData = GuideSaveData::FromBytes(*bytes);
  }
  // A missing or unreadable file starts an empty record, so later steps can still be added.
  if (!m_SaveData) m_SaveData.emplace();
  m_IsDone = true;
}

void GuideDataProxy::WriteToFile() {
  if (!m_SaveData) return;
  FileUtil::WriteAllBytes(PathDefine::GetPlayerSavePath(kFileName), m_SaveData->ToBytes());
}

void GuideDataProxy::AddGuideStep(std::string_view name) {
  if (!m_SaveData || IsFinishedGuideStep(name)) return;
  m_SaveData->guideSteps.emplace_back(name);
  WriteToFile();
}

bool GuideDataProxy::IsFinishedGuideStep(std::string_view step) const {
  if (!m_SaveData) return true;
  const auto& steps = m_SaveData->guideSteps;
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

}  // namespace Tessary::FD
