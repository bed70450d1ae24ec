#pragma once

// The pages of the GPU that small textures share. Internal to the renderer.

#include <cstddef>
#include <optional>

#include "engine/core/object.h"

namespace engine {
class Texture;
}  // namespace engine

namespace engine::detail {

/// Hands out the slots of shared pages: square pages of `kSlotsPerSide` x `kSlotsPerSide` slots, each of one texture
/// of up to `Texture::kSharedSide` texels a side with a border of one texel around it, where bilinear sampling at
/// the texture's edge finds copies of its edge texels as clamping would. A page is made when every page is full, or
/// ahead of that by `MakeAhead`. One blank page stays ready while others hold textures, and so do the pages made
/// ahead under a context before its first texture; any other page goes when its last texture leaves it. Main thread
/// only.
class SharedPages {
 public:
  static constexpr int kSlotsPerSide = 4;
  static constexpr int kSlotSide = 512 + 2;
  static constexpr int kPageSide = kSlotsPerSide * kSlotSide;
  /// Making a page costs the software renderer, in one frame, about what its sixteen textures would cost alone: two
  /// pages hold a screen of thumbnails and those just scrolled past, and the rest stay alone, each made in its frame.
  static constexpr size_t kMostPages = 2;

  struct Taken {
    Ref<Texture> page;
    int index;
    int x;  ///< Where the slot's texture starts on the page, inside its border.
    int y;
  };

  /// A free slot on the fullest page that has one, so that pages left with few textures empty and go; none when
  /// `kMostPages` pages are full.
  static std::optional<Taken> Take();
  /// Gives a slot back; a page left blank goes, unless it can be the one kept ready.
  static void Give(const Ref<Texture>& page, int index);
  /// Makes the next page, blank, when every page holds a texture and there is room for one more, and the storage
  /// again of a blank page whose context went. The driver makes a page's storage at once, about 12 ms of the
  /// software renderer, so the frame loop calls this in a frame where no list moves: a list that fills its last
  /// slots while flung then finds the page made. With `screen_still` (what the frame drew was what the screen showed
  /// already) it also makes the pages of a context that has made none, one a frame, before its first texture.
  static void MakeAhead(bool screen_still);
  /// The pages there are now.
  static size_t PageCount();

 private:
  static Ref<Texture> MakePage();
};

}  // namespace engine::detail
