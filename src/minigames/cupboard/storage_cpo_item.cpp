/*
 * Moves the crockery through its states: resting, held, gliding to a target, or falling under
 * physics. Trigger callbacks keep lists of nearby places, stackable pieces and obstacles, and
 * OnPutDown or a fall picks a target from them. A piece joins either a place or the piece below
 * it, with both ends of the bond recorded. Every change of state goes through ChangeStatus, which
 * settles the stack above, asks the controller to check for a win and tells the piece on top.
 * SetData must run before a piece or place is used.
 */
#include "minigames/cupboard/storage_cpo_item.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/cupboard/cupboard_sub_engine_game_ctrl.h"

namespace Tessary {

ENGINE_COMPONENT(StorageCpoItem);
ENGINE_COMPONENT(CpoTriggerListener);
ENGINE_COMPONENT(Cpo_MatchItem);

namespace {

constexpr int kLastPlace = 14;
constexpr float kLinkSeconds = 0.3f;
constexpr float kPlaceSeconds = 0.1f;
// A piece let go starts at zero speed and would pass for resting at once, so no rest is accepted
// before this time has passed.
constexpr double kFirstRestCheckSeconds = 0.3;
constexpr double kRestSeconds = 0.2;
constexpr float kRestTurningSpeed = 0.1f;
// Compared with the squared speed, so the limit is about 0.032 units per second.
constexpr float kRestSquaredSpeed = 0.001f;
// Slot 0 draws at order 2 and slot 18 at 20, just under the controller's first front order of 21.
constexpr int kBaseOrder = 2;

/// Of the candidates that `accepts` the piece, the one nearest it; none when none does.
template <typename T>
engine::Ref<T> NearestAccepted(std::vector<engine::Ref<T>> candidates, const StorageCpoItem& piece,
                               bool (T::*accepts)(const StorageCpoItem&) const) {
  // Walks backwards so that an erase does not shift entries still to be tested. Candidates are
  // dereferenced unchecked; callers must leave out empty ones.
  for (size_t i = candidates.size(); i-- > 0;) {
    if (!((*candidates[i]).*accepts)(piece)) candidates.erase(candidates.begin() + static_cast<ptrdiff_t>(i));
  }
  const glm::vec3 here = piece.GetNode().WorldPosition();
  std::sort(candidates.begin(), candidates.end(), [here](const auto& a, const auto& b) {
    const glm::vec3 da = a->GetNode().WorldPosition() - here, db = b->GetNode().WorldPosition() - here;
    // Squared distances sort the same as real ones, and depth is left out.
    return da.x * da.x + da.y * da.y < db.x * db.x + db.y * db.y;
  });
  return candidates.empty() ? engine::Ref<T>() : candidates.front();
}

bool StartsWith(engine::Ref<engine::Collider2D> collider, std::string_view prefix) {
  return collider && collider->GetNode().Name().starts_with(prefix);
}

bool InFamily(int index, std::initializer_list<int> family) {
  return std::find(family.begin(), family.end(), index) != family.end();
}

void Remove(std::vector<engine::Ref<engine::Collider2D>>& list, const engine::Ref<engine::Collider2D>& collider) {
  // Removes one entry at most, so a collider that was added twice needs two exits; an absent one
  // changes nothing.
  const auto found = std::find(list.begin(), list.end(), collider);
  if (found != list.end()) list.erase(found);
}

/// Per place: the pieces it takes, and the pieces that are right in it.
struct PlaceRule {
  std::initializer_list<int> accepts;
  std::initializer_list<int> right;
};
// The row number is the place's index. A place may take a piece that is wrong in it: place 5
// accepts pieces 4 and 5, but only 5 counts towards the win.
const std::array<PlaceRule, 15> kPlaceRules = {{
    {{0, 1, 2, 3, 10, 13, 16, 17, 18}, {0, 3}},
    {{1, 2, 10, 16, 17, 18}, {1}},
    {{1, 2, 10, 16, 17, 18}, {2}},
    {{0, 1, 2, 3, 10, 13, 16, 17, 18}, {0, 3}},
    {{4}, {4}},
    {{4, 5}, {5}},
    {{0, 1, 2, 3, 6, 7, 8, 10, 13, 16, 17, 18}, {6, 7, 8}},
    {{9}, {9}},
    {{10}, {10}},
    {{11, 12, 13}, {11, 12, 13}},
    {{14, 15}, {14, 15}},
    {{14, 15}, {14, 15}},
    {{16, 17, 18}, {16}},
    {{11, 12, 17, 18}, {17, 18}},
    {{11, 12, 17, 18}, {17, 18}},
}};
/// The places that are right only with a whole stack of three.
constexpr int kStackPlaceA = 6;
constexpr int kStackPlaceB = 9;

}  // namespace

// Places.

void Cpo_MatchItem::SetData(engine::Ref<Cupboard_SubEngineGameCtrl> owner, int slot) {
  ctrl = owner;
  index = slot;
  matchItem = {};
}

bool Cpo_MatchItem::CheckCanMatch(const StorageCpoItem& piece) const {
  // An occupied place refuses everything, and the range test guards the rule table against an
  // index outside 0 to 14.
  if (matchItem || index < 0 || index > kLastPlace) return false;
  return InFamily(piece.Index(), kPlaceRules[static_cast<size_t>(index)].accepts);
}

// Judges the recorded piece, which is the lowest of any stack standing here. Piece 4 in place 5
// was accepted but gives false.
bool Cpo_MatchItem::MatchSuccess() const {
  if (!matchItem || index < 0 || index > kLastPlace) return false;
  if (!InFamily(matchItem->Index(), kPlaceRules[static_cast<size_t>(index)].right)) return false;
  // Two pieces above the recorded one make the stack of three. CheckCanLink has already made sure
  // they belong to the same family.
  if (index == kStackPlaceA || index == kStackPlaceB) return matchItem->upLinkerCount() == 2;
  return true;
}

void Cpo_MatchItem::RecordMatch(engine::Ref<StorageCpoItem> piece) {
  matchItem = piece;
  // Both ends are set together, so that a piece picked up later can find its place and free it.
  if (piece) piece->matcher = engine::Ref<Cpo_MatchItem>(this);
}

void Cpo_MatchItem::CutMatch() {
  // The piece's side is cleared first, while the place still knows which piece it holds.
  if (matchItem) matchItem->matcher = {};
  matchItem = {};
}

// Pieces.

void StorageCpoItem::Bind(engine::Fields& fields) {
  fields("rig2D", rig2D)("cullTrigger", cullTrigger)("disFieldTrigger", disFieldTrigger)("renderer", renderer);
}

// Puts the piece back to its starting state and wires its triggers. It can run again for a new
// round, so bonds and ignored collisions from earlier are dropped here.
void StorageCpoItem::SetData(engine::Ref<Cupboard_SubEngineGameCtrl> owner, int slot, float x, float y,
                             float rotationZ) {
  if (!collider) {
    for (const engine::Ref<engine::Collider2D>& each : GetNode().GetComponents<engine::Collider2D>()) {
      // The solid collider is the one whose collisions are switched off and on. With several solid
      // ones, the last found is kept.
      if (!each->IsTrigger()) collider = each;
    }
  }
  // Needs the collider found above; without one it returns early and leaves the list as it is.
  ClearIgnoreCollider();
  engine::Ref<StorageCpoItem> self(this);
  if (cullTrigger) cullTrigger->SetData(self);
  if (disFieldTrigger) disFieldTrigger->SetData(self);
  ctrl = owner;
  index = slot;
  downLinker = {};
  matcher = {};
  upLinker = {};
  GetNode().SetLocalPosition({x, y, 0});
  // The layout's turn is applied at set-up: the two ladles start leaning.
  GetNode().SetLocalEulerAngles({0, 0, rotationZ});
  if (renderer) renderer->SetSortingOrder(slot + kBaseOrder);
  // The init flag forces the type onto the body even when the stored type is already Kinematic.
  ChangeRigbodyType(engine::BodyType::Kinematic, true);
  act_onVelocityStop = nullptr;
  ChangeStatus(StorageCpoStatus::Stop);
  if (cullTrigger) {
    // The callbacks test their reference before use, because a trigger may still report when the
    // piece is gone.
    cullTrigger->act_EnterTrigger = [self](engine::Ref<engine::Collider2D> other) {
      if (self) self->OnCullEnter(other);
    };
    cullTrigger->act_ExitTrigger = [self](engine::Ref<engine::Collider2D> other) {
      if (self) self->OnCullExit(other);
    };
  }
  if (disFieldTrigger) {
    disFieldTrigger->act_EnterTrigger = [self](engine::Ref<engine::Collider2D> other) {
      if (self) self->OnFieldEnter(other);
    };
    disFieldTrigger->act_ExitTrigger = [self](engine::Ref<engine::Collider2D> other) {
      if (self) self->OnFieldExit(other);
    };
  }
}

void StorageCpoItem::OnCullEnter(engine::Ref<engine::Collider2D> other) {
  if (!other) return;
  // These are the obstacles the piece overlaps; SyncCollider turns off collisions with them when a
  // fall begins.
  if (StartsWith(other, "Cul_")) cullTriggerList.push_back(other);
  // The ground's name lacks the "Cul_" prefix, so it never enters the ignore list.
  if (other->GetNode().Name() == "Env_Ground") onGround = true;
}

void StorageCpoItem::OnCullExit(engine::Ref<engine::Collider2D> other) {
  Remove(cullTriggerList, other);
  if (other && other->GetNode().Name() == "Env_Ground") onGround = false;
}

// The lists are kept up to date in every state, because OnPutDown reads them later. Only a falling
// piece acts on a new contact right away.
void StorageCpoItem::OnFieldEnter(engine::Ref<engine::Collider2D> other) {
  if (StartsWith(other, "Match_")) disFieldTriggerList.push_back(other);
  if (StartsWith(other, "Link_")) linkTriggerList.push_back(other);
  if (curStatus != StorageCpoStatus::Dynamic) return;
  // While falling, a place comes first.
  if (!disFieldTriggerList.empty()) {
    if (engine::Ref<Cpo_MatchItem> place = CheckDisFieldMatch()) DoDisField(place);
  }
  // The state is tested again because DoDisField may just have started a glide; without this the
  // piece could join a place and a stack at once.
  if (curStatus == StorageCpoStatus::Dynamic && !linkTriggerList.empty()) {
    if (engine::Ref<StorageCpoItem> lower = CheckLink()) DoLink(lower);
  }
}

void StorageCpoItem::OnFieldExit(engine::Ref<engine::Collider2D> other) {
  if (StartsWith(other, "Match_")) Remove(disFieldTriggerList, other);
  if (StartsWith(other, "Link_")) Remove(linkTriggerList, other);
}

void StorageCpoItem::Upright() { GetNode().SetLocalEulerAngles({0, 0, 0}); }

// Frees the piece for dragging. The handler offers only Stop and Dynamic pieces, so no glide is
// under way here.
void StorageCpoItem::OnPickUp() {
  if (rig2D) {
    rig2D->SetVelocity({0, 0});
    rig2D->SetAngularVelocity(0);
  }
  Upright();
  ChangeRigbodyType(engine::BodyType::Kinematic, false);
  // Reports to the piece stacked on top, which starts to follow, so lifting the middle of a stack
  // takes the upper part along.
  ChangeStatus(StorageCpoStatus::PickUp);
  ClearIgnoreCollider();
  // The place becomes free again as soon as its piece is lifted, not when it is put down
  // elsewhere.
  if (matcher) matcher->CutMatch();
  CutDownLink();
}

void StorageCpoItem::CutDownLink() {
  if (downLinker) {
    downLinker->upLinker = {};
    // The lower piece's callback belongs to this piece; left in place, it would keep switching
    // this piece's following on and off.
    downLinker->act_statusChange = nullptr;
  }
  downLinker = {};
}

// Tries a stack first, then a place, then the ground, and lets the piece fall if none fits. A
// falling piece tries places before stacks, in OnFieldEnter.
void StorageCpoItem::OnPutDown() {
  if (engine::Ref<StorageCpoItem> lower = CheckLink()) return DoLink(lower);
  if (engine::Ref<Cpo_MatchItem> place = CheckDisFieldMatch()) return DoDisField(place);
  if (onGround) {
    ChangeStatus(StorageCpoStatus::Stop);
    ChangeRigbodyType(engine::BodyType::Kinematic, false);
    ClearIgnoreCollider();
    return;
  }
  // Done before physics takes over, so that obstacles the piece already overlaps do not push it
  // away.
  SyncCollider();
  ChangeRigbodyType(engine::BodyType::Dynamic, false);
  engine::Ref<StorageCpoItem> self(this);
  // Update runs this once the fall has come to rest. A piece caught by a place or stack on the way
  // leaves Dynamic, so it is not run then.
  act_onVelocityStop = [self] {
    if (!self) return;
    self->ChangeRigbodyType(engine::BodyType::Kinematic, false);
    self->ChangeStatus(StorageCpoStatus::Stop);
  };
  nextCheckTime = engine::Time::GameTime() + kFirstRestCheckSeconds;
  keepStopStartTime = engine::Time::GameTime();
  ChangeStatus(StorageCpoStatus::Dynamic);
}

// Where the piece's origin sits relative to the finger while carried. With the finger at height 2,
// piece 14 is held at 3.4 and piece 0 at 1.75.
glm::vec3 StorageCpoItem::GetCatchOffset() const {
  if (InFamily(index, {0, 1, 2, 3, 4, 5, 9, 10, 16})) return {0, -0.25f, 0};
  if (index == 14 || index == 15) return {0, 1.4f, 0};
  return {0, 0, 0};
}

void StorageCpoItem::SetOrderToFront() {
  if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount());
  // The pieces above take their numbers afterwards, from the bottom up. With the counter at 21, a
  // stack of three gets 21, 22 and 23, so upper pieces draw over lower ones.
  SetUpLinkerToFront(upLinker.Get());
}

void StorageCpoItem::SetUpLinkerToFront(StorageCpoItem* piece) {
  for (; piece; piece = piece->upLinker.Get()) {
    if (piece->renderer && piece->ctrl) piece->renderer->SetSortingOrder(piece->ctrl->SortRenderCount());
  }
}

void StorageCpoItem::ChangePositionWithOffset(glm::vec3 dir) {
  if (!ctrl) return;
  GetNode().SetLocalPosition(GetNode().LocalPosition() + dir);
}

int StorageCpoItem::SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }

int StorageCpoItem::CompareOrder(const StorageCpoItem* other, glm::vec3) const {
  // Negative when this piece is in front: order 25 against 21 gives -4. A missing other gives 1.
  return other ? other->SortingOrder() - SortingOrder() : 1;
}

void StorageCpoItem::ChangeStatus(StorageCpoStatus status) {
  // Setting the same state again does nothing, so the win check and the callback run once per real
  // change.
  if (status == curStatus) return;
  curStatus = status;
  OnStatusChange();
}

void StorageCpoItem::ChangeRigbodyType(engine::BodyType type, bool isInit) {
  if (type == curRigibodyType && !isInit) return;
  curRigibodyType = type;
  if (rig2D) rig2D->SetType(type);
}

engine::Ref<StorageCpoItem> StorageCpoItem::CheckLink() {
  std::vector<engine::Ref<StorageCpoItem>> candidates;
  for (const engine::Ref<engine::Collider2D>& each : linkTriggerList) {
    // The link collider sits on the piece's own node; entries without a piece are left out, as
    // NearestAccepted requires.
    if (engine::Ref<StorageCpoItem> piece = each ? each->GetNode().GetComponent<StorageCpoItem>() : nullptr) {
      candidates.push_back(piece);
    }
  }
  return NearestAccepted(std::move(candidates), *this, &StorageCpoItem::CheckCanLink);
}

// Asked of the lower piece: whether the dropped one may stand on it. Each family has three
// members, so a stack never grows past three.
bool StorageCpoItem::CheckCanLink(const StorageCpoItem& dropped) const {
  if (&dropped == this || curStatus != StorageCpoStatus::Stop) return false;
  // All pieces below must rest too. This also keeps a carried piece from landing on its own stack,
  // since the pieces on it have a moving piece beneath them.
  if (!CheckDownLinerIsStop(downLinker.Get()) || dropped.downLinker || upLinker) return false;
  const bool bowls = InFamily(index, {6, 7, 8}) && InFamily(dropped.index, {6, 7, 8});
  const bool boxes = InFamily(index, {11, 12, 13}) && InFamily(dropped.index, {11, 12, 13});
  return bowls || boxes;
}

bool StorageCpoItem::CheckDownLinerIsStop(const StorageCpoItem* piece) {
  // An empty start, meaning the bottom of a stack, counts as resting.
  for (; piece; piece = piece->downLinker.Get()) {
    if (piece->curStatus != StorageCpoStatus::Stop) return false;
  }
  return true;
}

// The height depends only on the lower piece. Box 12 stands 0.74 above box 11 and box 13 stands
// 0.88 above box 12, so the top one is 1.62 above the first.
glm::vec3 StorageCpoItem::GetLinkOffset(const StorageCpoItem& lower) {
  switch (lower.index) {
    case 6:
    case 7:
    case 8:
      return {0, 0.89f, 0};
    case 11:
      return {0, 0.74f, 0};
    case 12:
      return {0, 0.88f, 0};
    case 13:
      return {0, 1.32f, 0};
    default:
      return {0, 0, 0};
  }
}

int StorageCpoItem::CalcUpLink(const StorageCpoItem* piece, int count) {
  // Counts the given piece as well: starting at the middle of a stack of three with a count of 0
  // gives 2.
  for (; piece; piece = piece->upLinker.Get()) ++count;
  return count;
}

void StorageCpoItem::TweenTo(glm::vec3 worldPosition, float seconds) {
  // An earlier glide is stopped first, or two would pull the piece towards different targets.
  tweener.Kill();
  engine::Ref<StorageCpoItem> self(this);
  tweener = engine::Tween::Move(NodeRef(), worldPosition, seconds).OnComplete([self] {
    // Reaching the target counts as coming to rest, so the win check follows from here.
    if (self) self->ChangeStatus(StorageCpoStatus::Stop);
  });
}

void StorageCpoItem::DoLink(engine::Ref<StorageCpoItem> lower) {
  if (!lower) return;
  // Physics lets go before the glide starts; otherwise gravity would work against it.
  ChangeRigbodyType(engine::BodyType::Kinematic, false);
  ChangeStatus(StorageCpoStatus::Tweening);
  if (rig2D) {
    rig2D->SetVelocity({0, 0});
    rig2D->SetAngularVelocity(0);
  }
  // The target is worked out once from where the lower piece is now, which holds because
  // CheckCanLink only accepts a resting one.
  TweenTo(lower->GetNode().WorldPosition() + GetLinkOffset(*lower), kLinkSeconds);
  Upright();
  downLinker = lower;
  // The bond is made at the start of the glide, so the lower piece refuses others while this one
  // is still on its way.
  lower->upLinker = engine::Ref<StorageCpoItem>(this);
  engine::Ref<StorageCpoItem> self(this);
  // One callback slot is enough, since a piece carries at most one other directly.
  lower->act_statusChange = [self](StorageCpoStatus status) {
    if (self) self->OnDownLinkerStatusChange(status);
  };
}

engine::Ref<Cpo_MatchItem> StorageCpoItem::CheckDisFieldMatch() {
  if (disFieldTriggerList.empty()) return {};
  std::vector<engine::Ref<Cpo_MatchItem>> candidates;
  for (const engine::Ref<engine::Collider2D>& each : disFieldTriggerList) {
    // The trigger is a child of the place, so the place is looked up on the parent node, unlike
    // the link colliders.
    engine::Ref<engine::Node> parent = each ? each->GetNode().Parent() : engine::Ref<engine::Node>();
    if (engine::Ref<Cpo_MatchItem> place = parent ? parent->GetComponent<Cpo_MatchItem>() : nullptr) {
      candidates.push_back(place);
    }
  }
  return NearestAccepted(std::move(candidates), *this, &Cpo_MatchItem::CheckCanMatch);
}

void StorageCpoItem::DoDisField(engine::Ref<Cpo_MatchItem> place) {
  if (!place) return;
  ChangeRigbodyType(engine::BodyType::Kinematic, false);
  ChangeStatus(StorageCpoStatus::Tweening);
  if (rig2D) {
    rig2D->SetVelocity({0, 0});
    rig2D->SetAngularVelocity(0);
  }
  // Takes the place before the glide begins, so no second piece can be sent to it meanwhile.
  place->RecordMatch(engine::Ref<StorageCpoItem>(this));
  TweenTo(place->GetNode().WorldPosition() + place->GetMatchOffset(), kPlaceSeconds);
  Upright();
}

void StorageCpoItem::OnStatusChange() {
  if (curStatus == StorageCpoStatus::Stop) {
    for (size_t i = ignoreList.size(); i-- > 0;) {
      // Collisions return only for obstacles the piece no longer overlaps; the rest stay ignored
      // so that it is not shoved. The walk is backwards because RecoverCollider erases from the
      // list.
      if (std::find(cullTriggerList.begin(), cullTriggerList.end(), ignoreList[i]) == cullTriggerList.end()) {
        RecoverCollider(ignoreList[i]);
      }
    }
    // Sets the upper pieces exactly in position, since their following ends with the callback
    // below.
    SyncLinkPos_Up(upLinker.Get());
    if (ctrl) ctrl->CheckWin();
  }
  if (act_statusChange) act_statusChange(curStatus);
}

void StorageCpoItem::OnDownLinkerStatusChange(StorageCpoStatus status) {
  // Every moving state of the lower piece switches following on; Stop switches it off.
  followDownLinker =
      status == StorageCpoStatus::PickUp || status == StorageCpoStatus::Tweening || status == StorageCpoStatus::Dynamic;
  // The higher pieces must be told here, because this piece's own state has not changed. When the
  // bottom one of three is lifted, both others follow.
  CallFollowTagChange(upLinker.Get(), followDownLinker);
}

void StorageCpoItem::CallFollowTagChange(StorageCpoItem* piece, bool follow) {
  for (; piece; piece = piece->upLinker.Get()) piece->followDownLinker = follow;
}

void StorageCpoItem::SyncLinkPos() {
  if (downLinker) GetNode().SetWorldPosition(downLinker->GetNode().WorldPosition() + GetLinkOffset(*downLinker));
}

void StorageCpoItem::SyncLinkPos_Up(StorageCpoItem* piece) {
  // Goes from the bottom up, since each position is worked out from the piece just below, which
  // must have moved already.
  for (; piece; piece = piece->upLinker.Get()) piece->SyncLinkPos();
}

void StorageCpoItem::SyncCollider() {
  if (!collider) return;
  for (const engine::Ref<engine::Collider2D>& each : cullTriggerList) {
    // A collider already ignored is skipped, so the list holds each one once and a single
    // RecoverCollider call is enough to restore it.
    if (!each || std::find(ignoreList.begin(), ignoreList.end(), each) != ignoreList.end()) continue;
    ignoreList.push_back(each);
    engine::Physics2D::IgnoreCollision(*collider, *each, true);
  }
}

void StorageCpoItem::ClearIgnoreCollider() {
  if (!collider) return;
  for (const engine::Ref<engine::Collider2D>& each : ignoreList) {
    // Colliders that are gone need no restoring, but their entries are dropped with the rest.
    if (each) engine::Physics2D::IgnoreCollision(*collider, *each, false);
  }
  ignoreList.clear();
}

void StorageCpoItem::RecoverCollider(engine::Ref<engine::Collider2D> other) {
  if (!collider) return;
  const auto found = std::find(ignoreList.begin(), ignoreList.end(), other);
  if (found == ignoreList.end()) return;
  if (other) engine::Physics2D::IgnoreCollision(*collider, *other, false);
  ignoreList.erase(found);
}

bool StorageCpoItem::CheckRigibodyStop() {
  const double now = engine::Time::GameTime();
  // Without a body there is no speed to read, so time alone decides.
  if (!rig2D) return now - keepStopStartTime > kRestSeconds;
  const glm::vec2 velocity = rig2D->Velocity();
  // A piece still turning either way is not at rest.
  if (std::abs(rig2D->AngularVelocity()) > kRestTurningSpeed ||
      velocity.x * velocity.x + velocity.y * velocity.y > kRestSquaredSpeed) {
    keepStopStartTime = now;
    return false;
  }
  return now - keepStopStartTime > kRestSeconds;
}

void StorageCpoItem::Update() {
  // The rest test stands before the time test so that it runs on every frame of the fall and keeps
  // its slow period current, even during the first 0.3 seconds.
  if (curStatus == StorageCpoStatus::Dynamic && act_onVelocityStop && CheckRigibodyStop() &&
      engine::Time::GameTime() > nextCheckTime) {
    std::function<void()> rest = std::move(act_onVelocityStop);
    // Cleared before the call so that it runs once; a moved-from function is not certain to be
    // empty.
    act_onVelocityStop = nullptr;
    if (rig2D) {
      rig2D->SetVelocity({0, 0});
      rig2D->SetAngularVelocity(0);
    }
    rest();
    // Has no effect when the callback has already set Stop.
    ChangeStatus(StorageCpoStatus::Stop);
  }
  // Needs both the flag and the bond, so a piece cut loose from a moving stack stops following at
  // once.
  if (followDownLinker && downLinker) SyncLinkPos();
}

}  // namespace Tessary
