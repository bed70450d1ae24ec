/*
 * Fills in a recording's settings from the playback target and the picture's own data; the size
 * and the end hold keep their earlier values when those sources give nothing.
 */
#include "painting/playback/paint_playback_record_context_data.h"

#include <cmath>

#include "data/records/pic_data.h"
#include "engine/render/render_target.h"
#include "facades/player/data_helper.h"
#include "painting/playback/paint_playback_helper.h"

namespace Tessary {

void PaintPlaybackRecordContextData::InitDefaultParams(const std::string& picNameID) {
  const engine::Ref<engine::RenderTarget> target = PaintPlaybackHelper::GetPlaybackTexture();
  if (target && target->Width() > 0 && target->Height() > 0) {
    const float w = static_cast<float>(target->Width()), h = static_cast<float>(target->Height());
    if (w < h) {
      width = kDefaultSize;
      // A target of 1000 by 1500 gives 768 by 1152; a fraction is cut off.
      height = static_cast<int>(std::floor(h / w * kDefaultSize));
    } else if (w > h) {
      height = kDefaultSize;
      width = static_cast<int>(std::floor(w / h * kDefaultSize));
    } else {
      width = height = kDefaultSize;
    }
  }
  // A count of zero or less does not replace the earlier value, which is 300 by default.
  if (const std::shared_ptr<IPicData> picture = DataHelper::GetGenericPicData(picNameID);
      picture && picture->GetIsAPPic() && picture->GetAPPicVideoEndingFrameCount() > 0) {
    apPicVideoEndingFrameCount = picture->GetAPPicVideoEndingFrameCount();
  }
  useWaterMark = !DataHelper::IsPicRemoveWatermark(picNameID);
}

}  // namespace Tessary
