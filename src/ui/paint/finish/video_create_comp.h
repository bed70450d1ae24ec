#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "framework/ui/base_ui_component.h"
#include "painting/playback/paint_playback_controller.h"

namespace engine {
class Button;
class Node;
class UIImage;
}  // namespace engine

namespace Tessary {
enum class DetailBtnType;
}

namespace Tessary::UI {

enum class VideoCreatStatus {
  none = 0,
  preprogress = 1,
  renderFrames = 2,
  creatVideo = 3,
  createFail = 4,
  finish = 5,
  timeOut_CreatVideo = 6
};

/// The small round panel that turns a finished picture's replay into a video before it is shared or saved: the
/// replay is rendered frame by frame (the first 90 % of the ring), then encoded (the rest). A video already made
/// is shared or saved at once. A tap on the ring offers cancel; a stalled encoding becomes cancellable.
class VideoCreateComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kRenderShare = 0.9f;
  static constexpr float kFinishDelay = 0.05f;

  void IninData(std::function<void(bool)> activeChangeHandle, std::function<void()> onPreprocessSuccess);
  void DealVideoWithType(const std::string& picname, DetailBtnType btnType, glm::vec3 worldPos,
                         PaintPlaybackType paintPlayback);
  void ShowComp();
  void HideComp();
  VideoCreatStatus GetVideoCreatStatus() const { return creatStatus; }
  float CurrentProgress() const { return m_currentProgress; }
  float TargetProgress() const { return m_tragetProgress; }

  std::function<void(bool)> m_activeChangeHandle;
  std::function<void()> m_OnRecordPlayBackPreprocessSuccess;

  void Update() override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterShow() override;
  void OnAfterHide() override;

 private:
  void SetStatus(VideoCreatStatus status);
  void OnPreprocessed(bool success);
  void OnFrameRendered(float progress);
  void OnAllFramesRendered();
  void OnEncodeProgress(float progress);
  void OnEncodeFinished(bool success);
  void OnFinishDelay();
  void OnLoadBtnClick();
  void OnCloseBtnClick();
  void TellActive(bool active);

  engine::Ref<engine::Node> root;
  engine::Ref<engine::UIImage> loadProgressAni;
  engine::Ref<engine::Button> loadBtn;
  engine::Ref<engine::Button> closeBtn;

  float m_progressSpeed = 75;   // Percent a second that the ring moves towards its target.
  float m_notResponseTime = 8;  // Seconds without movement before an encoding counts as stalled.
  float m_currentProgress = 0;
  float m_tragetProgress = 0;
  bool m_progressStart = false;
  double lastChangeTime = 0;
  float lastChangeTiemValue = 0;
  VideoCreatStatus creatStatus = VideoCreatStatus::none;
  std::string picName;
  std::function<void()> onCreatSucHandle;
  PaintPlaybackType playbackType = PaintPlaybackType::Normal;
};

}  // namespace Tessary::UI
