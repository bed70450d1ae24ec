/*
 * Drives track 0 of a skeleton graphic and remembers which clip is current. Awake and Start both
 * try Init; until it succeeds, the Play calls, SetAnimation and SetSkin only store their request,
 * and Start carries out a waiting play. Afterwards a Play call picks the clip through SetAnimation
 * and hands over to PlayAnimation, which restarts the track. Pause, Resume and Stop work through
 * the graphic's time scale, so a frozen clip stays on its track. The state's start and complete
 * events pass through OnTrackStart and OnTrackComplete to the public handlers.
 */
#include "ui/widgets/anim/ui_skeleton_player.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_state.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Tessary::UI {

ENGINE_COMPONENT(UISkeletonPlayer);

// m_isInit is set last, so a call that finds no skeleton changes nothing and can be repeated,
// while the guard at the top keeps the two event subscriptions from being added twice.
bool UISkeletonPlayer::Init() {
  if (m_isInit) return true;
  engine::Ref<engine::SkeletonGraphic> graphic = GetNode().GetComponent<engine::SkeletonGraphic>();
  if (!graphic || !graphic->Data()) return false;
  m_animPlayer = graphic;
  m_skinNameList = graphic->Data()->SkinNames();
  m_aniNameList = graphic->Data()->ClipNames();
  // A skeleton without clips still counts as ready; the current name then stays empty.
  if (m_aniNameList.empty()) {
    engine::LogWarning("UISkeletonPlayer: the skeleton on '{}' holds no animation", GetNode().Name());
  } else {
    m_curAniName = m_aniNameList.front();
  }
  graphic->State().onStart.Add(this, &UISkeletonPlayer::OnTrackStart);
  graphic->State().onComplete.Add(this, &UISkeletonPlayer::OnTrackComplete);
  m_isInit = true;
  return true;
}

void UISkeletonPlayer::Start() {
  if (!Init()) {
    engine::LogError("UISkeletonPlayer: initialising '{}' at start failed", GetNode().Name());
    return;
  }
  if (!m_isNeedPlayOnStart) return;
  // A waiting name is taken before a waiting index; with neither, the first clip set by Init
  // plays.
  if (!m_playInfo.aniName.empty()) {
    SetAnimation(m_playInfo.aniName);
  } else if (m_playInfo.index >= 0) {
    SetAnimation(m_playInfo.index);
  }
  // The skin goes on before PlayAnimation, so that the pose applied by its Advance(0) already has
  // it.
  if (m_playInfo.skinIndex > 0 && m_playInfo.skinIndex < static_cast<int>(m_skinNameList.size())) {
    m_animPlayer->GetSkeleton().SetSkin(m_skinNameList[static_cast<size_t>(m_playInfo.skinIndex)]);
  }
  // Unset values become defaults here: a time scale of -1 plays at 1 while 0.5 is kept, and a
  // start time of -2 is raised to 0.
  PlayAnimation(m_playInfo.isReset, m_playInfo.timeScale > 0 ? m_playInfo.timeScale : 1,
                std::max(m_playInfo.locationTime, 0.f));
  m_isNeedPlayOnStart = false;
}

// Restarts track 0 with the current clip, even when that clip is already running. Advance(0)
// applies the pose at locationTime without letting time pass, and setting the time scale also
// lifts a freeze left by Pause or Stop.
void UISkeletonPlayer::PlayAnimation(bool isReset, float timeScale, float locationTime) {
  engine::SkeletonGraphic* graphic = m_animPlayer.Get();
  if (!graphic) return;
  if (isReset) graphic->GetSkeleton().SetToSetupPose();
  graphic->State().ClearTracks();
  graphic->State().SetClip(0, m_curAniName, m_loop)->SetTrackTime(locationTime);
  graphic->Advance(0);
  graphic->SetTimeScale(timeScale);
}

void UISkeletonPlayer::Play(bool loop, bool isReset) {
  m_loop = loop;
  if (!m_isInit) {
    m_playInfo.isReset = isReset;
    m_isNeedPlayOnStart = true;
    return;
  }
  // Cancels a request left from before Init succeeded; if Start is still to come, it would
  // otherwise play that request over this one.
  m_isNeedPlayOnStart = false;
  PlayAnimation(isReset, 1, 0);
}

void UISkeletonPlayer::Play(int index, bool loop, bool isReset) {
  m_loop = loop;
  if (!m_isInit) {
    m_playInfo.isReset = isReset;
    m_playInfo.index = index;
    m_isNeedPlayOnStart = true;
    return;
  }
  m_isNeedPlayOnStart = false;
  SetAnimation(index);
  PlayAnimation(isReset, 1, 0);
}

void UISkeletonPlayer::Play(const std::string& aniName, bool loop, bool isReset) {
  m_loop = loop;
  if (!m_isInit) {
    m_playInfo.isReset = isReset;
    m_playInfo.aniName = aniName;
    m_isNeedPlayOnStart = true;
    return;
  }
  m_isNeedPlayOnStart = false;
  SetAnimation(aniName);
  PlayAnimation(isReset, 1, 0);
}

void UISkeletonPlayer::PlayWithTimeScale(const std::string& aniName, bool loop, float timeScale, bool isReset) {
  m_loop = loop;
  if (!m_isInit) {
    m_playInfo.isReset = isReset;
    m_playInfo.aniName = aniName;
    m_playInfo.timeScale = timeScale;
    m_isNeedPlayOnStart = true;
    return;
  }
  m_isNeedPlayOnStart = false;
  SetAnimation(aniName);
  PlayAnimation(isReset, timeScale, 0);
}

void UISkeletonPlayer::PlayWithLocationTime(const std::string& aniName, bool loop, float locationTime, bool isReset) {
  m_loop = loop;
  if (!m_isInit) {
    m_playInfo.isReset = isReset;
    m_playInfo.aniName = aniName;
    m_playInfo.locationTime = locationTime;
    m_isNeedPlayOnStart = true;
    return;
  }
  m_isNeedPlayOnStart = false;
  SetAnimation(aniName);
  PlayAnimation(isReset, 1, locationTime);
}

void UISkeletonPlayer::SetAnimation(const std::string& aniName) {
  if (!m_isInit) {
    m_playInfo.aniName = aniName;
    return;
  }
  // An unknown name leaves the current clip as it is, so Play with such a name restarts that clip.
  if (std::find(m_aniNameList.begin(), m_aniNameList.end(), aniName) != m_aniNameList.end()) m_curAniName = aniName;
}

void UISkeletonPlayer::SetAnimation(int index) {
  if (!m_isInit) {
    m_playInfo.index = index;
    return;
  }
  if (index >= 0 && index < static_cast<int>(m_aniNameList.size())) {
    m_curAniName = m_aniNameList[static_cast<size_t>(index)];
  }
}

void UISkeletonPlayer::SetSkin(int index) {
  engine::SkeletonGraphic* graphic = m_animPlayer.Get();
  if (!m_isInit || !graphic) {
    m_playInfo.skinIndex = index;
    return;
  }
  if (index < 0 || index >= static_cast<int>(m_skinNameList.size())) return;
  graphic->GetSkeleton().SetSkin(m_skinNameList[static_cast<size_t>(index)]);
  // Stop builds the pose anew from the setup pose, so the new skin shows at once, frozen until a
  // Play call or Resume.
  Stop();
}

void UISkeletonPlayer::Stop() {
  engine::SkeletonGraphic* graphic = m_animPlayer.Get();
  if (!m_isInit) {
    m_isNeedPlayOnStart = false;
    return;
  }
  if (!graphic) return;
  graphic->GetSkeleton().SetToSetupPose();
  graphic->State().ClearTracks();
  // The clip is loaded again at its start before the scale goes to 0, so Resume plays it from the
  // beginning.
  graphic->State().SetClip(0, m_curAniName, m_loop);
  graphic->Advance(0);
  graphic->SetTimeScale(0);
}

void UISkeletonPlayer::Pause() {
  if (engine::SkeletonGraphic* graphic = m_animPlayer.Get(); m_isInit && graphic) graphic->SetTimeScale(0);
}

void UISkeletonPlayer::Resume() {
  if (engine::SkeletonGraphic* graphic = m_animPlayer.Get(); m_isInit && graphic) graphic->SetTimeScale(1);
}

void UISkeletonPlayer::SetToSetupPose() {
  if (engine::SkeletonGraphic* graphic = m_animPlayer.Get(); m_isInit && graphic) {
    graphic->GetSkeleton().SetToSetupPose();
  }
}

void UISkeletonPlayer::Show() { GetNode().SetActive(true); }

void UISkeletonPlayer::Hide() { GetNode().SetActive(false); }

void UISkeletonPlayer::SetAlpha(float alpha) {
  // m_animPlayer is empty until Init succeeds; looking the graphic up on the node lets alpha be
  // set before then, and DoFade does the same.
  engine::Ref<engine::SkeletonGraphic> graphic =
      m_animPlayer ? m_animPlayer : GetNode().GetComponent<engine::SkeletonGraphic>();
  if (engine::SkeletonGraphic* live = graphic.Get()) live->SetAlpha(alpha);
}

engine::Tween UISkeletonPlayer::DoFade(float alpha, float time, engine::Ease ease) {
  engine::Ref<engine::SkeletonGraphic> graphic =
      m_animPlayer ? m_animPlayer : GetNode().GetComponent<engine::SkeletonGraphic>();
  if (!graphic) return {};
  return engine::Tween::Fade(graphic, alpha, time).SetEase(ease);
}

float UISkeletonPlayer::GetAnimationDuration(int index) const {
  const engine::SkeletonGraphic* graphic = m_animPlayer.Get();
  if (!m_isInit || !graphic || !graphic->Data()) return 0;
  const auto& clips = graphic->Data()->Clips();
  if (index < 0 || index >= static_cast<int>(clips.size())) return 0;
  return clips[static_cast<size_t>(index)].duration;
}

float UISkeletonPlayer::GetAnimationDuration(const std::string& aniName) const {
  const engine::SkeletonGraphic* graphic = m_animPlayer.Get();
  if (!m_isInit || !graphic || !graphic->Data()) return 0;
  const engine::SkeletonClip* clip = graphic->Data()->FindClip(aniName);
  return clip ? clip->duration : 0;
}

std::optional<std::vector<std::string>> UISkeletonPlayer::GetAnimationNameList() const {
  // No value means not ready, whereas an empty list means a ready skeleton without clips.
  if (!m_isInit) return std::nullopt;
  return m_aniNameList;
}

std::optional<std::vector<std::string>> UISkeletonPlayer::GetSkinNameList() const {
  if (!m_isInit) return std::nullopt;
  return m_skinNameList;
}

void UISkeletonPlayer::OnTrackStart(const engine::TrackEntry& entry) {
  startHandler(entry.HasClip() ? entry.Name() : std::string());
}

void UISkeletonPlayer::OnTrackComplete(const engine::TrackEntry& entry) {
  completeHandler(entry.HasClip() ? entry.Name() : std::string());
}

}  // namespace Tessary::UI
