/*
 * Serves egg textures from four slots, each pairing a texture with the callback that ends its
 * load. A request returns the held texture if the index matches; otherwise it empties the slot,
 * builds an asset name and loads synchronously. The Cur… indices outlive a release, so an index
 * means something only while its slot is held.
 */
#include "ui/activities/easter/egg/easter_res_ctrl.h"

#include <fmt/format.h>

#include "device/packages/ya_game_loader.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace Tessary::UI {

ENGINE_COMPONENT(EasterResCtrl);

// Clearing `release` is what makes Held() false, so a second call does nothing.
void EasterResCtrl::Slot::Release() {
  if (release) release();
  release = {};
  texture = {};
}

std::string EasterResCtrl::ColorAssetName(int index) {
  // Choices count from 0 and asset names from 1: -1 gives color0, 0 gives color1.
  return index < 0 ? std::string("easterEgg_2024_color0") : fmt::format("easterEgg_2024_color{}", index + 1);
}

std::string EasterResCtrl::AssetName(SelectType type, int index) {
  switch (type) {
    case SelectType::Color:
      return ColorAssetName(index);
    case SelectType::Emoji:
      return fmt::format("easterEgg_2024_emoji{}", index + 1);
    case SelectType::Pattern:
      return fmt::format("easterEgg_2024_pattern{}", index + 1);
    case SelectType::Sticker:
      break;
  }
  return {};
}

// Leaves the slot untouched on failure. Release the slot first, since success overwrites its old
// callback.
bool EasterResCtrl::Load(const std::string& name, Slot& slot) {
  auto loaded = YAGameLoader::Instance()->LoadYAssetSync<engine::Texture>(GameYAPackage::Easter, name, false);
  if (!loaded || !*loaded) return false;
  slot.texture = loaded->Object;
  slot.release = loaded->Release;
  return true;
}

engine::Ref<engine::Texture> EasterResCtrl::GetTex_Color(int index, bool baseTex) {
  Slot& slot = baseTex ? resultTex_color_base : resultTex_color_cover;
  int& current = baseTex ? CurColorIndex_Base : CurColorIndex_Cover;
  if (index == current && slot.Held()) return slot.texture;
  slot.Release();
  // Must come before the load: kEmptySlot is negative, so ColorAssetName would turn it into the
  // plain egg.
  if (index == kEmptySlot) {
    current = kEmptySlot;
    return {};
  }
  if (!Load(ColorAssetName(index), slot)) return {};
  current = index;
  return slot.texture;
}

engine::Ref<engine::Texture> EasterResCtrl::GetTex(SelectType type, int index) {
  if (type == SelectType::Color) {
    engine::LogError("Error interface!");
    return {};
  }
  if (type != SelectType::Emoji && type != SelectType::Pattern) return {};
  // Returns before the slot is touched, so a negative index leaves the held texture loaded.
  if (index < 0) return {};
  Slot& slot = type == SelectType::Emoji ? resultTex_emoji : resultTex_pattern;
  int& current = type == SelectType::Emoji ? CurEmojiIndex : CurPatternIndex;
  if (index == current && slot.Held()) return slot.texture;
  slot.Release();
  if (!Load(AssetName(type, index), slot)) {
    engine::LogError("GetTex failed {} {}", type == SelectType::Emoji ? "Emoji" : "Pattern", index);
    return {};
  }
  current = index;
  return slot.texture;
}

void EasterResCtrl::ReleaseTex(SelectType type, bool baseColor) {
  switch (type) {
    case SelectType::Pattern:
      resultTex_pattern.Release();
      break;
    case SelectType::Emoji:
      resultTex_emoji.Release();
      break;
    case SelectType::Color:
      (baseColor ? resultTex_color_base : resultTex_color_cover).Release();
      break;
    case SelectType::Sticker:
      break;
  }
}

// Also runs from OnDestroy; repeating it is harmless because released slots are empty.
void EasterResCtrl::OnExit() {
  resultTex_color_base.Release();
  resultTex_color_cover.Release();
  resultTex_pattern.Release();
  resultTex_emoji.Release();
}

}  // namespace Tessary::UI
