#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "common/triggers/c_trigger_listener.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Tessary {

class Cupboard_SubEngineGameCtrl;
class StorageCpoItem;
class Cpo_MatchItem;

/// A piece's state: at rest, held, moving by tween into a place or onto a piece, or falling.
enum class StorageCpoStatus : int32_t { None = 0, Stop = 1, PickUp = 2, Tweening = 3, Dynamic = 4 };

/// A sensor of a piece, which hands its trigger contacts to the piece.
class CpoTriggerListener final : public CFrameWork::CTriggerListener {
 public:
  void SetData(engine::Ref<StorageCpoItem> piece) { ctrl = piece; }

 private:
  engine::Ref<StorageCpoItem> ctrl;
};

/// A place of the cupboard: holds one piece, and is right when it holds one of the pieces that belong there.
class Cpo_MatchItem final : public engine::Component {
 public:
  void SetData(engine::Ref<Cupboard_SubEngineGameCtrl> owner, int slot);
  int Index() const { return index; }
  bool CheckCanMatch(const StorageCpoItem& piece) const;
  bool MatchSuccess() const;
  void RecordMatch(engine::Ref<StorageCpoItem> piece);
  void CutMatch();
  glm::vec3 GetMatchOffset() const { return {0, 0, 0}; }
  engine::Ref<StorageCpoItem> MatchItem() const { return matchItem; }

 private:
  engine::Ref<Cupboard_SubEngineGameCtrl> ctrl;
  int index = 0;
  engine::Ref<StorageCpoItem> matchItem;
};

/// One piece of cutlery or crockery: carried by the finger, put into a place or onto a piece of its family, or let
/// fall under physics until it rests or passes a place or a piece that takes it.
class StorageCpoItem final : public engine::Component {
 public:
  void SetData(engine::Ref<Cupboard_SubEngineGameCtrl> owner, int slot, float x, float y, float rotationZ);
  int Index() const { return index; }
  StorageCpoStatus CurStatus() const { return curStatus; }
  bool FollowDownLinker() const { return followDownLinker; }
  engine::Ref<StorageCpoItem> UpLinker() const { return upLinker; }
  engine::Ref<StorageCpoItem> DownLinker() const { return downLinker; }
  engine::Ref<Cpo_MatchItem> Matcher() const { return matcher; }
  bool OnGround() const { return onGround; }
  int upLinkerCount() const { return CalcUpLink(upLinker.Get(), 0); }

  void OnPickUp();
  void OnPutDown();
  glm::vec3 GetCatchOffset() const;
  void SetOrderToFront();
  void ChangePositionWithOffset(glm::vec3 dir);
  int SortingOrder() const;
  int CompareOrder(const StorageCpoItem* other, glm::vec3 worldPos) const;
  void ChangeStatus(StorageCpoStatus status);
  void ChangeRigbodyType(engine::BodyType type, bool isInit);

  engine::Ref<StorageCpoItem> CheckLink();
  void DoLink(engine::Ref<StorageCpoItem> lower);
  engine::Ref<Cpo_MatchItem> CheckDisFieldMatch();
  void DoDisField(engine::Ref<Cpo_MatchItem> place);
  /// Asked of a resting piece: whether `dropped` may lie on it.
  bool CheckCanLink(const StorageCpoItem& dropped) const;
  static bool CheckDownLinerIsStop(const StorageCpoItem* piece);
  static glm::vec3 GetLinkOffset(const StorageCpoItem& lower);
  static int CalcUpLink(const StorageCpoItem* piece, int count);

  void Bind(engine::Fields& fields) override;

 private:
  friend class Cpo_MatchItem;
  void Update() override;
  void OnCullEnter(engine::Ref<engine::Collider2D> other);
  void OnCullExit(engine::Ref<engine::Collider2D> other);
  void OnFieldEnter(engine::Ref<engine::Collider2D> other);
  void OnFieldExit(engine::Ref<engine::Collider2D> other);
  void SyncLinkPos();
  static void SyncLinkPos_Up(StorageCpoItem* piece);
  static void SetUpLinkerToFront(StorageCpoItem* piece);
  void CutDownLink();
  void SyncCollider();
  void ClearIgnoreCollider();
  void RecoverCollider(engine::Ref<engine::Collider2D> other);
  bool CheckRigibodyStop();
  void OnStatusChange();
  void OnDownLinkerStatusChange(StorageCpoStatus status);
  static void CallFollowTagChange(StorageCpoItem* piece, bool follow);
  void Upright();
  void TweenTo(glm::vec3 worldPosition, float seconds);

  engine::Ref<engine::Rigidbody2D> rig2D;
  engine::Ref<CpoTriggerListener> cullTrigger;
  engine::Ref<CpoTriggerListener> disFieldTrigger;
  engine::Ref<engine::SpriteRenderer> renderer;
  engine::Ref<Cupboard_SubEngineGameCtrl> ctrl;
  int index = 0;
  engine::Tween tweener;
  std::function<void()> act_onVelocityStop;
  double nextCheckTime = 0;
  engine::BodyType curRigibodyType = engine::BodyType::Kinematic;
  StorageCpoStatus curStatus = StorageCpoStatus::None;
  engine::Ref<engine::Collider2D> collider;
  std::vector<engine::Ref<engine::Collider2D>> ignoreList;
  std::vector<engine::Ref<engine::Collider2D>> cullTriggerList;
  std::vector<engine::Ref<engine::Collider2D>> disFieldTriggerList;
  std::vector<engine::Ref<engine::Collider2D>> linkTriggerList;
  bool onGround = false;
  engine::Ref<StorageCpoItem> upLinker;
  engine::Ref<StorageCpoItem> downLinker;
  engine::Ref<Cpo_MatchItem> matcher;
  std::function<void(StorageCpoStatus)> act_statusChange;
  bool followDownLinker = false;
  double keepStopStartTime = 0;
};

}  // namespace Tessary
