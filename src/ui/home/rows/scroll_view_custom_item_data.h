#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "facades/player/data_helper.h"

namespace engine {
class Component;
}

namespace Tessary {
class BasePictureGroup;
class IPicData;
}  // namespace Tessary

namespace Tessary::UI {

/// What one row of a picture list holds.
enum class CustomItemType { normal = 0, jigsaw = 1, wallPaper = 2, facebook = 3 };

/// The size scheme of a list: phone or tablet.
enum class ListAdaptType { normal = 0, pad = 1 };

/// One picture of a row.
class CustomSinglePicData {
 public:
  CustomSinglePicData() = default;
  explicit CustomSinglePicData(std::shared_ptr<IPicData> data);
  /// Looks the data up in the list the picture is shown in.
  CustomSinglePicData(const std::string& picName, PicTypeInUI picTypeInUI);
  virtual ~CustomSinglePicData() = default;

  std::optional<std::string> GetJigsawId() const;
  bool IsJigsawPicture() const;

  std::optional<std::string> picNameID;
  std::shared_ptr<IPicData> picData;
};

/// An entry of the blocked-pictures list, with its selection.
class Blocked_CustomSinglePicData : public CustomSinglePicData {
 public:
  using CustomSinglePicData::CustomSinglePicData;
  bool isSelected = false;
};

/// One row of a picture list: one picture, one jigsaw group, one wallpaper or the social-page banner.
struct ScrollViewCustomItemData {
  std::vector<CustomSinglePicData> singleInfos;
  CustomItemType itemType = CustomItemType::normal;
  /// The list's window; it implements `IPictureWindowAgent`.
  engine::Ref<engine::Component> pictureWindow;
  PicTypeInUI picTypeInUI = PicTypeInUI::baseType;
  ListAdaptType listAdapt = ListAdaptType::normal;
  /// In canvas units.
  glm::vec2 itemSize{0, 0};

  bool IsJigsaw() const { return itemType == CustomItemType::jigsaw; }
  std::optional<std::string> JigsawId() const;
  /// A jigsaw row whose every picture has a finished record.
  bool IsJgsawGroupAllFinish() const;
};

/// One entry of a featured theme's list.
struct Feature_ScrollViewCustomItemData {
  CustomSinglePicData singleInfo;
  CustomItemType itemType = CustomItemType::normal;
  engine::Ref<engine::Component> pictureWindow;
  PicTypeInUI picTypeInUI = PicTypeInUI::feature;
  std::function<void(const std::string&, bool)> itemClickHandle;
};

/// One row of the blocked-pictures list in the settings.
struct Blocked_ScrollViewCustomItemData {
  int index = 0;
  std::vector<Blocked_CustomSinglePicData> singleInfos;
  CustomItemType itemType = CustomItemType::normal;
  std::shared_ptr<BasePictureGroup> JigsawGroup;
  bool isSelected = false;
  ListAdaptType listAdapt = ListAdaptType::normal;
  glm::vec2 itemSize{0, 0};
  std::function<void(int)> selectHandler;
};

/// A row that only has a size: spacers, tips and loading rows.
class IEmptyScrollItemData {
 public:
  virtual ~IEmptyScrollItemData() = default;
  virtual glm::vec2 GetItemSize() const = 0;
};

class EmptyScrollItemBaseData : public IEmptyScrollItemData {
 public:
  explicit EmptyScrollItemBaseData(glm::vec2 size) : size(size) {}
  glm::vec2 GetItemSize() const override { return size; }

  /// In canvas units.
  glm::vec2 size;
};

class Gallery_EmptyScrollItemData final : public EmptyScrollItemBaseData {
 public:
  enum class Type { loadingTip = 0, insertLoading = 1, space = 2, endTip = 3, textTipPanel = 4 };
  /// Heights in canvas units, not scaled by the canvas ratio.
  static constexpr float orgin_Insert_Tip_Height = 100;
  static constexpr float origin_EndTip_Height = 150;

  Gallery_EmptyScrollItemData(glm::vec2 size, Type type) : EmptyScrollItemBaseData(size), type(type) {}
  Type type;
};

class Feature_EmptyScrollItemData final : public EmptyScrollItemBaseData {
 public:
  enum class Type { endTip = 0, loadingTip = 1, insertLoading = 2, space = 3 };
  static constexpr float Origin_EndTip_Height = 80;
  static constexpr float Origin_InsertLoading_Height = 100;

  Feature_EmptyScrollItemData(glm::vec2 size, Type type) : EmptyScrollItemBaseData(size), type(type) {}
  Type type;
};

class Recommend_EmptyScrollItemData final : public EmptyScrollItemBaseData {
 public:
  Recommend_EmptyScrollItemData(glm::vec2 size, std::function<void()> btnHandler)
      : EmptyScrollItemBaseData(size), btnHandler(std::move(btnHandler)) {}
  std::function<void()> btnHandler;
};

}  // namespace Tessary::UI
