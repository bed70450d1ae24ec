#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "framework/singleton/engine_singleton.h"
#include "painting/numbers/area_data.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
class Node;
}  // namespace engine

namespace Tessary {

class NumItemBase;
class NumberHintEffect;
class NumberItem;
class PaintTextureData;
struct HighlightRoomGroupChangedArgs;
struct PaintRoomArgs;
struct ZoomChangedArgs;

/// Draws the number of every unpainted room over the picture: its group's id at the room's centre, sized by the
/// room. Each number has a fade threshold below which the number shader hides it until the player zooms in; the
/// highlighted group's numbers show at every zoom, and a painted room loses its number at once. All numbers are one
/// mesh per glyph page in the picture's local space, which the shader moves with the picture, so panning and
/// zooming change nothing here; only the numbers that the zoom shows are drawn, each page's glyphs being ordered by
/// their thresholds. It also flashes the number of a hinted room.
class NumberController final : public Game::EngineSingleton<NumberController> {
 public:
  enum class NumItemType { UIText = 0, TextMesh = 1 };

  static constexpr const char* kNumberShader = "Tessary/AreaNumber";
  static constexpr float kMinScale = 0.0175f;
  static constexpr float kMaxScaleSpan = 1.9825f;
  static constexpr float kFullSizeRadius = 120;
  static constexpr float kMostScale = 0.752f;
  static constexpr int kBigNumberGroupId = 100;
  static constexpr int kAlwaysShownCount = 6;
  static constexpr int kBigRoomPixels = 30000;
  static constexpr int kBigRoomPixelsWide = 80000;
  static constexpr int kWidePictureWidth = 1600;
  /// World units of the glyphs' em at scale 1, in the 10-unit picture.
  static constexpr float kEmAtScaleOne = 0.3f;

  ~NumberController() override;

  void Bind(engine::Fields& fields) override;

  void RefreshData(const std::vector<AreaGroupData>& areaGroupList, const PaintTextureData& paintTextureData);
  void HideAllNumbers();
  void Show();
  void Hide();
  void PlayHintEffect(int roomID);
  /// The text's bottom-left and top-right corners in the world; false and zeros without a number for the room.
  bool GetNumCornerPos(int roomID, glm::vec3& bottomLeft, glm::vec3& topRight) const;
  engine::Ref<engine::Node> GetRoot() const { return m_NumberRoot; }
  void RefreshItemsFade() {}

  /// The live numbers, ascending by scale after a refresh.
  const std::vector<NumberItem*>& Items() const { return m_ItemList; }
  float MaxSize() const { return m_MaxSize; }
  float MinSize() const { return m_MinSize; }
  /// The scale of a room's number before the cap and the large-id factor.
  static float ScaleOfRadius(float numSize);

 protected:
  void OnInit() override;
  bool ShouldAutoMarkDontDestroyOnLoad() const override { return false; }
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  struct Page {
    engine::Ref<engine::Node> node;
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::MeshRenderer> renderer;
    /// The page's quads (their first vertices) ascending by their numbers' own thresholds, with those thresholds.
    std::vector<std::pair<float, uint32_t>> byOwnThreshold;
    /// The thresholds of the page's quads in the order they are drawn, ascending: a zoom shows a prefix of them.
    std::vector<float> drawnThresholds;
  };
  /// One glyph quad of the built mesh: its glyph page and its first vertex there.
  struct QuadAt {
    int page;
    uint32_t base;
  };

  NumberItem* TakeItem();
  void PutBack(NumberItem* item);
  void CalcItemsFadeFactor(const PaintTextureData& paintTextureData);
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnHighlightRoomGroupChanged(const std::shared_ptr<HighlightRoomGroupChangedArgs>& args);
  /// The group's numbers stand out at full strength; every other number returns to its own fade.
  void AdjustGroupFadeFactor(int groupID);
  void ResetAllFadeFactor();
  void OnZoomChanged(const std::shared_ptr<ZoomChangedArgs>&) {}
  void OnCameraPreRender(engine::Camera& camera);
  void RebuildMesh();
  /// Writes the changed fade thresholds into the built vertices, when nothing else changed.
  void RefreshThresholds();
  /// Orders the page's triangles by their quads' thresholds, those shown at every zoom first.
  static void OrderByThreshold(Page& page);
  /// Draws of each page only the numbers that the current zoom shows.
  void LimitToShown();
  Page& PageOf(int page);

  engine::Ref<engine::Node> m_NumberRoot;
  engine::Ref<NumberHintEffect> m_HintEffect;
  engine::Ref<engine::Material> m_NumberMat;
  std::vector<NumberItem*> m_ItemList;
  std::vector<std::unique_ptr<NumberItem>> m_Pool;
  std::vector<std::unique_ptr<NumberItem>> m_Live;
  std::map<int, Page> m_Pages;
  float m_MaxSize = 0;
  float m_MinSize = 0;
  float m_ScaleNumWhenOver100 = 1;
  glm::mat4 m_LastMoveMatrix{1};
  NumItemType m_NumItemType = NumItemType::UIText;
  bool m_MeshDirty = false;
  bool m_ThresholdsDirty = false;
  std::vector<QuadAt> m_Quads;
};

}  // namespace Tessary
