#pragma once

#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "picture/container/image_meta_data.h"
#include "picture/container/room_area_data.h"

namespace Tessary {

/// The JSON text of the container's records, keys spelled as the fields. A missing key keeps the field's default;
/// a value of the wrong kind is an error that names the key.
std::string ToJsonText(const ImageMetaData& record);
std::string ToJsonText(const RoomAreaData& record);

engine::Result<ImageMetaData> ImageMetaDataFromJson(std::string_view text);
engine::Result<RoomAreaData> RoomAreaDataFromJson(std::string_view text);

}  // namespace Tessary
