/*
 * Handles a tap on a featured picture by running it through a chain of early returns and, if it
 * passes, sending the click on through `UIBridge`.
 */
#include "ui/home/feature/feature_picture_click.h"

#include <memory>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "data/records/base_picture.h"
#include "engine/core/input.h"
#include "facades/player/data_helper.h"
#include "ui/home/feature/feature_pic_lock_mask_comp.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

void OpenFeaturedPicture(const std::string& picName, bool isTextureLoad, engine::Component& window, PicTypeInUI type) {
  // The cooldown call stands last, so an empty name or a multi-finger tap returns without touching
  // its state.
  if (picName.empty() || engine::Input::TouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD()) return;
  // This fires before the lock and texture tests, so listeners also hear of taps that open
  // nothing.
  if (UIResponse::onImageButtonClicked.HasHandlers()) UIResponse::onImageButtonClicked(picName, PicViewType::Featured);
  // The lookup uses the `feature` type whatever `type` is; `type` just travels on in the
  // arguments.
  const auto picture = DataHelper::GetPicDataWithType(picName, PicTypeInUI::feature);
  if (FeaturePicLockMaskComp::IsFeaturePicLocked(picture.get()) && !DataHelper::IsVipOrSuperVip()) return;
  if (!isTextureLoad) {
    Panel_CommonTipView::CheckToShowView(LocalizationAgent::GetText("Picture will be ready soon"));
    return;
  }
  if (!UIBridge::onPictureItemClick.HasHandlers()) return;
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = picName;
  args->IPictureWindow = engine::Ref<engine::Component>(&window);
  args->viewType = PicViewType::Featured;
  args->picTypeInUI = type;
  UIBridge::onPictureItemClick(args);
}

}  // namespace Tessary::UI
