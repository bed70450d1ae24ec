#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/records/picture_types.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "painting/export/i_render_image_object.h"

namespace engine {
class GridLayoutGroup;
class RawImage;
}  // namespace engine

namespace Tessary {
class IPicData;
}

namespace Tessary::UI {

/// The pictures of one jigsaw group, in group order, to be drawn side by side into one image.
class RenderImage_PicGroupData {
 public:
  RenderImage_PicGroupData() = default;
  explicit RenderImage_PicGroupData(std::vector<std::shared_ptr<IPicData>> pics) : picList(std::move(pics)) {}

  void AddPic(std::shared_ptr<IPicData> picData) { picList.push_back(std::move(picData)); }

  std::vector<std::shared_ptr<IPicData>> picList;
};

/// One cell of a picture group: the painted picture, once its texture has loaded.
class RenderImage_PicItem final : public engine::Component {
 public:
  /// Starts showing `pic` in the given texture kind; without a picture the cell hides.
  void SetData(std::shared_ptr<IPicData> pic, PicTextureType picTextureType);
  /// True when the cell has no picture or its load has ended, whether or not a texture came.
  bool IsLoadFinish() const { return !picData || loadFinish; }
  void LoadPic(const std::string& picName, PicTextureType picTextureType);
  /// The end of the load of `picName`; an empty texture leaves the cell empty. The end of an earlier picture's load
  /// is ignored.
  void OnPictureLoaded(const std::string& picName, engine::Ref<engine::Texture> texture);

  const std::shared_ptr<IPicData>& PicData() const { return picData; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<engine::RawImage> rawImage;
  bool loadFinish = false;
  std::shared_ptr<IPicData> picData;
};

/// The off-screen layout that lays the pictures of a group out two to a row, for the picture-saving renderer to
/// turn into one image.
class RenderImage_PicGroupObject final : public engine::Component, public IRenderImageObject {
 public:
  /// `data` holds a `std::shared_ptr<RenderImage_PicGroupData>`; anything else leaves the group empty.
  void SetData(const std::any& data, bool useHighResolution) override;
  /// True when every cell has its picture or has none to load.
  bool IsPictureLoadFinish() const override;
  glm::vec2 GetSize() const override;

  const std::vector<engine::Ref<RenderImage_PicItem>>& PicItems() const { return picItems; }

  void Bind(engine::Fields& fields) override;

 private:
  void ClearItems();
  void FitToContent();

  engine::Ref<engine::Node> rectTransform;
  engine::Ref<engine::GridLayoutGroup> layout;
  engine::Ref<RenderImage_PicItem> picItem;
  std::vector<std::shared_ptr<IPicData>> picDatas;
  std::vector<engine::Ref<RenderImage_PicItem>> picItems;
};

}  // namespace Tessary::UI
