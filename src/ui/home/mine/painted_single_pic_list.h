#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/home/widgets/painted_tag_comp.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary::UI {

class CoinPriceComponent;
class GalleryScrollView;
class NewPaintedWindow;

/// One page of my works: the rows of one kind of the player's pictures, or a tip when there are none. Each kind
/// keeps its scroll position for the run.
class PaintedSinglePicList final : public PageViewItem {
 public:
  struct LastScrollViewPosData {
    int idx = 0;
    glm::vec2 pos{0, 0};
    glm::vec2 contentPos{0, 0};
  };

  /// The last scroll state of each page kind, for the life of the app.
  static inline std::map<PaintTagType, LastScrollViewPosData> listLastPos;

  /// The not-finished or finished pictures in the player record's order, a jigsaw group once, at its first record;
  /// the liked ones for `favorite`. None when the player has nothing of the kind.
  static std::optional<std::vector<CustomSinglePicData>> GetPaintedTypeData(PaintTagType type);
  static std::optional<std::vector<CustomSinglePicData>> GetFavoriteTypeData();

  void RefreshSubList();
  void ScrollToTop();
  engine::Ref<engine::Node> FindSinglePictureItem(const std::string& picName);
  engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string& picName);
  std::optional<PaintTagType> TagType() const { return tagType; }
  engine::Ref<GalleryScrollView> List() const { return myScrollView; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override;
  void OnRecycle() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void RebuildWhenActive();
  void OnScrolled();

  engine::Ref<GalleryScrollView> myScrollView;
  std::optional<PaintTagType> tagType;
  bool m_subscribed = false;
};

/// The tip of a my-works page without pictures; its button leads to the gallery.
struct NewPaintedNoDataTipData {
  PaintTagType tagType = PaintTagType::notFinish;
  glm::vec2 size{0, 0};
};

class NewPaintedNoDataTipComp final : public ScrollViewItem {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;

 private:
  engine::Ref<engine::Node> notFinish_nonPic;
  engine::Ref<engine::Node> finished_nonPic;
  engine::Ref<engine::Node> favorite_nonPic;
  engine::Ref<engine::Button> notFinish_noneBtn;
  engine::Ref<engine::Button> finish_noneBtn;
  engine::Ref<engine::Button> favorite_noneBtn;
};

}  // namespace Tessary::UI
