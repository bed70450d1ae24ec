#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/vertex.h"

namespace Tessary {

/// Writes a number's fade threshold into its vertices, where the number shader reads it (`uv1.y`).
class NumberMeshEffect {
 public:
  void SetThreshold(float threshold) { m_Threshold = threshold; }
  float Threshold() const { return m_Threshold; }
  void ModifyMesh(std::span<engine::Vertex> vertices) const;

 private:
  float m_Threshold = 0;
};

/// The base of the number items that the number layer pools: one room's number.
class NumItemBase {
 public:
  static constexpr int PreInitCountInPool = 10;
  static constexpr int IncreaseCountInPool = 1;
  static constexpr int MaxCountInPool = -1;

  virtual ~NumItemBase() = default;
  virtual int roomID() const = 0;
  virtual void set_roomID(int id) = 0;
  virtual int groupID() const = 0;
  virtual void set_groupID(int id) = 0;
  virtual int roomGridCount() const = 0;
  virtual void set_roomGridCount(int count) = 0;
  virtual void SetText(const std::string&) {}
  virtual void SetFadeFactor(float, bool, bool) {}
  virtual void ResetToInitFadeFactor() {}
  virtual float GetInitFadeFactor() const { return -1; }
  virtual void SetSizeFactor(float, float) {}
  virtual float GetSize() const { return m_LocalScale; }
  /// Bottom-left and top-right of the text in the picture's local space; none for a kind without text.
  virtual std::optional<std::pair<glm::vec3, glm::vec3>> GetTextWorldCorners() const { return std::nullopt; }
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}

  /// Where the number sits, in the paint controller's local space, and its uniform scale.
  glm::vec3 m_LocalPosition{0, 0, 0};
  float m_LocalScale = 1;
};

/// The number of one unpainted room: its group's id at the room's centre, sized by the room, with the zoom below
/// which it stays hidden. Its glyphs live in the number layer's shared mesh.
class NumberItem final : public NumItemBase {
 public:
  int roomID() const override { return m_RoomID; }
  void set_roomID(int id) override { m_RoomID = id; }
  int groupID() const override { return m_GroupID; }
  void set_groupID(int id) override { m_GroupID = id; }
  int roomGridCount() const override { return m_RoomGridCount; }
  void set_roomGridCount(int count) override { m_RoomGridCount = count; }
  void SetText(const std::string& text) override { m_Text = text; }
  const std::string& Text() const { return m_Text; }
  /// `isInit` sets the item's own threshold; otherwise a new value applies when it differs, and (unless `isReset`)
  /// only when it is below the item's own: a highlight may lower a threshold, never raise it.
  void SetFadeFactor(float factor, bool isInit, bool isReset) override;
  void ResetToInitFadeFactor() override { SetFadeFactor(m_InitFadeFactor, false, true); }
  float GetInitFadeFactor() const override { return m_InitFadeFactor; }
  float CurrentFadeFactor() const { return m_CurrentFadeFactor; }
  void SetSizeFactor(float sizeFactor, float size) override {
    m_SizeFactor = sizeFactor;
    m_Size = size;
  }
  float GetSize() const override { return m_Size; }
  std::optional<std::pair<glm::vec3, glm::vec3>> GetTextWorldCorners() const override { return m_CornersWorldPos; }
  void SetTextCorners(std::pair<glm::vec3, glm::vec3> corners) { m_CornersWorldPos = corners; }
  void OnUnspawn() override;

  NumberMeshEffect numMeshEffect;
  /// Set when a change must reach the layer's mesh.
  bool meshDirty = true;
  /// Where its glyphs lie in the layer's list of built quads.
  uint32_t meshQuadFirst = 0;
  uint32_t meshQuadCount = 0;

 private:
  int m_RoomID = -1;
  int m_GroupID = -1;
  int m_RoomGridCount = -1;
  std::string m_Text;
  float m_InitFadeFactor = 0;
  float m_CurrentFadeFactor = 0;
  float m_SizeFactor = 0;
  float m_Size = 0;
  std::optional<std::pair<glm::vec3, glm::vec3>> m_CornersWorldPos;
};

}  // namespace Tessary
