/*
 * Fills an off-screen grid with the pictures of a group and reports when they are ready to be
 * drawn into one image. The group object clears its old cells, clones a template cell per picture
 * and sizes its own rectangle to the grid. Each cell then loads its texture through the picture
 * cache and marks itself finished in the callback. The owner calls SetData first, then waits for
 * IsPictureLoadFinish before it relies on the result.
 */
#include "ui/widgets/share/render_image_pic_group.h"

#include <algorithm>

#include "data/records/pic_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "picture/textures/cache_extension.h"

namespace Tessary::UI {

ENGINE_COMPONENT(RenderImage_PicItem);
ENGINE_COMPONENT(RenderImage_PicGroupObject);

// ---- RenderImage_PicItem -----------------------------------------------------------------------------------------

void RenderImage_PicItem::SetData(std::shared_ptr<IPicData> pic, PicTextureType picTextureType) {
  // Emptied first so that the previous picture does not stay visible while the new one loads.
  if (engine::RawImage* image = rawImage.Get()) image->SetTexture(engine::Ref<engine::Texture>());
  loadFinish = false;
  picData = std::move(pic);
  if (picData) {
    // Both picData and loadFinish are set by now, as the callback checks the name against the
    // first and writes the second.
    LoadPic(picData->GetPicNameID(), picTextureType);
    GetNode().SetActive(true);
  } else {
    GetNode().SetActive(false);
    engine::LogWarning("RenderImage_ComicPicItem.SetData(IPicData picData) 中 picData 为 null");
  }
}

void RenderImage_PicItem::LoadPic(const std::string& picName, PicTextureType picTextureType) {
  // Read from picData, not from the name, so the picture must be assigned before this runs.
  const bool wallpaper = picData && picData->GetIsWallpaper();
  engine::Ref<RenderImage_PicItem> self(this);
  CacheExtension::LoadPicture(rawImage, picName, picTextureType,
                              wallpaper ? PicAspectType::Wallpaper : PicAspectType::Normal, PicSourceType::Default,
                              LoadPriority::High,
                              [self, picName](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (self) self->OnPictureLoaded(picName, texture);
                              });
}

void RenderImage_PicItem::OnPictureLoaded(const std::string& picName, engine::Ref<engine::Texture> texture) {
  // When a cell moves from picture A to B during A's load, A's late result stops here and only B's
  // can finish the cell.
  if (!picData || picData->GetPicNameID() != picName) return;
  if (texture) {
    if (engine::RawImage* image = rawImage.Get()) image->SetTexture(std::move(texture));
  }
  // Set even without a texture, so a failed load cannot keep the whole group waiting.
  loadFinish = true;
}

void RenderImage_PicItem::OnDestroy() {
  // The cache's hold on the shown texture goes with it.
  CacheExtension::SetTexture(rawImage, {});
  // With no picture left, a callback that still arrives is turned away by the name check.
  picData.reset();
}

void RenderImage_PicItem::Bind(engine::Fields& fields) { fields("rawImage", rawImage); }

// ---- RenderImage_PicGroupObject ----------------------------------------------------------------------------------

void RenderImage_PicGroupObject::SetData(const std::any& data, bool useHighResolution) {
  // The pointer form of any_cast yields null for another type instead of throwing; the next test
  // also catches a null shared pointer.
  const auto* group = std::any_cast<std::shared_ptr<RenderImage_PicGroupData>>(&data);
  if (group && *group) {
    picDatas = (*group)->picList;
  } else {
    picDatas.clear();
    engine::LogError("RenderImage_ComicObject.SetData(object data) 中 data 有错误");
  }
  ClearItems();
  // A lone picture gets the high kind even when not asked for; two or more get it only on request.
  const PicTextureType kind =
      useHighResolution || picDatas.size() < 2 ? PicTextureType::Paint_High : PicTextureType::Paint_Low;
  engine::Node* grid = layout ? &layout->GetNode() : nullptr;
  // The template must live outside the grid, since ClearItems has just destroyed everything in it.
  if (grid && picItem) {
    for (const std::shared_ptr<IPicData>& pic : picDatas) {
      engine::Ref<engine::Node> copy = picItem->GetNode().Clone(layout->NodeRef());
      engine::Ref<RenderImage_PicItem> item = copy->GetComponent<RenderImage_PicItem>();
      if (!item) continue;
      picItems.push_back(item);
      item->SetData(pic, kind);
    }
  }
  FitToContent();
}

void RenderImage_PicGroupObject::ClearItems() {
  if (engine::Node* grid = layout ? &layout->GetNode() : nullptr) {
    // Counting down keeps the remaining indices valid as children leave the grid, and testing
    // before the decrement ends the unsigned loop at 0.
    for (size_t i = grid->ChildCount(); i-- > 0;) {
      engine::Ref<engine::Node> child = grid->Child(i);
      // Out of the grid now, so that the new cells are the only ones it lays out.
      child->SetParent({}, false);
      engine::Destroy(child);
    }
  }
  picItems.clear();
}

void RenderImage_PicGroupObject::FitToContent() {
  engine::Node* own = rectTransform.Get();
  engine::GridLayoutGroup* grid = layout.Get();
  if (!own || !grid) return;
  // Counts the grid's children, so it has to follow both the clearing and the cloning.
  const size_t n = grid->GetNode().ChildCount();
  const glm::vec2 cell = grid->CellSize();
  glm::vec2 size = cell;
  if (n > 0) {
    // Two columns, rows rounded up: 3 cells give counts (2, 2), so cells of 100 x 80 with spacing
    // 10 need 210 x 170. An empty grid keeps the size of one cell.
    const glm::vec2 counts(static_cast<float>(std::min<size_t>(n, 2)), static_cast<float>((n + 1) / 2));
    size = cell * counts + grid->Spacing() * (counts - 1.0f);
  }
  own->SetSizeDelta(size);
}

bool RenderImage_PicGroupObject::IsPictureLoadFinish() const {
  // An empty group counts as finished, and so does a cell that has since been destroyed.
  return std::all_of(picItems.begin(), picItems.end(),
                     [](const engine::Ref<RenderImage_PicItem>& item) { return !item || item->IsLoadFinish(); });
}

glm::vec2 RenderImage_PicGroupObject::GetSize() const { return rectTransform ? rectTransform->Size() : glm::vec2(0); }

void RenderImage_PicGroupObject::Bind(engine::Fields& fields) {
  fields("rectTransform", rectTransform)("layout", layout)("picItem", picItem);
}

}  // namespace Tessary::UI
