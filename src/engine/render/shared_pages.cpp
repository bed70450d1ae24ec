#include "engine/render/shared_pages.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"

namespace engine::detail {
namespace {

constexpr int kSlots = SharedPages::kSlotsPerSide * SharedPages::kSlotsPerSide;

struct Page {
  Ref<Texture> texture;
  std::bitset<kSlots> used;
};

std::vector<Page>& Pages() {
  static std::vector<Page> pages;
  return pages;
}

/// When and under which context pages were made.
struct Made {
  /// The frame in which the last page was made for a texture that needed it.
  std::optional<uint64_t> forNeed;
  /// The context under which the last page was made, ahead or for need.
  std::optional<uint64_t> under;
  /// The context whose first pages a still screen made ahead, before any texture.
  std::optional<uint64_t> firstAheadUnder;
};

Made& Record() {
  static Made made;
  return made;
}

/// Drops the records of pages destroyed from outside, as when everything goes at the end.
void Prune() {
  std::erase_if(Pages(), [](const Page& page) { return !page.texture; });
}

}  // namespace

Ref<Texture> SharedPages::MakePage() {
  // Drawn from, never uploaded as a whole: its slots are written by the textures that lie there.
  Ref<Texture> texture = Texture::CreateGpuOnly(
      kPageSide, kPageSide, TextureOptions{.mipmaps = false, .filter = FilterMode::Bilinear, .wrap = WrapMode::Clamp});
  texture->SetName("shared page");
  Record().under = Gpu::Generation();
  return texture;
}

std::optional<SharedPages::Taken> SharedPages::Take() {
  Prune();
  std::vector<Page>& pages = Pages();
  Page* best = nullptr;
  for (Page& page : pages) {
    if (!page.used.all() && (!best || page.used.count() > best->used.count())) best = &page;
  }
  if (!best && pages.size() >= kMostPages) return std::nullopt;
  if (!best) {
    pages.push_back(Page{MakePage(), {}});
    best = &pages.back();
    Record().forNeed = Time::FrameCount();
  }
  int index = 0;
  while (best->used.test(static_cast<size_t>(index))) ++index;
  best->used.set(static_cast<size_t>(index));
  return Taken{best->texture, index, (index % kSlotsPerSide) * kSlotSide + 1, (index / kSlotsPerSide) * kSlotSide + 1};
}

void SharedPages::Give(const Ref<Texture>& page, int index) {
  std::vector<Page>& pages = Pages();
  const auto found = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.texture == page; });
  if (found == pages.end()) return;
  found->used.reset(static_cast<size_t>(index));
  if (found->used.any()) return;
  // One blank page stays ready while others hold textures, as if made ahead; without textures, no page stays.
  const auto holds = [](const Page& p) { return p.used.any(); };
  const auto blank_other = [&](const Page& p) { return &p != &*found && p.used.none(); };
  const bool others = std::any_of(pages.begin(), pages.end(), holds);
  if (others && std::none_of(pages.begin(), pages.end(), blank_other)) return;
  Destroy(found->texture.Get());
  pages.erase(found);
  if (!others) {
    for (const Page& blank : pages) Destroy(blank.texture.Get());
    pages.clear();
  }
}

void SharedPages::MakeAhead(bool screen_still) {
  // Not in the frame that made one already: each costs a frame's time of its own.
  if (Record().forNeed == Time::FrameCount() || !Gpu::Ready()) return;
  Prune();
  std::vector<Page>& pages = Pages();
  const uint64_t context = Gpu::Generation();
  // A lost context took the storage of blank pages with it: made again now, not when a texture first lies there.
  for (const Page& page : pages) {
    if (page.used.none() && page.texture->gl_generation_ != context) {
      page.texture->GpuName();
      return;
    }
  }
  const bool holds = std::any_of(pages.begin(), pages.end(), [](const Page& p) { return p.used.any(); });
  const bool blank = std::any_of(pages.begin(), pages.end(), [](const Page& p) { return p.used.none(); });
  // Before a context's first texture, a screen that stands still makes the pages ahead, one a frame: neither the
  // first thumbnails nor those past the first page's slots then make one while the list fills.
  const bool first =
      !holds && screen_still && (pages.empty() ? Record().under != context : Record().firstAheadUnder == context);
  if ((holds ? blank : !first) || pages.size() >= kMostPages) return;
  Ref<Texture> texture = MakePage();
  if (texture->GpuName() == 0) {
    Destroy(texture.Get());  // No GPU yet: the page is made when a texture needs it.
    return;
  }
  if (first) Record().firstAheadUnder = context;
  pages.push_back(Page{texture, {}});
}

size_t SharedPages::PageCount() {
  Prune();
  return Pages().size();
}

}  // namespace engine::detail
