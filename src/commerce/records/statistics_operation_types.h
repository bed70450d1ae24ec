#pragma once

#include "commerce/analytics/wire_enum.h"

namespace Tessary {

/// The steps of the picture funnel; each sets the bit numbered by its value in the picture's record.
VEYRIN_WIRE_ENUM(StatisticsImageFunnelOperationNormalType, show = 1, click, enter, start, finish, download, share, like,
                 quit, unfinish)
VEYRIN_WIRE_ENUM(StatisticsImageFunnelOperationSpecialType, likeUnFinish = 1, likeFinish, clikc_ad)
VEYRIN_WIRE_ENUM(StatisticsStoryBookOperationType, show = 1, no_cover_click, click, enter)
VEYRIN_WIRE_ENUM(StatisticsFeatureThemeOperationType, click_facebook_comment, click_mask, newShow, click_theme)
/// Marks of a picture's image record.
VEYRIN_WIRE_ENUM(ImageRecordType, dislike = 1)

}  // namespace Tessary
