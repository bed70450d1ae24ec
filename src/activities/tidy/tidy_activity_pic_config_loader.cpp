/*
 * Works through a queue of picture-name batches in one endless routine, started by the first
 * non-empty batch and reused by later ones. The batch in front is stripped of known names and
 * requested, and stays queued until the reply. m_IsPicConfigLoading keeps requests from
 * overlapping, and m_lastSuccess sets the pause before the next turn.
 */
#include "activities/tidy/tidy_activity_pic_config_loader.h"

#include "common/events/payloads/net_load_args.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/records/temp_picture_records.h"
#include "net/api/net_config_data_loader.h"

namespace Tessary {

ENGINE_COMPONENT(TidyActivityPicConfigLoader);

void TidyActivityPicConfigLoader::OnInit() {}

void TidyActivityPicConfigLoader::LoadPicConfig(const std::shared_ptr<PicList>& list) {
  if (!list || list->empty()) return;
  m_PicConfigLoadQueue.push_back(list);
  if (!m_Coroutine_PicConfigLoadProcess.Running())
    m_Coroutine_PicConfigLoadProcess = StartRoutine(PicConfigLoadProcess());
}

void TidyActivityPicConfigLoader::FilterExistConfigPics(PicList& list) {
  // Goes backwards because erase shifts only the entries after i, which have already been checked.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].empty() || PictureCatalogue::Current().GetGenericPicData(list[i]))
      list.erase(list.begin() + static_cast<long>(i));
  }
}

engine::Routine TidyActivityPicConfigLoader::PicConfigLoadProcess() {
  co_await engine::NextFrame{};
  for (;;) {
    while (m_IsPicConfigLoading || m_PicConfigLoadQueue.empty()) co_await engine::NextFrame{};
    std::shared_ptr<PicList> batch = m_PicConfigLoadQueue.front();
    m_IsPicConfigLoading = true;
    m_lastSuccess = false;
    // Filtered just before the request, since an earlier batch may have brought in some of these
    // names while this one waited.
    FilterExistConfigPics(*batch);
    if (batch->empty()) {
      m_PicConfigLoadQueue.pop_front();
      m_IsPicConfigLoading = false;
      m_lastSuccess = true;
    } else {
      NetConfigDataLoader::Instance()->RequestMultiPictureConfig(
          *batch, NetConfigDataLoader::PayloadCallback<FinishLoadPictureConfigArgs>(
                      this, [this, batch](NetLoadResponseType result,
                                          const std::shared_ptr<FinishLoadPictureConfigArgs>& args) {
                        m_IsPicConfigLoading = false;
                        if (!m_PicConfigLoadQueue.empty()) m_PicConfigLoadQueue.pop_front();
                        if (result != NetLoadResponseType::Success) {
                          // The batch was taken from the front above, so with A and B queued a
                          // failed A leaves B, A.
                          m_PicConfigLoadQueue.push_back(batch);
                          return;
                        }
                        PicList names;
                        if (args) {
                          for (const TempData_GalleryPicture& picture : args->picList) names.push_back(picture.picName);
                        }
                        m_lastSuccess = true;
                        onPicConfigLoadSuccess(names);
                      }));
      while (m_IsPicConfigLoading) co_await engine::NextFrame{};
    }
    if (m_lastSuccess) {
      co_await engine::NextFrame{};
    } else {
      // Batches queued meanwhile wait out these ten minutes too, as the one routine serves them
      // all.
      co_await engine::Seconds(kRetryPauseSeconds);
    }
  }
}

}  // namespace Tessary
