#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "engine/io/image.h"
#include "framework/singleton/engine_singleton.h"
#include "picture/paint/paint_check_result.h"
#include "picture/paint/picture_save_data.h"

namespace engine {
class Material;
class MeshRenderer;
class Node;
class Texture;
struct Ray;
}  // namespace engine

namespace Tessary {

class APAnimationController;
class NumberController;
class PaintBucketEffectController;
class PaintCollectionCtrl;
class PaintDragCtrl;
class PaintHighlightTexSetting;
class PaintHint;
class PaintListener;
class PaintPlaybackOnFinish;
class PaintProcessor;
class PaintRoomAnimation;
class PaintRuntimeData;
class PaintTextureData;
class PaintUIBridge;
class Room;
class TextureProcessTask;
class IPaintRuntimeData;
struct ImageData;
struct PaintParamsInfo;
struct RoomBounds;

/// The painting of the open picture: it turns the entered picture into a paintable picture on screen, keeps the
/// painting's state, paints the region under a tap, saves and restores the steps, finishes the picture and tears
/// everything down. It lives in the paint scene, on the object that the zoom-and-pan control moves and scales.
class PaintController final : public Game::EngineSingleton<PaintController> {
 public:
  enum class State { None = 0, ProcessingTexture = 1, Ready = 2, Finished = 3 };
  /// Where the picture comes from: two textures (`SetTex`), or a picture record (`SetConfig`), as the game does.
  enum class Mode { UseImage = 0, UseConfig = 1 };
  /// Square pictures, or wallpapers twice as high as wide.
  enum class PaintSizeType { Ratio_1_1 = 0, Ratio_1_2 = 1 };
  /// One region a tap; or the whole remaining group of the tapped region, once or on every tap.
  enum class PaintMode { Normal = 0, PaintAllGroupOnce = 1, PaintAllGroupAlways = 2 };

  /// Asked when the textures are ready, with whether the line and the colour texture came out black (never here);
  /// false stops the start before its events.
  using ProcessTexFinishDelegate = std::function<bool(bool lineTexBlack, bool colorTexBlack)>;

  static constexpr const char* kPictureShader = "Tessary/PaintPicture";
  static constexpr const char* kRenderShader = "Tessary/PaintTexSave";
  static constexpr float kDefaultBlinkTime = 0.28f;
  static constexpr glm::vec2 kSquareSize{10, 10};
  static constexpr glm::vec2 kWallpaperSize{7, 14};
  /// Where the highlight patterns are, each a small tile that repeats over the picture.
  static constexpr const char* kHighlightTextureFolder = "paint/highlight/";

  PaintController();
  ~PaintController() override;

  void Bind(engine::Fields& fields) override;

  // Set-up, in the order the picture entry calls it.
  void SetHighlightTexture(const std::string& textureName);
  void SetHighlightTextureColor(engine::Color color);
  void Show();
  void SetConfig(std::shared_ptr<const ImageData> data, std::string picNameID);
  void SetConfig(std::shared_ptr<const ImageData> data, std::string picNameID,
                 std::optional<engine::Image> backupTexture_line, std::optional<engine::Image> backupTexture_color);
  void SetAPScene(engine::Ref<engine::Object> bundle);
  void StartPaint(ProcessTexFinishDelegate onProcessTexFinish);
  void StartPaint(bool updateTextureIssueCheckerPaintID, bool hasLoadedBackupTexture,
                  ProcessTexFinishDelegate onProcessTexFinish);
  void SetTex(engine::Image colorTex, engine::Image lineTex);
  void SetRoomGroupCountLimit(int32_t limitCount) { m_RoomGroupCountLimit = limitCount; }

  // During a painting.
  void Hide();
  void ShowHighlightRoomGroup(int32_t groupID, bool isNewGroup);
  void HideHighlightRoomGroup();
  void SetPaintSizeType(PaintSizeType type);
  void RefreshRoomNumber();
  bool FocusRoom(const Room& room, std::function<void(bool)> onFinish);
  bool CanFocusRoom() const;
  bool CanHint() const;
  int GetCanHintState() const;
  void PlayHintEffectOnLastHintRoom();
  /// In `Ready` or `Finished`, else none.
  std::shared_ptr<PaintRuntimeData> GetCurrentRuntimeData() const;
  std::shared_ptr<PaintTextureData> GetCurrentPaintTextureData() const;
  bool GetIsFinishAllPaint() const;
  int32_t GetCurrentSelectedGroupID() const;
  void ClearSelectedGroupID();
  void SetPaintMode(PaintMode mode) { m_PaintMode = mode; }
  float GetDurationFromPaintStart() const;
  float GetCurrentPicTotalPaintTime() const;
  int GetCurrentPicTotalUseHintCount() const;
  engine::Ref<engine::MeshRenderer> GetRenderer() const { return m_PicRenderer; }
  void ResetPaint(bool releaseImageDataAndAPSceneBundle);
  void ResetPaintEarly();

  // Taps and the hit test.
  void OnPressUp(glm::vec2 screenPos);
  void OnLongPress(glm::vec2 screenPos);
  void OnAfterDragCtrlUpdate(bool dirty);
  void DoClickToPaint(glm::vec2 screenPos, bool tween);
  PaintCheckResult CheckPaintPos(glm::vec2 screenPos) const;
  PaintCheckResult CheckPaintRoom(int32_t gx, int32_t gy) const;
  /// For a known region: `AlreadyPaint` when painted, else `Success`; no selection test.
  PaintCheckResult CheckPaintRoom(std::shared_ptr<Room> room, int32_t gx, int32_t gy) const;
  void PaintRoom(const PaintCheckResult& checkResult, bool tween, bool checkRuntimeData, bool callEvent, bool record,
                 bool dirty);
  void PaintRooms(std::span<const std::shared_ptr<Room>> rooms, const PaintCheckResult& clickCheckResult, bool tween,
                  bool checkRuntimeData, bool callEvent, bool record, bool dirty);
  std::vector<std::shared_ptr<Room>> GetRemainRoomsInGroup(int32_t groupID) const;
  std::vector<std::shared_ptr<Room>> GetRemainRoomsInGroup(int32_t groupID, engine::Color& groupColor) const;
  bool PaintRoomGroup(int32_t groupID, bool playBucketEffect, glm::vec3 startWorldPos);

  // Positions: picture pixels, the controller's local space, the world and the screen.
  glm::vec3 GridPosToLocalPos(int32_t gx, int32_t gy) const;
  glm::vec3 GridPosToWorldPos(int32_t gx, int32_t gy) const;
  glm::vec2 GridPosToScreenPos(int32_t gx, int32_t gy) const;
  glm::vec3 ScreenPosToWorldPos(glm::vec2 screenPos) const;
  bool RaycastOnPaintPlane(const engine::Ray& ray, glm::vec3& worldPos) const;
  /// The centre and the half size.
  std::pair<glm::vec3, glm::vec3> GridBoundsToWorldBounds(const RoomBounds& bounds) const;
  float GridLengthToWorldLength(float gridLength) const;
  /// The room's centre pixel.
  static glm::ivec2 CenterGridOf(const Room& room, int32_t width);

  // Saving and restoring.
  void SavePicDataIfNeed(float extraTexCacheProtectedTime);
  void SavePicDataIfNeed(bool forceSave, float extraTexCacheProtectedTime);
  void CheckSave();
  void SaveRecordData();
  void FillRenderPicMaterialProperties(engine::Material* mat) const;
  void RemoveRenderPicMaterialProperties(engine::Material* mat) const;
  void RestorePicSaveData();
  void DoSaveRecordData();
  /// Sizes of the stored painted images for the current aspect: 1024 or 700 x 1400 high, 400 or 350 x 700 low.
  void GetPicSaveSize(int picTextureType, int& width, int& height) const;

  // Finishing.
  void CheckFinishPaint(bool forceSaveIfFinish);

  // The views.
  State CurrentState() const { return m_CurrentState; }
  PaintMode currentPaintMode() const { return m_PaintMode; }
  PaintSizeType CurrentPaintSizeType() const { return m_PaintSizeType; }
  glm::vec2 RendererSize() const { return m_RendererSize; }
  bool IsUseAPScene() const { return m_IsUseAPScene; }
  bool IsPaintDirty() const { return m_IsPaintDirty; }
  bool IsSaveDataDirty() const { return m_SaveDataDirty; }
  const std::string& currentPicNameID() const { return m_PicNameID; }
  const std::shared_ptr<const ImageData>& currentImageData() const { return m_SrcImageData; }
  PaintDragCtrl* dragCtrl() const;
  PaintCollectionCtrl* paintCollectionCtrl() const;
  PaintRecorder& recorder() { return m_PaintRecorder; }
  PaintProcessor& processor() { return *m_PaintProcessor; }
  PaintRoomAnimation* roomAnimation() const;
  PaintUIBridge& uiBridge() { return *m_PaintUIBrigde; }
  const std::optional<PictureSaveData>& picSaveData() const { return m_PicSaveData; }
  engine::Ref<engine::Material> pictureMaterial() const { return m_PicMat; }
  /// The picture's line texture and full-colour texture as engine textures, while a picture model is open.
  engine::Ref<engine::Texture> lineTexture() const { return m_LineTexture; }
  engine::Ref<engine::Texture> originalColorTexture() const { return m_OriginalColorTexture; }
  /// The controller's local-to-world matrix, which the region numbers follow.
  const glm::mat4& LocalToWorld() const;

  /// After a frame in which the paint textures were uploaded (the minimap listens).
  std::function<void()> onApplyPaint;
  /// When the view moved or scaled in this frame, while `Ready`.
  std::function<void()> onAfterDragCtrlUpdate;

  bool UseBlink = true;
  float BlinkTime = kDefaultBlinkTime;

 protected:
  void OnInit() override;
  bool ShouldAutoMarkDontDestroyOnLoad() const override { return false; }
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnProcessTaskComplete(TextureProcessTask& task);
  void OnProcessorReady();
  void ApplyLineColorMode(engine::Material& mat) const;
  void MakeModelTextures();
  void DropModelTextures();
  void ApplyHighlightTiling();
  void Blink();
  void FinishStart();
  engine::Routine RaiseInitFinishNextFrame(std::string picNameID, bool isFinishPaint);
  engine::Routine FinishProcess(bool forceSave);
  void DoSavePicData(bool forceSave, float extraTexCacheProtectedTime);
  void SavePaintedTexture(int picTextureType, engine::Ref<engine::Texture> texture, float protectedSeconds);
  PaintParamsInfo ParamsOf(const PaintCheckResult& result) const;
  void OnPaintSuccessDirty(bool dirty);
  /// Reports a paint to the progress model, clearing the selection when it completed the selected group.
  void ReportToRuntime(const Room& room, int result, const PaintParamsInfo& info, bool callEvent);
  /// Whether a tap's check lets its rooms be painted; a miss is raised, and a painted room or a wrong colour
  /// reported, instead.
  bool AcceptPaint(const PaintCheckResult& checkResult, const PaintParamsInfo& info, bool callEvent);
  bool IsReadyOrFinished() const { return m_CurrentState == State::Ready || m_CurrentState == State::Finished; }

  // Scene references.
  engine::Ref<engine::Node> root;
  engine::Ref<engine::MeshRenderer> m_PicRenderer;
  int m_PicLayerMask = 0;
  /// The highlight patterns by name, loaded from the pattern folder.
  std::vector<std::pair<std::string, engine::Ref<engine::Texture>>> m_HighlightTextures;

  engine::Ref<engine::Material> m_PicMat;
  engine::Ref<engine::Material> m_PicRenderMat;
  glm::vec2 m_HighlightTex_OriginalTiling{1, 1};
  std::optional<engine::Image> m_SrcColorTex;
  std::optional<engine::Image> m_SrcLineTex;
  int32_t m_RoomGroupCountLimit = -1;
  std::shared_ptr<const ImageData> m_SrcImageData;
  std::string m_PicNameID;
  std::optional<engine::Image> m_BackupTexture_line;
  std::optional<engine::Image> m_BackupTexture_color;
  engine::Ref<PaintHighlightTexSetting> m_PaintHighlightTexSetting;
  std::unique_ptr<PaintProcessor> m_PaintProcessor;
  std::shared_ptr<PaintTextureData> m_PaintTextureData;
  std::shared_ptr<PaintRuntimeData> m_PaintRuntimeData;
  engine::Ref<PaintCollectionCtrl> m_PaintCollectionCtrl;
  engine::Ref<PaintRoomAnimation> m_PaintRoomAnimation;
  engine::Ref<PaintBucketEffectController> m_PaintBucketEffectController;
  engine::Ref<PaintDragCtrl> m_DragCtrl;
  engine::Ref<PaintHint> m_PaintHint;
  engine::Ref<PaintListener> m_PaintListener;
  std::shared_ptr<TextureProcessTask> m_TexProcessTask;
  std::unique_ptr<PaintUIBridge> m_PaintUIBrigde;
  PaintRecorder m_PaintRecorder;
  std::unique_ptr<PaintPlaybackOnFinish> m_PaintPlaybackOnFinish;
  std::optional<PictureSaveData> m_PicSaveData;
  /// The picture had stored steps that could not be read, now or before the steps it has.
  bool m_IsStepRecordLost = false;
  bool m_IsPaintDirty = false;
  bool m_SaveDataDirty = false;
  glm::vec2 m_RendererSize = kSquareSize;
  PaintMode m_PaintMode = PaintMode::Normal;
  State m_CurrentState = State::None;
  Mode m_Mode = Mode::UseConfig;
  PaintSizeType m_PaintSizeType = PaintSizeType::Ratio_1_1;
  bool m_IsUseAPScene = false;
  engine::Tween HighlightTween;
  ProcessTexFinishDelegate m_OnProcessTexFinish;
  engine::Ref<engine::Texture> m_LineTexture;
  engine::Ref<engine::Texture> m_OriginalColorTexture;
  // A full save has run while `Finished`, so the finish need not force one.
  bool m_SavedWhileFinished = false;
  // Each start's number: a processing task or a processor that completes after a reset finds another number.
  uint64_t m_PaintSerial = 0;
};

}  // namespace Tessary
