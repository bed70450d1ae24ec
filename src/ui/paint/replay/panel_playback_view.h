#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class CanvasGroup;
class Node;
class RawImage;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct CornerInfo;
}

namespace Tessary::UI {

class PicPaintDateComponent;

/// The replay after the last region is filled: the finished picture leaves the canvas exactly where it lay, glides
/// to where the finish screen will show it and replays its painting there. When the replay ends, or on Skip or the
/// back key, it hides and tells the navigation that painting is over, which opens the finish screen over it.
class Panel_PlaybackView final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Replay/Panel_PlaybackView");

  static constexpr const char* kPicNameKey = "picName";
  static constexpr const char* kIsWallPaperKey = "isWallPaper";
  /// The picture sits this much higher than the finish screen's, above its buttons.
  static constexpr float kTargetLift = 100;
  static constexpr float kMoveSeconds = 0.5f;

  static engine::Ref<Panel_PlaybackView> ShowView(const std::string& picName, bool isWallPaper);
  static engine::Ref<Panel_PlaybackView> Instance() { return s_instance; }

  void SetPicPosAndSize(const CornerInfo& cornerInfo);
  void PlayAnimation();
  engine::Ref<engine::Node> GetPicRoot() const { return picRoot; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { OnSkip(); }

 private:
  void PrepareAnimation();
  void StartReplay();
  void OnPreprocessed(bool success);
  void OnReplayFinished();
  void OnSkip();

  engine::Ref<engine::UIImage> img_bg;
  engine::Ref<engine::Node> picRoot;
  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<PicPaintDateComponent> picDate;
  engine::Ref<Game::UI::ScaleButton> btn_skip;
  engine::Ref<engine::CanvasGroup> canvasGroup_skipBtn;

  std::string m_picName;
  bool m_isWallPaper = false;
  glm::vec2 m_targetPos{0, 0};
  glm::vec2 m_targetSize{0, 0};
  engine::Sequence m_seq;
  engine::Sequence m_replaySeq;
  static inline engine::Ref<Panel_PlaybackView> s_instance;
};

}  // namespace Tessary::UI
