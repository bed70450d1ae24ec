#pragma once

namespace Tessary::UI {

/// What the player did in the egg game, as the first-time guide hears it.
enum class EasterPlayerOperateType : int {
  ChangeColor = 0,
  PutSticker = 1,
  ChangeEmoji = 2,
  ChangePattern = 3,
  ClickNavigate_Color = 4,
  ClickNavigate_Sticker = 5,
  ClickNavigate_Emoji = 6,
  ClickNavigate_Pattern = 7,
};

}  // namespace Tessary::UI
