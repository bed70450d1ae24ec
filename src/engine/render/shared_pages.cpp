#include "engine/render/shared_pages.h"

#include <algorithm>
#include <bitset>
#include <vector>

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

/// Drops the records of pages destroyed from outside, as when everything goes at the end.
void Prune() {
  std::erase_if(Pages(), [](const Page& page) { return !page.texture; });
}

}  // namespace

std::optional<SharedPages::Taken> SharedPages::Take() {
  Prune();
  std::vector<Page>& pages = Pages();
  Page* best = nullptr;
  for (Page& page : pages) {
    if (!page.used.all() && (!best || page.used.count() > best->used.count())) best = &page;
  }
  if (!best && pages.size() >= kMostPages) return std::nullopt;
  if (!best) {
    // Drawn from, never uploaded as a whole: its slots are written by the textures that lie there.
    Ref<Texture> texture = Texture::CreateGpuOnly(
        kPageSide, kPageSide,
        TextureOptions{.mipmaps = false, .filter = FilterMode::Bilinear, .wrap = WrapMode::Clamp});
    texture->SetName("shared page");
    pages.push_back(Page{texture, {}});
    best = &pages.back();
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
  if (found->used.none()) {
    Destroy(found->texture.Get());
    pages.erase(found);
  }
}

size_t SharedPages::PageCount() {
  Prune();
  return Pages().size();
}

}  // namespace engine::detail
