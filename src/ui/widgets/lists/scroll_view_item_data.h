/*
 * Carries what a recycling list knows about one entry, plus small typed lists that can serve as an
 * entry's payload. An entry is built with its template name and data; its index, size and preset
 * position can be written later through the interface. Size and position each have a validity
 * flag, because {0, 0} alone cannot tell a computed value from one never set. The payload lists
 * stand apart from the entry classes and name their concrete type by a tag.
 */
#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"

namespace Tessary::UI {

/// One entry of a recycling list: which item template shows it, the owner's data object, and optionally a fixed
/// item size and the top-left position that the list's layout pass computed.
class IScrollViewItemDataHandler {
 public:
  virtual ~IScrollViewItemDataHandler() = default;

  virtual int index() const = 0;
  virtual void set_index(int index) = 0;
  virtual glm::vec2 size() const = 0;
  virtual void set_size(glm::vec2 size) = 0;
  virtual glm::vec2 presetPos() const = 0;
  virtual void set_presetPos(glm::vec2 pos) = 0;
  virtual const std::string& GetTemplateName() const = 0;
  // The std::any stays owned by the entry, so the reference is good only while the entry lives. A
  // reader's any_cast must name the exact stored type: a stored std::string is not found as const
  // char*.
  virtual const std::any& GetData() const = 0;
  virtual bool IsSizeValid() const = 0;
  virtual bool IsPresetPosValid() const = 0;
  virtual bool IsSpaceItem() const = 0;
};

/// The usual list entry. Setting the size or the preset position marks it valid for good.
class ScrollViewItemData : public IScrollViewItemDataHandler {
 public:
  ScrollViewItemData(std::string templateName, std::any data)
      : m_templateName(std::move(templateName)), m_data(std::move(data)) {}
  ScrollViewItemData(std::string templateName, std::any data, glm::vec2 size)
      : m_templateName(std::move(templateName)), m_data(std::move(data)), m_isSizeValid(true), m_size(size) {}
  // Delegates to the sized constructor, so a space entry starts with a valid size. The other two
  // constructors leave the flag false, and no setter changes it later.
  ScrollViewItemData(std::string templateName, std::any data, glm::vec2 size, bool isSpace)
      : ScrollViewItemData(std::move(templateName), std::move(data), size) {
    m_isSpace = isSpace;
  }

  int index() const override { return m_index; }
  void set_index(int index) override { m_index = index; }
  glm::vec2 size() const override { return m_size; }
  void set_size(glm::vec2 size) override {
    m_size = size;
    // Even {0, 0} counts as a valid size once it has been passed in.
    m_isSizeValid = true;
  }
  glm::vec2 presetPos() const override { return m_presetPos; }
  void set_presetPos(glm::vec2 pos) override {
    m_presetPos = pos;
    m_isPresetPosValid = true;
  }
  const std::string& GetTemplateName() const override { return m_templateName; }
  const std::any& GetData() const override { return m_data; }
  bool IsSizeValid() const override { return m_isSizeValid; }
  bool IsPresetPosValid() const override { return m_isPresetPosValid; }
  bool IsSpaceItem() const override { return m_isSpace; }
  /// No list reads it: lists read `size`.
  virtual glm::vec2 GetSize() const { return {0, 0}; }

 private:
  // No validity flag goes with it: 0 stands both for the first entry and for one whose index was
  // never assigned.
  int m_index = 0;
  std::string m_templateName;
  std::any m_data;
  bool m_isSizeValid = false;
  glm::vec2 m_size{0, 0};
  bool m_isPresetPosValid = false;
  glm::vec2 m_presetPos{0, 0};
  bool m_isSpace = false;
};

/// Typed value lists that list entries may carry.
class BaseList {
 public:
  enum class ListType { Base = 0, Image = 1, Text = 2, CircleImage = 3 };

  explicit BaseList(ListType type = ListType::Base) : m_listType(type) {}
  virtual ~BaseList() = default;
  // Tells a reader which subclass to cast to; ImageList and CircleImageList hold the same element
  // type, so their contents do not show it.
  ListType GetListType() const { return m_listType; }

 private:
  ListType m_listType;
};

class ImageList final : public BaseList {
 public:
  // In the initialiser the outer `list` is the member and the inner one the parameter, which is
  // moved from.
  explicit ImageList(std::vector<engine::Color> list) : BaseList(ListType::Image), list(std::move(list)) {}
  std::vector<engine::Color> list;
};

class TextList final : public BaseList {
 public:
  explicit TextList(std::vector<std::string> list) : BaseList(ListType::Text), list(std::move(list)) {}
  std::vector<std::string> list;
};

class CircleImageList final : public BaseList {
 public:
  explicit CircleImageList(std::vector<engine::Color> list) : BaseList(ListType::CircleImage), list(std::move(list)) {}
  std::vector<engine::Color> list;
};

}  // namespace Tessary::UI
