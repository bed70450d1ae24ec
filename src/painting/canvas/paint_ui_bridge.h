#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"

namespace Tessary {

class PaintController;
struct ClickColorBlockArgs;
struct ClickResetEventArgs;
struct PaintFinishViewExitArgs;
struct PaintHighlightTextureSelectArgs;
struct PaintViewAfterShowArgs;
struct PaintViewExitArgs;
struct StoryBookItemCollectedClickArgs;
struct UseBucketArgs;

/// Turns the paint screen's events into calls on the paint controller and holds the selected colour group. It is
/// the one place that ends a painting: leaving saves, announces the exit and tears the painting down.
class PaintUIBridge final : public engine::Object {
 public:
  ~PaintUIBridge() override;

  void Init(PaintController* pc);
  void Destroy();
  void Reset() { selectedGroupID = -1; }
  void ClearSelectedGroupID() { selectedGroupID = -1; }
  void ExitPaint();

  /// -1 while none is selected.
  int32_t selectedGroupID = -1;

 private:
  void OnClickColorBlock(const std::shared_ptr<ClickColorBlockArgs>& args);
  void OnClickResetEvent(const std::shared_ptr<ClickResetEventArgs>& args);
  void OnUseBucket(const std::shared_ptr<UseBucketArgs>& args);
  void OnPaintViewAfterShow(const std::shared_ptr<PaintViewAfterShowArgs>& args);
  void OnBeforePaintViewExit(const std::shared_ptr<PaintViewExitArgs>& args);
  void OnBeforePaintFinishViewExit(const std::shared_ptr<PaintFinishViewExitArgs>& args);
  void OnStoryBookItemCollectedClick(const std::shared_ptr<StoryBookItemCollectedClickArgs>& args);
  void OnPaintHighlightTextureSelect(const std::shared_ptr<PaintHighlightTextureSelectArgs>& args);

  engine::Ref<PaintController> m_PaintController;
};

}  // namespace Tessary
