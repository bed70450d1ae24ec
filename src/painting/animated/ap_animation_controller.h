#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace engine {
class Bundle;
class Node;
}  // namespace engine

namespace Tessary {

class APAnimPlayer_Skeleton;
class APAreaMark;
class APSceneCamera;
class PaintTextureData;
class Room;
struct RoomBounds;

/// The animated side of an animated picture: a scene shipped in a bundle named after the picture, whose areas each
/// come alive once all the rooms under them are painted. Its camera draws the scene into a target that the
/// picture's material shows inside the started areas.
class APAnimationController final : public Game::EngineSingleton<APAnimationController> {
 public:
  /// One area and the rooms under it still to paint.
  struct AnimAreaInfo {
    engine::Ref<APAreaMark> areaMark;
    std::vector<std::shared_ptr<Room>> rooms;
    AnimAreaInfo Clone() const { return *this; }
  };

  static constexpr glm::vec2 kSceneSize{10, 10};

  void Bind(engine::Fields& fields) override;

  void SetAPScene(engine::Ref<engine::Object> bundle);
  /// The id is not empty, a bundle is held, and its name without extension is the id.
  bool CanUseAPScene(const std::string& picNameID) const;
  void LoadAPScene(std::function<void(bool)> onFinish);
  void ForceStopLoading();
  void InitData(const PaintTextureData& paintTextureData);
  void OnPaintRoom(const Room* room);
  void OnPaintRoom(int roomID);
  void PaintArea(APAreaMark& areaMark);
  void ResetDataToInit();
  void ReleaseData(bool releaseScene, bool releaseBundle);
  void ReleaseAPScene(bool releaseBundle);
  void StartRendering();
  void StopRendering();
  bool HasOneshotAnimation() const;
  void WaitOneshowAnimationComplete(std::function<void()> onComplete);
  void ClearOneshowAnimationCompleteCallback();

  glm::vec3 GridPosToLocalPos(int gx, int gy, int width, int height) const;
  glm::vec3 GridPosToWorldPos(int gx, int gy, int width, int height) const;
  std::pair<glm::vec3, glm::vec3> GridBoundsToWorldBounds(const RoomBounds& bounds, int width, int height) const;
  std::string GetCurrentPicNameID() const;

  bool IsLoading() const { return m_IsLoadingAPScene; }
  const std::vector<AnimAreaInfo>& AreaInfos() const { return m_AnimAreaInfos; }
  engine::Ref<engine::Node> SceneObject() const { return m_SceneObj; }
  engine::Ref<APSceneCamera> sceneCameraOf() const { return sceneCamera; }

 protected:
  void OnInit() override;
  bool ShouldAutoMarkDontDestroyOnLoad() const override { return false; }
  void OnDestroy() override;

 private:
  static engine::Routine LoadRoutine(engine::Ref<APAnimationController> self, std::function<void(bool)> onFinish);
  void StopAllAnimationsAndResetAreaMask();

  engine::Ref<APSceneCamera> sceneCamera;
  int animAreaMask = 0;
  std::vector<AnimAreaInfo> m_AnimAreaInfos;
  std::vector<AnimAreaInfo> m_AnimAreaInfos_src;
  std::vector<AnimAreaInfo*> m_CurrentFinishAreaList;
  engine::Ref<APAnimPlayer_Skeleton> m_OneshotPlayer;
  engine::Ref<engine::Bundle> m_APSceneBundle;
  engine::RoutineHandle m_LoadAPSceneCoroutineInfo;
  engine::Ref<engine::Node> m_SceneObj;
  glm::vec2 m_RendererSize = kSceneSize;
  bool m_IsLoadingAPScene = false;
};

}  // namespace Tessary
