#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "ui/widgets/core/handler.h"

namespace Tessary::UI {

class BannerBaseItem;

/// Moves the ring of top banners: the player drags it either way, a quick swipe turns it by one banner, a slow one
/// lets it snap to the banner nearest the centre, and every `repeatSpaceTime` seconds it advances by itself. Banners
/// sit at anchored x positions in their root, 0 being the centre of the view; the ring keeps the banners that left
/// the view on one side ready on the other.
class GalleryWindowBannersSr final : public engine::Component,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler {
 public:
  using Banner = engine::Ref<BannerBaseItem>;

  /// Seconds between two automatic advances.
  static inline float repeatSpaceTime = 5;

  /// Takes a copy of the ring's banners, chooses the first and lays them out.
  void SetMoveTars(const std::vector<Banner>& list);
  /// Adds a banner to the ring at `index` (clamped to the ring's ends), without laying the ring out.
  void InsertTar(int index, Banner banner);
  void RemoveTar(const Banner& banner);
  /// Puts the ring around one banner, which becomes the chosen one.
  void SetChooseBanner(const Banner& item);
  /// Lays the ring out again after a removal, around the banner nearest the centre.
  void ResetState();
  /// Moves every banner by `d` and keeps the ring closed around the view.
  void MoveTars(float d);
  void MoveToNext();
  void ResetTimer() { repeatMoveNextTimer = 0; }

  void SetViewSize(glm::vec2 canvas, glm::vec2 item) {
    canvasSize = canvas;
    itemSize = item;
  }
  int NextIndex(int i) const;
  int PreIndex(int i) const;
  int choosing() const { return choosingIndex; }
  int nearest() const { return curShowingIndex; }
  bool snapping() const { return isMovingToNext; }
  const std::vector<Banner>& tars() const { return moveTars; }
  /// One frame of snapping and of the automatic advance, `dt` seconds long.
  void Tick(float dt);

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void Update() override;
  void Bind(engine::Fields& fields) override;

  Handler<void(int)> onChoosingIndexChanged;

  float minSpeed = 500;
  float maxSpeed = 100;
  float defaultSpeed = 40;

 private:
  float X(int i) const;
  void SetX(int i, float x);
  void SetupTarsPos();
  void TailToHead();
  void HeadToTail();
  void FindNearest();
  void SetChoosing(int index);
  void Snap();

  std::vector<Banner> moveTars;
  bool isDragging = false;
  float dragSpeed = 0;
  float lastDragPos = 0;
  float handDragSpeed = 0;
  double dragBeginTime = 0;
  int curShowingIndex = 0;
  int showingIndexBeginDrag = 0;
  glm::vec2 dragBeginPos{0, 0};
  glm::vec2 canvasSize{1080, 0};
  glm::vec2 itemSize{0, 0};
  float repeatMoveNextTimer = 0;
  bool isMovingToNext = false;
  int choosingIndex = 0;
  int headIndex = 0;
  int tailIndex = 0;
};

}  // namespace Tessary::UI
