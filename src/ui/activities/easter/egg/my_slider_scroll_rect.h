#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "activities/easter/egg/easter_game_record.h"
#include "engine/anim/tween.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Label;
class Node;
}  // namespace engine

namespace CFrameWork {
class MyScrollRect;
}

namespace Tessary {
struct easterEggGame_stickerAddArgs;
struct easterEggGame_stickerDrag_beginArgs;
struct easterEggGame_stickerDrag_endArgs;
struct easterEggGame_stickerDrag_onArgs;
struct easterEggGame_stickerRemoveArgs;
}  // namespace Tessary

namespace Tessary::UI {
class EasterGameRoot;
class MySliderScrollRect;
}  // namespace Tessary::UI

namespace Tessary {

/// One sticker: in a slot of the strip, or placed on the egg. Dragged up past half the strip's height it leaves
/// the strip and grows to its size on the egg; dragged back down it returns to the slot under the finger.
class MySliderScrollRectItem final : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerClickHandler,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler {
 public:
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kScaleSeconds = 0.35f;
  static constexpr float kGlideSeconds = 0.5f;
  /// A click this soon after the last drag movement is the end of that drag, not a tap.
  static constexpr float kClickAfterDragSeconds = 0.1f;
  /// The sticker's width on the egg, in units of the measuring rectangle.
  static constexpr float kOnEggWidth = 512;

  void Bind(engine::Fields& fields) override;

  void DoReset(int id, bool isHide, UI::MySliderScrollRect* strip);
  void SetOnGame(glm::vec2 offset);
  void SetOnGame_WorldPos(glm::vec3 point);
  void SetOnUI();
  void SetStatus(EggItemStatus status, bool withAnimation);
  void InitIfNeed();
  void RefreshMask();
  void Refresh() { RefreshMask(); }
  void DoHide();
  void HideDisplay();
  void OpenDisplay();
  void DoAnimation_move(glm::vec2 target, bool withAnimation);
  void DoAnimation_scale(float finalScale, bool withAnimation);
  void DoAnimation_displayMove(glm::vec3 worldTarget, std::function<void(MySliderScrollRectItem&)> completion);
  void KillAllAnimations();
  void ChangeTransformParent(const engine::Ref<engine::Node>& parent);
  void ChangeRectAnchorPos(glm::vec2 point);
  glm::vec2 GetDisplayAnchorPos() const;
  glm::vec3 GetDisplayWorldPos() const;
  static engine::Ref<engine::Node> FindDeepChild(engine::Node& node, std::string_view name);

  int Id() const { return id; }
  EggItemStatus Status() const { return status; }
  bool IsHide() const { return isHide; }
  void SetIsHide(bool hide) { isHide = hide; }
  bool IsLock() const { return isLock; }
  bool OnAnimation() const;
  float TargetScale() const { return targetScale; }
  engine::Node& Rect() const { return GetNode(); }
  engine::Ref<engine::Node> Display() const { return rect_display; }

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerClick(engine::PointerEventData& event) override;
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

 protected:
  void OnDisable() override { KillAllAnimations(); }

 private:
  void OnStatusChange(EggItemStatus from, EggItemStatus to, bool withAnimation);
  void SetStripVisualsAlpha(float alpha);
  std::optional<glm::vec2> LocalPoint(const engine::PointerEventData& event) const;
  void SetDisplayOffset(glm::vec2 offset);
  glm::vec2 DisplayOffset() const;

  float endDragTime = -1;
  EggItemStatus status = EggItemStatus::OnUi;
  engine::Ref<engine::Node> obj_abMask;
  engine::Ref<engine::Node> obj_vipMask;
  engine::Ref<UI::MySliderScrollRect> facade;
  engine::Ref<engine::Node> rect_display;
  engine::Ref<engine::Node> rect_scale;
  engine::Ref<engine::Node> rect_calcImg;
  engine::Ref<engine::Graphic> baseImg;
  engine::Ref<engine::Graphic> displayImg;
  engine::Ref<engine::CanvasGroup> cg;
  engine::Ref<engine::CanvasGroup> cg2;
  engine::Ref<engine::CanvasGroup> cg3;
  engine::Ref<engine::Label> txt_display;
  int id = 0;
  bool isLock = false;
  float targetScale = 1.1f;
  bool isHide = false;
  glm::vec2 startPos{0};
  glm::vec2 endPos{0};
  engine::Tween tweener_move;
  engine::Tween tweener_scale;
  engine::Tween tweener_displayMove;
  float scaleTarget = 1;
  bool hasInit = false;
  glm::vec2 startCatchPos_record{0};
  glm::vec2 startOffsetPos_record{0};
};

}  // namespace Tessary

namespace Tessary::UI {

/// The strip of stickers under the egg: its slots close up as stickers leave and open where one comes back, a
/// sideways drag scrolls it, and it remembers where every placed sticker rests, kept inside the play area.
class MySliderScrollRect final : public engine::Component {
 public:
  static constexpr float singleItemWidth = 170;

  void Bind(engine::Fields& fields) override;

  void Init(EasterGameRoot* content);
  void OnExit();
  void Reset();
  void DoReset();
  void Refresh(bool withAnimation, int withOutId = -1);
  void RefreshMask();
  void SetItemOnGame(int id, glm::vec3 worldPosition);
  void CalcContentWidth();
  void CalcItemAnimation(bool withAnimation, int withOutId);
  float CalcItemPosX(int visibleIndex) const { return padding + (singleItemWidth + space) * visibleIndex; }
  int CalcInsertIndex(float x) const;
  float Inverse(glm::vec3 worldPosition) const;
  glm::vec3 GetPlayAreaWorldPos() const;

  float RectHeight() const;
  float ContentAnchorPosX() const;
  bool HasInit() const { return hasInit; }
  EasterGameRoot* Parent() const { return parent.Get(); }
  engine::Ref<engine::Node> Container() const { return rect_container; }
  engine::Ref<engine::Node> StickerRoot() const { return root_sticker; }
  engine::Ref<CFrameWork::MyScrollRect> ScrollView() const { return sr; }
  const std::vector<engine::Ref<MySliderScrollRectItem>>& Items() const { return list_content; }
  MySliderScrollRectItem* FindItem(int id) const;
  /// The point of the play area nearest to a world point; the point itself when inside.
  glm::vec3 ClosestPlayAreaPoint(glm::vec3 point) const;
  bool PlayAreaContains(glm::vec3 point) const;

 protected:
  void OnDestroy() override { OnExit(); }

 private:
  void OnItemDragBegin(const std::shared_ptr<easterEggGame_stickerDrag_beginArgs>& args);
  void OnItemDragOn(const std::shared_ptr<easterEggGame_stickerDrag_onArgs>& args);
  void OnItemDragEnd(const std::shared_ptr<easterEggGame_stickerDrag_endArgs>& args);
  void OnItemRemove(const std::shared_ptr<easterEggGame_stickerRemoveArgs>& args);
  void OnItemAdd(const std::shared_ptr<easterEggGame_stickerAddArgs>& args);
  void OnPlayClickToPutSticker(int id);
  /// Settles a sticker dropped on the egg and records where it rests.
  void DropOnEgg(MySliderScrollRectItem& item);
  static void RecordSticker(int id, glm::vec2 offset);

  engine::Ref<CFrameWork::MyScrollRect> sr;
  engine::Ref<engine::Node> rect_content;
  bool hasInit = false;
  float padding = 45;
  float space = 45;
  float padding_top = 0;
  float padding_bottom = 0;
  std::vector<engine::Ref<MySliderScrollRectItem>> list_content;
  engine::Ref<engine::Node> root_sticker;
  engine::Ref<engine::Node> rect_container;
  engine::Ref<engine::Node> rect_gameAreaObj;
  bool followTheDrag = false;
  engine::Bounds bounds_gameArea;  ///< the play area in world space, which placed stickers keep inside
  engine::Ref<EasterGameRoot> parent;
};

}  // namespace Tessary::UI
