#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Tessary {

class PaintBucketEffectItem;
class Room;

/// One cluster of a bucket flight: rooms near each other, and the largest of them, where the item lands.
struct BucketEffectPaintData {
  std::vector<std::shared_ptr<Room>> rooms;
  std::shared_ptr<Room> targetRoom;
};

/// Plays a bucket fill as a flight: the group's rooms are split into a bounded number of clusters, and small items
/// with coloured trails fly from the tap to the largest room of each cluster; each landing paints its cluster.
/// Input is blocked while the flight runs.
class PaintBucketEffectController final : public engine::Component {
 public:
  static constexpr const char* kItemTemplate = "effects/PaintBucketEffectItem";
  static constexpr float kClusterPadding = 50;
  static constexpr float kClusterStep = 100;
  static constexpr int kClusterAttempts = 10;

  using OnPaint = std::function<void(const BucketEffectPaintData&)>;

  int maxEffectCount = 15;

  void Bind(engine::Fields& fields) override;
  void Awake() override;

  bool IsEnable() const { return Enabled(); }
  /// False while a flight runs or the view is tweening.
  bool PlayEffect(std::vector<std::shared_ptr<Room>> rooms, glm::vec3 startWorldPos, engine::Color color,
                  OnPaint onPaint);
  void DoReset();
  /// Clusters of at most `maxEffectCount` (after ten widening attempts, whatever came out), largest seed first.
  std::vector<BucketEffectPaintData> PartitionRooms(const std::vector<std::shared_ptr<Room>>& rooms) const;

 private:
  struct Flight;

  float CalcPartitionCheckDistance(const std::vector<std::shared_ptr<Room>>& rooms) const;
  static std::vector<BucketEffectPaintData> DoPartitionRooms(const std::vector<std::shared_ptr<Room>>& rooms,
                                                             float distance);
  static engine::Routine FlightRoutine(engine::Ref<PaintBucketEffectController> self, std::shared_ptr<Flight> flight);
  static engine::Routine FlightProcess(engine::Ref<PaintBucketEffectController> self, std::shared_ptr<Flight> flight);
  /// From the start to the mean world position of the clusters' target rooms: the side the paths bend away from.
  static glm::vec3 CalcMedianDir(const std::vector<BucketEffectPaintData>& clusters, glm::vec3 startWorldPos);
  void StartFlight(std::shared_ptr<Flight> flight);

  std::vector<engine::RoutineHandle> m_CurrentCoroutineList;
  std::set<PaintBucketEffectItem*> m_CurrentPlayingEffectItems;
};

}  // namespace Tessary
