/*
 * Turns a bucket fill into a timed flight of pooled items and hands each cluster to the caller's
 * callback as its item lands. PlayEffect claims the global playing flag, lets the view return to
 * rest, then splits the rooms and starts FlightRoutine. That routine starts two or three processes
 * which take clusters from one shared list until it is empty, then waits for the items still in
 * the air. The Flight object carries the shared state, and its holders, including the landing
 * callbacks, keep it alive. The flag is cleared when the flight ends or by DoReset.
 */
#include "painting/tools/paint_bucket_effect_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "common/global/game_status.h"
#include "common/prompts/prompts.h"
#include "common/sound/game_sound_help.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/pools/pool_manager.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting/tools/paint_bucket_effect_item.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/paint_util.h"
#include "picture/model/room.h"

namespace Tessary {
namespace {

constexpr size_t kManyClusters = 10;
constexpr int kProcessesForMany = 3;
constexpr int kProcessesForFew = 2;
constexpr float kGapMin = 0.05f;
constexpr float kGapMax = 0.1f;

// Seeded once, on first use, and shared by all flights.
std::minstd_rand& FlightRandom() {
  static std::minstd_rand random(std::random_device{}());
  return random;
}

// The result is in grid units, so the clustering distances are too; flight positions are converted
// to world space separately.
glm::vec2 CenterOf(const Room& room) {
  const int32_t width = GridCoreData::current ? GridCoreData::current->width : 0;
  return glm::vec2(PaintController::CenterGridOf(room, width));
}

/// The input-blocking mask, open from a flight's start until it lands or, should the flight be cut short, until
/// the last holder of the flight lets it go.
class FlightMask {
 public:
  FlightMask() { Prompts::Current().OpenTopMask(false); }
  FlightMask(const FlightMask&) = delete;
  FlightMask& operator=(const FlightMask&) = delete;
  ~FlightMask() { Close(); }
  // Can be called again without effect: the flight closes the mask on landing, and the
  // destructor's later call finds it closed.
  void Close() {
    if (!open_) return;
    open_ = false;
    Prompts::Current().CloseTopMask();
  }

 private:
  bool open_ = true;
};

}  // namespace

/// What one flight's processes share: the clusters still to fly, the callback and where the items start.
struct PaintBucketEffectController::Flight {
  // Opened when the Flight is made, so input is already blocked while the view tweens, before any
  // item flies.
  FlightMask mask;
  std::vector<BucketEffectPaintData> clusters;
  glm::vec3 start{0, 0, 0};
  glm::vec3 medianDir{0, 0, 0};
  engine::Color color;
  OnPaint onPaint;
  // Processes that have not ended yet; FlightRoutine waits for it to reach 0.
  int running = 0;
};

ENGINE_COMPONENT(PaintBucketEffectController);

void PaintBucketEffectController::Bind(engine::Fields& fields) { fields("maxEffectCount", maxEffectCount); }

void PaintBucketEffectController::Awake() {
  if (const engine::Ref<Game::PoolManager> pools = Game::PoolManager::Instance()) pools->PreInitPool(kItemTemplate);
}

// The first clustering distance: the gap between the two closest room centres plus the padding.
// Centres (0, 0), (30, 40) and (300, 0) have a smallest gap of 50 and give 100. Squares are
// compared and the root is taken once; with fewer than two rooms only the padding is left.
float PaintBucketEffectController::CalcPartitionCheckDistance(const std::vector<std::shared_ptr<Room>>& rooms) const {
  float smallest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < rooms.size(); ++i) {
    for (size_t j = i + 1; j < rooms.size(); ++j) {
      const glm::vec2 d = CenterOf(*rooms[i]) - CenterOf(*rooms[j]);
      smallest = std::min(smallest, d.x * d.x + d.y * d.y);
    }
  }
  return std::sqrt(smallest == std::numeric_limits<float>::max() ? 0.f : smallest) + kClusterPadding;
}

// Greedy grouping: the remaining room with the largest radius becomes a seed and takes every
// remaining room closer to it than the distance. Closeness is measured from the seed alone, so two
// members of a cluster can be almost twice the distance apart.
std::vector<BucketEffectPaintData> PaintBucketEffectController::DoPartitionRooms(
    const std::vector<std::shared_ptr<Room>>& rooms, float distance) {
  std::vector<std::shared_ptr<Room>> work = rooms;
  // Ascending order puts the largest room at the back, where it is cheap to remove.
  std::stable_sort(work.begin(), work.end(),
                   [](const auto& a, const auto& b) { return a->centerGridRadius < b->centerGridRadius; });
  std::vector<BucketEffectPaintData> clusters;
  const float limit = distance * distance;
  while (!work.empty()) {
    BucketEffectPaintData cluster;
    std::shared_ptr<Room> seed = std::move(work.back());
    work.pop_back();
    const glm::vec2 at = CenterOf(*seed);
    cluster.rooms.push_back(std::move(seed));
    // Walking backwards keeps the indices still to be visited valid when an element is erased.
    for (size_t i = work.size(); i-- > 0;) {
      const glm::vec2 d = CenterOf(*work[i]) - at;
      if (d.x * d.x + d.y * d.y < limit) {
        cluster.rooms.push_back(std::move(work[i]));
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    clusters.push_back(std::move(cluster));
  }
  return clusters;
}

std::vector<BucketEffectPaintData> PaintBucketEffectController::PartitionRooms(
    const std::vector<std::shared_ptr<Room>>& rooms) const {
  std::vector<BucketEffectPaintData> clusters;
  // When the rooms fit the limit, or the limit is below 1, each room is its own cluster, in the
  // order given.
  if (rooms.size() == 1 || maxEffectCount >= static_cast<int>(rooms.size()) || maxEffectCount < 1) {
    for (const auto& room : rooms) clusters.push_back({{room}, room});
    return clusters;
  }
  float distance = CalcPartitionCheckDistance(rooms);
  // Each attempt starts again from all rooms with a wider distance. A first distance of 100 is
  // followed by 200, 300 and so on, up to 1000 at the tenth attempt.
  for (int attempt = 0; attempt < kClusterAttempts; ++attempt) {
    clusters = DoPartitionRooms(rooms, distance);
    if (static_cast<int>(clusters.size()) <= maxEffectCount) break;
    distance += kClusterStep;
  }
  for (BucketEffectPaintData& cluster : clusters) cluster.targetRoom = PaintUtil::GetMaxSizeRoom(cluster.rooms);
  return clusters;
}

// On false nothing has started and onPaint will not be called. On true the painting comes later,
// one call per cluster that lands.
bool PaintBucketEffectController::PlayEffect(std::vector<std::shared_ptr<Room>> rooms, glm::vec3 startWorldPos,
                                             engine::Color color, OnPaint onPaint) {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  PaintDragCtrl* drag = controller ? controller->dragCtrl() : nullptr;
  if (GameStatus::isPlayingPaintBucketEffect || (drag && drag->IsInTweening()) || rooms.empty()) return false;
  // Set before the tween, so a second call made while the view is still moving is refused.
  GameStatus::isPlayingPaintBucketEffect = true;
  auto flight = std::make_shared<Flight>();  // No input while the items fly.
  flight->start = startWorldPos;
  flight->color = color;
  flight->onPaint = std::move(onPaint);
  const engine::Ref<PaintBucketEffectController> self(this);
  auto begin = [self, flight, rooms = std::move(rooms)] {
    if (PaintBucketEffectController* effect = self.Get()) {
      flight->clusters = effect->PartitionRooms(rooms);
      effect->StartFlight(flight);
    } else {
      // The controller went away during the tween and no routine will run to clear the flag, so it
      // is cleared here. The mask closes once this closure lets the flight go.
      GameStatus::isPlayingPaintBucketEffect = false;
    }
  };
  if (drag) {
    drag->TweenResetView(PaintDragCtrl::kFocusSeconds, std::move(begin));
  } else {
    begin();
  }
  return true;
}

glm::vec3 PaintBucketEffectController::CalcMedianDir(const std::vector<BucketEffectPaintData>& clusters,
                                                     glm::vec3 startWorldPos) {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  glm::vec3 mean{0, 0, 0};
  int targets = 0;
  for (const BucketEffectPaintData& cluster : clusters) {
    if (!cluster.targetRoom || !controller) continue;
    const glm::vec2 center = CenterOf(*cluster.targetRoom);
    mean += controller->GridPosToWorldPos(static_cast<int32_t>(center.x), static_cast<int32_t>(center.y));
    ++targets;
  }
  // From start (0, 0) with targets at (2, 0) and (4, 2) the result is (3, 1). With no usable
  // target it is the zero vector.
  return (targets > 0 ? mean / static_cast<float>(targets) : startWorldPos) - startWorldPos;
}

void PaintBucketEffectController::StartFlight(std::shared_ptr<Flight> flight) {
  // Has to come before the routine starts, because the processes empty the cluster list.
  flight->medianDir = CalcMedianDir(flight->clusters, flight->start);
  StartRoutine(FlightRoutine(engine::Ref<PaintBucketEffectController>(this), std::move(flight)));
}

// Static, with its own reference to the controller, which is checked again after each wait because
// the controller can disappear between frames.
engine::Routine PaintBucketEffectController::FlightRoutine(engine::Ref<PaintBucketEffectController> self,
                                                           std::shared_ptr<Flight> flight) {
  // Ten clusters use two processes, eleven use three.
  const int processes = flight->clusters.size() > kManyClusters ? kProcessesForMany : kProcessesForFew;
  self->m_CurrentCoroutineList.clear();
  GameSoundHelp::PlaySound2D("s_bucket");
  for (int i = 0; i < processes; ++i) {
    // Counted before the start, so the count is right even if a process ends at once.
    ++flight->running;
    self->m_CurrentCoroutineList.push_back(self->StartRoutine(FlightProcess(self, flight)));
  }
  while (self && flight->running > 0) co_await engine::NextFrame{};
  if (self) self->m_CurrentCoroutineList.clear();
  while (self && !self->m_CurrentPlayingEffectItems.empty()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Reached only when the routine runs to its end. If DoReset stops it, DoReset clears the flag
  // and the mask closes with the flight's last holder.
  GameStatus::isPlayingPaintBucketEffect = false;
  flight->mask.Close();
}

// Sends off one cluster, waits 0.05 to 0.1 seconds, and repeats until the shared list is empty.
engine::Routine PaintBucketEffectController::FlightProcess(engine::Ref<PaintBucketEffectController> self,
                                                           std::shared_ptr<Flight> flight) {
  std::uniform_real_distribution<float> gap(kGapMin, kGapMax);
  while (self && !flight->clusters.empty()) {
    // Taken from the back, so clusters with smaller seeds fly first when the rooms were grouped.
    // The cluster is shared because the item needs it after this loop has moved on.
    auto cluster = std::make_shared<BucketEffectPaintData>(std::move(flight->clusters.back()));
    flight->clusters.pop_back();
    const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
    const engine::Ref<Game::PoolManager> pools = Game::PoolManager::Instance();
    auto* item = pools ? dynamic_cast<PaintBucketEffectItem*>(pools->TakeOut(kItemTemplate)) : nullptr;
    if (!item || !controller || !cluster->targetRoom) {
      // Without an item the cluster is painted where it is.
      if (flight->onPaint) flight->onPaint(*cluster);
    } else {
      // Registered before Play, since the landing callback removes it and FlightRoutine waits for
      // the set to empty.
      self->m_CurrentPlayingEffectItems.insert(item);
      item->SetColor(flight->color);
      const glm::vec2 center = CenterOf(*cluster->targetRoom);
      PaintBucketEffectItem::MoveInfo move;
      move.startPos = flight->start;
      move.endPos = controller->GridPosToWorldPos(static_cast<int32_t>(center.x), static_cast<int32_t>(center.y));
      move.medianDir = flight->medianDir;
      item->Play(move, cluster,
                 [self, flight](PaintBucketEffectItem& landed, const std::shared_ptr<BucketEffectPaintData>& data) {
                   if (PaintBucketEffectController* effect = self.Get()) {
                     effect->m_CurrentPlayingEffectItems.erase(&landed);
                   }
                   // Painting does not depend on the controller, so the cluster is painted even if
                   // the controller is gone by the landing.
                   if (data && flight->onPaint) flight->onPaint(*data);
                 });
    }
    co_await engine::Seconds(gap(FlightRandom()));
  }
  --flight->running;
}

// Breaks a flight off without painting: clusters not yet launched are dropped, and items in the
// air are stopped without their landing callback.
void PaintBucketEffectController::DoReset() {
  for (const engine::RoutineHandle& routine : m_CurrentCoroutineList) routine.Stop();
  m_CurrentCoroutineList.clear();
  StopAllRoutines();
  // Moved to a local set so the loop does not depend on the member while items are being returned.
  // A moved-from set has unspecified contents, hence the clear that follows.
  const std::set<PaintBucketEffectItem*> flying = std::move(m_CurrentPlayingEffectItems);
  m_CurrentPlayingEffectItems.clear();
  for (PaintBucketEffectItem* item : flying) item->ForceStop();
  GameStatus::isPlayingPaintBucketEffect = false;
}

}  // namespace Tessary
