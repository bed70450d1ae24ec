#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "engine/core/color.h"

namespace Tessary {

class PaintTextureData;
class Room;

/// A region in the progress model.
struct RuntimeRoom {
  int32_t roomID = 0;
  engine::Color color;

  std::shared_ptr<RuntimeRoom> Clone() const { return std::make_shared<RuntimeRoom>(*this); }
};

/// A colour group in the progress model. One `RuntimeRoom` object stands for its region in every list.
struct RuntimeRoomGroup {
  int32_t groupID = 0;
  engine::Color color;
  /// Alpha 0 when the group has none.
  engine::Color subColor;
  /// Ascending id when built.
  std::vector<std::shared_ptr<RuntimeRoom>> remainRooms;
  /// In painting order.
  std::vector<std::shared_ptr<RuntimeRoom>> paintedRooms;
  std::vector<std::shared_ptr<RuntimeRoom>> allRooms;

  /// A deep copy: its lists hold clones, shared with nothing.
  std::shared_ptr<RuntimeRoomGroup> Clone() const;
};

/// The result of one paint as the paint controller reports it.
enum class PaintResultType : int32_t { Success = 0, WrongColor = 1, AlreadyPaint = 2 };

/// Where a paint was triggered, and whether a whole group was painted at once.
struct PaintParamsInfo {
  glm::vec3 triggeredWorldPos{0, 0, 0};
  glm::vec2 triggeredScreenPos{0, 0};
  bool isPaintAllGroup = false;
};

/// Read access to the progress of the open picture, which the paint events carry.
class IPaintRuntimeData {
 public:
  using Rooms = std::vector<std::shared_ptr<RuntimeRoom>>;
  using Groups = std::vector<std::shared_ptr<RuntimeRoomGroup>>;

  virtual ~IPaintRuntimeData() = default;
  /// The live list, or a new list of clones when `cloneData`.
  virtual Rooms GetRemainRooms(bool cloneData) const = 0;
  virtual Groups GetRemainGroups(bool cloneData) const = 0;
  virtual Rooms GetFinishedRooms(bool cloneData) const = 0;
  virtual Groups GetFinishedGroups(bool cloneData) const = 0;
  /// Finished regions first, then the remaining ones.
  virtual std::shared_ptr<RuntimeRoom> GetRoom(int32_t roomID) const = 0;
  virtual std::shared_ptr<RuntimeRoomGroup> GetRoomGroup(int32_t groupID) const = 0;
  /// The share of painted regions, held at 0.998 until the last one is painted: only 1 means finished.
  virtual float CalculateTotalPaintProgress() const = 0;
  virtual bool IsWallpaper() const = 0;
};

/// The progress of the open picture: which regions and groups remain and which are finished, in order. Its owner
/// holds it in a `shared_ptr`, so that the paint events can carry it.
class PaintRuntimeData final : public IPaintRuntimeData, public std::enable_shared_from_this<PaintRuntimeData> {
 public:
  static constexpr float kMostUnfinishedProgress = 0.998f;

  /// Rebuilds everything from a picture's model.
  void Initialize(const PaintTextureData& data);
  void Clear();

  Rooms GetRemainRooms(bool cloneData) const override { return Copy(remainRooms, cloneData); }
  Groups GetRemainGroups(bool cloneData) const override { return Copy(remainGroups, cloneData); }
  Rooms GetFinishedRooms(bool cloneData) const override { return Copy(finishedRooms, cloneData); }
  Groups GetFinishedGroups(bool cloneData) const override { return Copy(finishedGroups, cloneData); }
  std::shared_ptr<RuntimeRoom> GetRoom(int32_t roomID) const override;
  std::shared_ptr<RuntimeRoomGroup> GetRoomGroup(int32_t groupID) const override;
  float CalculateTotalPaintProgress() const override;
  bool IsWallpaper() const override { return isWallpaper_; }

  bool IsPainted(const Room& room) const;
  bool HasPaintedRoom() const { return !finishedRooms.empty(); }
  bool IsFinishAll() const { return remainRooms.empty() && remainGroups.empty(); }
  /// Whether the group was highlighted before in this painting; records it when not.
  void OnHighlightRoomGroup(int32_t groupID, bool& hasAlreadyHighlightBefore);
  /// Applies one paint result, then raises `onPaintRoom` and, when it finished the region's group,
  /// `onFinishRoomGroup`, when `callEvent`. Answers whether the group was finished by it, so that the paint
  /// controller can clear its selection of that group.
  bool OnPaintRoom(const Room& room, PaintResultType result, const PaintParamsInfo& info, bool callEvent);

 private:
  void RaisePaintRoom(const Room& room, PaintResultType result, const PaintParamsInfo& info);
  void RaiseFinishRoomGroup(int32_t groupID);

  template <typename T>
  static std::vector<std::shared_ptr<T>> Copy(const std::vector<std::shared_ptr<T>>& list, bool clone) {
    if (!clone) return list;
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(list.size());
    for (const auto& entry : list) copies.push_back(entry->Clone());
    return copies;
  }

  Rooms remainRooms;
  Groups remainGroups;
  Rooms finishedRooms;
  Groups finishedGroups;
  std::vector<int32_t> hasAlreadyHighlightRoomGroupIDs;
  std::string picNameID_;
  bool isWallpaper_ = false;
};

}  // namespace Tessary
