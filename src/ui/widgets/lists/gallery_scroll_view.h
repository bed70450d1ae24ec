#pragma once

#include <functional>

#include "ui/widgets/lists/scroll_view.h"

namespace Tessary::UI {

/// What the packing layout asks of an entry beyond the usual.
class IGalleryScrollViewItemDataHandler {
 public:
  virtual ~IGalleryScrollViewItemDataHandler() = default;
  /// An ordinary row that may fill a slot reserved beside a bigger entry.
  virtual bool isBaseItem() const = 0;
  virtual void set_id(int id) = 0;
  virtual int id() const = 0;
};

/// An entry of the picture lists: always sized, and either an ordinary row or a bigger block.
class GalleryScrollViewItemData : public ScrollViewItemData, public IGalleryScrollViewItemDataHandler {
 public:
  GalleryScrollViewItemData(std::string templateName, std::any data, glm::vec2 size, bool isBaseItem = false)
      : ScrollViewItemData(std::move(templateName), std::move(data), size), m_isBaseItem(isBaseItem) {}

  bool isBaseItem() const override { return m_isBaseItem; }
  void set_id(int id) override { m_id = id; }
  int id() const override { return m_id; }

 private:
  bool m_isBaseItem = false;
  int m_id = 0;
};

/// The vertical list of the picture pages. A tall or wide entry starts a row at the left edge and reserves slots of
/// the base size beside it, which the following ordinary entries fill first, so small rows flow beside a big block.
/// After each layout the data is in reading order: every row start, then the slots filled beside it.
class GalleryScrollView : public ScrollView {
 public:
  /// A slot reserved beside a bigger entry: its number in reading order and its top-left corner.
  struct PosData {
    int id = 0;
    glm::vec2 pos{0, 0};
  };

  glm::vec2 baseItemSize() const { return m_baseItemSize; }
  void set_baseItemSize(glm::vec2 size) { m_baseItemSize = size; }
  void SetContentHeight(float height) override;
  /// Its own animated scroll: the default ease, ignored during a drag, not stopped by `StopScroll`.
  void ScrollToPos(glm::vec2 pos, float time, std::function<void()> onFinish);

  void Bind(engine::Fields& fields) override;

  float MinContentHeigth = 0;

 protected:
  void UpdateContentSize() override;
  void OnCalculateItemPosByVertical() override;
  void OnRefresh() override;
  void CheckFirstItemIsNeedRecycle() override;
  bool CheckFirstItemIsNeedUpdate() override;
  void CheckLastItemIsNeedRecycle() override;
  bool CheckLastItemIsNeedUpdate() override;

  glm::vec2 m_baseItemSize{400, 400};
  float m_contentHeight = 0;

 private:
  void OnScrollToPosDone();
  void ShowEntry(const IScrollViewItemDataHandler& entry, bool asHead);

  std::function<void()> m_scrollToPosFinish;
};

}  // namespace Tessary::UI
