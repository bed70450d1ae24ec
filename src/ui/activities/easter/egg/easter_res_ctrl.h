#pragma once

#include <functional>
#include <string>

#include "activities/easter/egg/easter_game_record.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace Tessary::UI {

/// Loads the egg's decoration textures from the Easter package on demand, one held per slot: the base colour, the
/// colour wiping in over it, the pattern and the expression. The same index reuses what is loaded; another index
/// lets the old texture go before the new one loads.
class EasterResCtrl final : public engine::Component {
 public:
  /// The index that marks an emptied colour slot.
  static constexpr int kEmptySlot = -5920;
  static constexpr int kNothingLoaded = -10;

  /// The colour texture of a choice, -1 for the plain egg; `baseTex` picks the base slot, else the cover slot.
  engine::Ref<engine::Texture> GetTex_Color(int index, bool baseTex);
  /// The expression or pattern texture of a choice; none below 0.
  engine::Ref<engine::Texture> GetTex(SelectType type, int index);
  void ReleaseTex(SelectType type, bool baseColor);
  void OnExit();

  /// The package's name of a decoration texture.
  static std::string ColorAssetName(int index);
  static std::string AssetName(SelectType type, int index);

  int CurColorIndex_Base = kNothingLoaded;
  int CurColorIndex_Cover = kNothingLoaded;
  int CurPatternIndex = kNothingLoaded;
  int CurEmojiIndex = kNothingLoaded;

 protected:
  void OnDestroy() override { OnExit(); }

 private:
  /// One held texture and the release of its load.
  struct Slot {
    engine::Ref<engine::Texture> texture;
    std::function<void()> release;
    bool Held() const { return static_cast<bool>(release); }
    void Release();
  };

  static bool Load(const std::string& name, Slot& slot);

  Slot resultTex_color_base;
  Slot resultTex_color_cover;
  Slot resultTex_pattern;
  Slot resultTex_emoji;
};

}  // namespace Tessary::UI
