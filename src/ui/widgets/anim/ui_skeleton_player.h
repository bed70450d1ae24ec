#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine

namespace Tessary::UI {

/// Plays one skeletal animation on the UI canvas: clips by name or index, skins, pause, freeze and fades, and tells
/// when a clip starts or completes. A play asked for before the skeleton is ready waits and is carried out at start.
/// Clips and skins keep the order of the skeleton's data, and the first clip is the default.
class UISkeletonPlayer : public engine::Component {
 public:
  /// The play request kept while the skeleton is not ready; -1 and empty mean none.
  struct PlayInfo {
    bool isReset = false;
    int index = -1;
    int skinIndex = -1;
    float timeScale = -1;
    std::string aniName;
    float locationTime = 0;
  };

  /// Initialises once; harmless when done. False while the skeleton or its data is missing.
  bool Init();
  bool isInit() const { return m_isInit; }
  bool Loop() const { return m_loop; }
  void set_Loop(bool loop) { m_loop = loop; }

  void Play(bool loop, bool isReset);
  void Play(int index, bool loop, bool isReset);
  void Play(const std::string& aniName, bool loop, bool isReset);
  void PlayWithTimeScale(const std::string& aniName, bool loop, float timeScale, bool isReset);
  void PlayWithLocationTime(const std::string& aniName, bool loop, float locationTime, bool isReset);
  /// Makes a clip current: only one the skeleton has, or, before it is ready, the one to play at start.
  void SetAnimation(const std::string& aniName);
  void SetAnimation(int index);
  /// Switches to a skin and freezes on the current clip's first pose.
  void SetSkin(int index);
  /// Freezes on the current clip's first pose; before the skeleton is ready it cancels a waiting play.
  void Stop();
  void Pause();
  void Resume();
  void SetToSetupPose();
  void Show();
  void Hide();
  void SetAlpha(float alpha);
  engine::Tween DoFade(float alpha, float time, engine::Ease ease);
  /// Seconds of a clip; 0 when not ready or for a clip it does not have.
  float GetAnimationDuration(int index) const;
  float GetAnimationDuration(const std::string& aniName) const;
  std::optional<std::vector<std::string>> GetAnimationNameList() const;
  std::optional<std::vector<std::string>> GetSkinNameList() const;
  engine::Ref<engine::SkeletonGraphic> AnimPlayer() const { return m_animPlayer; }
  const std::string& CurrentAnimation() const { return m_curAniName; }
  bool isNeedPlayOnStart() const { return m_isNeedPlayOnStart; }

  void Awake() override { Init(); }
  void Start() override;

  /// Hears the clip's name when a clip starts, and each time it completes (every loop of a looping clip).
  Handler<void(const std::string&)> startHandler;
  Handler<void(const std::string&)> completeHandler;

 private:
  void PlayAnimation(bool isReset, float timeScale, float locationTime);
  void OnTrackStart(const engine::TrackEntry& entry);
  void OnTrackComplete(const engine::TrackEntry& entry);

  engine::Ref<engine::SkeletonGraphic> m_animPlayer;
  std::vector<std::string> m_aniNameList;
  std::vector<std::string> m_skinNameList;
  std::string m_curAniName;
  bool m_loop = false;
  PlayInfo m_playInfo;
  bool m_isNeedPlayOnStart = false;
  bool m_isInit = false;
};

}  // namespace Tessary::UI
