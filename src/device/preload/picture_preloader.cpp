/*
 * Downloads one picture's thumbnail and then its npic, one part at a time, with the progress kept
 * as flags in the shared LoadInfo. A call of Step starts at most one part, and the loader's answer
 * comes back through OnPartFinished, which sets the flags, calls the handlers and frees the slot
 * after the second part or a failure. A finished thumbnail does not start the npic by itself; that
 * takes another Step.
 */
#include "device/preload/picture_preloader.h"

#include "data/analytics/analytics_reports.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "picture/files/picture_files.h"

namespace Tessary {

namespace {

void LoadInBackground(const std::string& picName, bool thumbnail, const std::function<void(bool)>& onFinish) {
  FD::PictureFiles* data = FD::PictureFiles::Running();
  if (!data) {
    // Without an answer the part would count as loading for good and Step would start nothing
    // more.
    onFinish(false);
    return;
  }
  if (thumbnail) {
    data->LoadImageIconFromNetInBackground(picName, onFinish);
  } else {
    data->LoadImageDataFromNetInBackground(picName, onFinish);
  }
}

/// The analytics event of a part's start or success.
void Report(const LoadInfo& info, bool arrived, bool thumbnail, int milliseconds) {
  AnalyticsReports::Current().PreloadStep(info.picName, static_cast<int>(info.scene), arrived, thumbnail, milliseconds);
}

}  // namespace

void PicturePreloader::SetPartLoaders(PartLoader thumbnail, PartLoader npic) {
  loadThumbnail_ = std::move(thumbnail);
  loadNpic_ = std::move(npic);
}

void PicturePreloader::SetLoadInfo(std::shared_ptr<LoadInfo> info) {
  m_loadInfo = std::move(info);
  m_isFinish = false;
}

bool PicturePreloader::isLoading() const {
  return m_loadInfo && (m_loadInfo->isLoadingThumbnail || m_loadInfo->isLoadingNpic);
}

void PicturePreloader::Step() {
  if (!m_loadInfo || !m_isCanLoad || isLoading()) return;
  if (!m_loadInfo->isFinishLoadThumbnail) {
    StartPart(true);
  } else if (!m_loadInfo->isFinishLoadNpic) {
    StartPart(false);
  }
}

void PicturePreloader::StartPart(bool thumbnail) {
  // The copy keeps picName alive during the loader call, since an answer given at once may reset
  // m_loadInfo.
  const std::shared_ptr<LoadInfo> info = m_loadInfo;
  if (thumbnail) {
    engine::LogInfo("开始下载{}缩略图", info->picName);
    // Set before the loader is called, which may answer before it returns; set afterwards, the
    // flag would stay true.
    info->isLoadingThumbnail = true;
  } else {
    engine::LogInfo("开始下载{} npic", info->picName);
    info->isLoadingNpic = true;
  }
  m_loadTime = static_cast<float>(engine::Time::GameTime());
  Report(*info, false, thumbnail, 0);
  std::function<void(bool)> onFinish = [self = engine::Ref<PicturePreloader>(this), info, thumbnail](bool success) {
    if (PicturePreloader* preloader = self.Get()) preloader->OnPartFinished(info, thumbnail, success);
  };
  const PartLoader& loader = thumbnail ? loadThumbnail_ : loadNpic_;
  if (loader) {
    loader(info->picName, std::move(onFinish));
  } else {
    LoadInBackground(info->picName, thumbnail, onFinish);
  }
}

void PicturePreloader::OnPartFinished(std::shared_ptr<LoadInfo> info, bool thumbnail, bool success) {
  if (thumbnail) {
    info->isLoadingThumbnail = false;
  } else {
    info->isLoadingNpic = false;
  }
  if (!success) {
    if (thumbnail) {
      engine::LogError("{}缩略图预下载失败", info->picName);
    } else {
      engine::LogError("{} npic 预下载失败", info->picName);
    }
    // A failed picture is dropped without a retry, and the comparison spares another picture that
    // took the slot meanwhile.
    if (m_loadInfo == info) m_loadInfo.reset();
    return;
  }
  // Game time is in seconds: a start at 10 and an end at 12.5 give 2500.
  const int milliseconds = static_cast<int>((engine::Time::GameTime() - m_loadTime) * 1000);
  Report(*info, true, thumbnail, milliseconds);
  if (thumbnail) {
    engine::LogInfo("{}缩略图下载完成, 耗时:{}", info->picName, milliseconds);
    // Set before the handler runs, as the manager's handler stores both flags from info.
    info->isFinishLoadThumbnail = true;
    if (onFinishLoadThumbnail) onFinishLoadThumbnail(info);
  } else {
    engine::LogInfo("{} npic下载完成,耗时:{}", info->picName, milliseconds);
    info->isFinishLoadNpic = true;
    if (onFinishLoadNpic) onFinishLoadNpic(info);
  }
  if (info->isFinishLoadThumbnail && info->isFinishLoadNpic) {
    m_isFinish = true;
    if (onFinishLoadHandler) onFinishLoadHandler(info);
    if (m_loadInfo == info) m_loadInfo.reset();
  }
}

}  // namespace Tessary
