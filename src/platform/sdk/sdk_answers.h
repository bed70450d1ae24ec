#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/sdk_records.h"

/// Small readers and writers that both bindings share for the native side's texts.
namespace SDK::Answers {

/// Splits at every `separator`, keeping empty pieces: "a,,b" gives "a", "", "b"; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// The number that the whole text spells, blanks around allowed; none otherwise.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The text of a JSON value as the native side reads it: a text as it stands, anything else as JSON.
std::string ValueText(const Game::JsonValue& value);

/// The store backend's product configuration: {"groupIndex", "inAppProductInfo": [{"name", "price", "payId",
/// "consumable", "shopItemId"}]}. None for empty text or text that is not JSON; an empty list when the group or the
/// list is missing.
std::optional<std::vector<PayProductInfo>> ParsePayConfig(std::string_view text);

}  // namespace SDK::Answers

namespace SDK::Answers {

/// The video-to-album answer of both platforms: empty text is a success, "1" a refused access and "2" a failure;
/// any other text answers nothing.
std::optional<SavePhotoResult> VideoAlbumResult(std::string_view text);

/// A "mailto" link whose address, subject and body are percent-encoded (the address keeps its "@"), so that a "#",
/// "&" or "?" in them stays text instead of ending the body or adding fields.
std::string MailtoLink(std::string_view target, std::string_view subject, std::string_view body);

}  // namespace SDK::Answers
