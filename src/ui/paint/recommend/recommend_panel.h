#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/events/ui_enums.h"
#include "engine/anim/tween.h"
#include "engine/ui/events/pointer_handlers.h"
#include "framework/ui/base_ui_component.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Node;
class RawImage;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class GalleryScrollView;
class UISkeletonPlayer;

/// The surface of the recommendation panel that follows a finger up and down and hears a tap.
class RecommendContentDragComponent final : public Game::UI::BaseUIComponent,
                                            public engine::IBeginDragHandler,
                                            public engine::IDragHandler,
                                            public engine::IEndDragHandler,
                                            public engine::IPointerClickHandler {
 public:
  /// The vertical distance from the press, in canvas units.
  static float DragDistance(const engine::PointerEventData& event);

  std::function<void()> onBeginDragHandler;
  std::function<void(float)> OnDragHandler;
  std::function<void(float)> OnEndDragHandler;
  std::function<void()> OnClickHandler;
  bool isDraging() const { return m_isDraging; }

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void OnPointerClick(engine::PointerEventData& event) override;

 private:
  bool m_isDraging = false;
};

/// A separate entrance button with its looping arrow; its handlers are set by whoever places it. No layout places it
/// yet: it waits for a screen that opens the recommendations from a button of its own.
class RecommentBtnComp final : public Game::UI::BaseUIComponent,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
 public:
  std::function<void()> btnHandle;
  std::function<void(float)> dragYHandle;
  std::function<void()> endDragHandle;

  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<Game::UI::ScaleButton> recommendEnterBtn;
  engine::Ref<UISkeletonPlayer> recommendEnterSkeleton;
};

/// One recommended picture in its row.
class RecommendPictureItem final : public Game::UI::BaseUIComponent {
 public:
  void SetItem(const std::string& picName, engine::Ref<engine::Component> window);
  const std::string& PicName() const { return m_picName; }
  bool HasTexture() const;
  void OnBtnClick();

  std::function<void()> picBtnHandler;
  engine::Ref<engine::Component> windowAgent;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::RawImage> img_pic;
  engine::Ref<Game::UI::ScaleButton> btn;
  std::string m_picName;
};

/// A row of the list with its one picture.
class RecommendListItem final : public ScrollViewItem {
 public:
  engine::Ref<RecommendPictureItem> GetSingleListPictureItem(const std::string& picName) const;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRecycle() override;

 private:
  void OnPicItemClick();

  engine::Ref<RecommendPictureItem> singleItem;
};

/// The end of the list, with the button back to the gallery.
class RecommendListEndItem final : public ScrollViewItem {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;

 private:
  void OnClick();

  engine::Ref<Game::UI::ScaleButton> btn;
  std::function<void()> m_btnHandler;
};

/// The panel that peeks from the bottom of the finish screen with an arrow and, dragged or tapped up, slides over
/// it with pictures to paint next. A tap on one starts painting it; the end of the list leads to the gallery.
class RecommendPanel final : public Game::UI::BaseUIComponent, public Game::UI::IUIComponentAnimation {
 public:
  static constexpr float kPeekY = 190;
  static constexpr float kOpenDistance = 50;
  static constexpr int kMaxRows = 40;
  static constexpr int kMinRows = 20;
  static constexpr float kPeekSeconds = 0.2f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kDimAlpha = 0.6f;

  static engine::Ref<RecommendPanel> instance() { return s_instance; }

  void MarkDirty() { m_isDirty = true; }
  /// Rebuilds the list from the last recommendation that brought pictures, when it is marked dirty.
  void Refresh();
  /// Builds the list from these recommended pictures: unfinished ones only, at most 40 rows and an end row, or an
  /// empty list below 20 rows.
  void RebuildWith(const std::vector<std::string>& pictures);
  bool IsCanShow() const { return m_picCount >= kMinRows; }
  int PicCount() const { return m_picCount; }
  bool IsOnTop() const { return m_isOnTop; }
  float SlideY() const;
  void SetPicName(std::string picName) { m_picName = std::move(picName); }
  /// Called by the finish screen after its own hide: empties the list and hides at once.
  void OnWindowAfterHide();

  // The picture-window agent's answers for the recommended cells.
  engine::Ref<engine::Node> GetPictureRectTransform(const std::string&) const { return {}; }
  PicViewType GetPicViewType() const { return PicViewType::Recommend; }

  std::function<void()> picItemBtnHandler;
  std::function<void()> endItemBtnHandler;

  void EnterAnimation(Game::UI::Action onFinish) override;
  void ExitAnimation(Game::UI::Action onFinish) override;
  void Update() override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterShow() override;
  void OnAfterHide() override;

 private:
  friend class RecommendListItem;
  friend class RecommendListEndItem;
  void SetSlideY(float y);
  void OnContentBeginDrag();
  void OnContentDrag(float distance);
  void OnContentEndDrag(float distance);
  void OnContentClick();
  void OnCloseBtnClick();
  void ScrollContentPanelToTop();
  void ScrollContentPanelToBottom();
  void OnReachedTop();
  void OnReachedBottom();
  void PicItemClick();
  void OnEndItemBtnClick();
  void SetDragHeight(float height);

  engine::Ref<engine::UIImage> blackTotalBg;
  engine::Ref<GalleryScrollView> myScrollView;
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<engine::Node> moveTopPanel;
  engine::Ref<engine::Node> titleRoot;
  engine::Ref<engine::Node> arrowRoot;
  engine::Ref<UISkeletonPlayer> arrowSkeleton;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<RecommendContentDragComponent> dragComponent;

  ListAdaptType listAdapt = ListAdaptType::normal;
  bool m_isDirty = false;
  bool m_isOnTop = false;
  int m_picCount = 0;
  float m_firstEmptyItemHeight = 0;
  float m_contentPanelBeginDragPosY = 0;
  std::string m_picName;
  engine::Tween m_slide;
  static inline engine::Ref<RecommendPanel> s_instance;
};

}  // namespace Tessary::UI
