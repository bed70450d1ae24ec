/*
 * Hands out copies of template nodes and takes them back for reuse. A pool is found by a hash of
 * the template's path, by the template's name or by the prefab's instance id, and is built when
 * first asked for. A poolable object carries a context holding its pool's id and a callback that
 * leads it home, while a bare node is matched by its name. Clearing also destroys copies still in
 * use, so holders must drop theirs first.
 */
#include "framework/pools/pool_manager.h"

#include "engine/scene/fields.h"
#include "framework/logging/debuger.h"
#include "framework/pools/pool_templates.h"
#include "framework/text/text_format.h"

namespace Game {

namespace detail {
void LogPoolError(const std::string& text) { Debuger::LogError(text); }
}  // namespace detail

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

IPoolObject* PoolObjectOf(const engine::Ref<engine::Node>& node) {
  return node ? node->GetComponent<IPoolObject>() : nullptr;
}

// The sizes are read from the template's own component once, here; later changes to them do not
// reach an existing pool.
std::unique_ptr<ObjectPool<IPoolObject>> MakePool(engine::Ref<engine::Node> prefab, IPoolObject& info,
                                                  engine::Ref<engine::Node> holder) {
  engine::Ref<engine::Node> idle = engine::Node::Create("pool_" + prefab->Name(), holder);
  auto pool =
      std::make_unique<ObjectPool<IPoolObject>>(prefab, info.IncreaseCountInPool(), idle, info.MaxCountInPool());
  // Alloc cuts the count to the bound: with 8 initial copies asked for and a maximum of 5, 5 are
  // made.
  pool->Alloc(info.PreInitCountInPool());
  return pool;
}

}  // namespace

// The app-wide pools.

ObjectPool<IPoolObject>* PoolManager::FindOrCreatePool(std::string_view path) {
  if (path.empty()) {
    Debuger::LogError("PoolManager : GeneratePoolId() : prefabPath == null!");
    return nullptr;
  }
  // The lookup comes before the load, so a path whose pool exists needs no template. Two spellings
  // of a path count as two texts and are looked up separately.
  const int id = PoolIdOf(path);
  if (auto found = m_PoolsDic.find(id); found != m_PoolsDic.end()) return found->second.get();
  engine::Ref<engine::Node> prefab = LoadPoolTemplate(path);
  if (!prefab) {
    Debuger::LogError(FormatText("PoolManager : CreateNewPool() : prefab is null! prefabPath = {0}", path));
    return nullptr;
  }
  IPoolObject* info = PoolObjectOf(prefab);
  if (!info) {
    Debuger::Log(FormatText("PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = {0}", path));
    return nullptr;
  }
  // The map owns the pool through a unique_ptr, so the returned pointer stays valid while other
  // pools are added, until Clear.
  return m_PoolsDic.emplace(id, MakePool(prefab, *info, NodeRef())).first->second.get();
}

// Repeating the call for a path that has its pool adds no copies; a failure shows only in the log.
void PoolManager::PreInitPool(std::string_view path) { FindOrCreatePool(path); }

IPoolObject* PoolManager::TakeOut(std::string_view path) {
  ObjectPool<IPoolObject>* pool = FindOrCreatePool(path);
  if (!pool) return nullptr;
  IPoolObject* object = pool->Pop();
  // A copy keeps its context while idle, so this runs on its first trip only. Pop has already
  // called OnSpawn by then, so a first OnSpawn cannot count on the context being set here.
  if (object && !object->poolContext()) {
    object->poolContext(PoolContext{PoolIdOf(path), [](IPoolObject* back) {
                                      // The manager is looked up when the object comes back, not
                                      // captured, so a late return answers false once the manager
                                      // is gone.
                                      engine::Ref<PoolManager> manager = PoolManager::InstanceNotAutoCreate();
                                      return manager && manager->PutBack(back);
                                    }});
  }
  return object;
}

bool PoolManager::PutBack(IPoolObject* object) {
  if (!object || !object->poolContext()) return false;
  auto found = m_PoolsDic.find(object->poolContext()->poolId);
  // A matching id is not enough: Push also looks for the copy among those in use, so returning it
  // twice answers false the second time.
  return found != m_PoolsDic.end() && found->second->Push(object);
}

void PoolManager::Clear() {
  // The pools must be cleared before the map, because dropping an ObjectPool does not itself
  // destroy its nodes.
  for (auto& [id, pool] : m_PoolsDic) pool->Clear();
  m_PoolsDic.clear();
}

// Pools of bare nodes.

void ObjPoolManager::OnInit() {
  m_PoolsHolder = engine::Node::Create("[ObjPools]");
  // Idle copies hang under this holder, so they outlast a scene change along with it.
  engine::Scenes::KeepAcrossLoads(*m_PoolsHolder);
}

// An existing pool wins: `prefab` and `initCount` then go unused, and an empty prefab is no error.
// Only a new name needs a prefab.
ObjectPool<engine::Node>* ObjPoolManager::FindOrCreatePool(std::string_view name, engine::Ref<engine::Node> prefab,
                                                           int initCount) {
  if (auto found = m_PoolDic.find(name); found != m_PoolDic.end()) return found->second.get();
  if (!prefab) {
    Debuger::Log("ObjPoolManager : CreateNewPool() : prefab is null!");
    return nullptr;
  }
  engine::Ref<engine::Node> idle = engine::Node::Create("pool_" + std::string(name), m_PoolsHolder);
  // Grows by one copy at a time and has no bound, so a dry pool makes a new copy for each Pop as
  // long as its prefab exists.
  auto pool = std::make_unique<ObjectPool<engine::Node>>(prefab, 1, idle, 0);
  pool->Alloc(initCount);
  return m_PoolDic.emplace(std::string(name), std::move(pool)).first->second.get();
}

void ObjPoolManager::PreInitPool(std::string_view path, int initCount) {
  engine::Ref<engine::Node> prefab = LoadPoolTemplate(path);
  // The key is the template's name, not the path, because PutBack has only the copy's name to go
  // by. When the load fails, the path itself is tried as a name.
  FindOrCreatePool(prefab ? std::string_view(prefab->Name()) : path, prefab, initCount);
}

// `objectName` should equal the prefab's name; under another name PutBack would not find this pool
// from the copy.
void ObjPoolManager::PreInitPool(std::string_view objectName, engine::Ref<engine::Node> prefab, int initCount) {
  FindOrCreatePool(objectName, prefab, initCount);
}

engine::Ref<engine::Node> ObjPoolManager::TakeOut(std::string_view path) {
  engine::Ref<engine::Node> prefab = LoadPoolTemplate(path);
  // An initial count of 0 leaves a new pool empty, and the Pop below then makes the first copy.
  ObjectPool<engine::Node>* pool = FindOrCreatePool(prefab ? std::string_view(prefab->Name()) : path, prefab, 0);
  return pool ? pool->Pop() : engine::Ref<engine::Node>();
}

engine::Ref<engine::Node> ObjPoolManager::TakeOut(std::string_view objectName, engine::Ref<engine::Node> prefab) {
  ObjectPool<engine::Node>* pool = FindOrCreatePool(objectName, prefab, 0);
  return pool ? pool->Pop() : engine::Ref<engine::Node>();
}

bool ObjPoolManager::PutBack(engine::Ref<engine::Node> object) {
  if (!object) return false;
  std::string_view name = object->Name();
  // A copy named "Coin(Clone)" is looked up as "Coin". A copy renamed while in use no longer leads
  // to its pool.
  if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
  auto found = m_PoolDic.find(name);
  return found != m_PoolDic.end() && found->second->Push(object);
}

// The shared holder stays, so new pools can be made under it afterwards.
void ObjPoolManager::Clear() {
  for (auto& [name, pool] : m_PoolDic) pool->Clear();
  m_PoolDic.clear();
}

// A window's own pools.

UIPoolSet::UIPoolSet(engine::Ref<engine::Node> owner) : m_PoolsHolder(engine::Node::Create("[UIPoolSet]", owner)) {}

ObjectPool<IPoolObject>* UIPoolSet::FindOrCreatePool(engine::Ref<engine::Node> prefab) {
  if (!prefab) {
    Debuger::LogError("UIPoolSet : GeneratePoolId() : obj == null!");
    return nullptr;
  }
  // TakeOut puts the same narrowed id into the context, so both casts must stay alike for PutBack
  // to find the pool.
  const int id = static_cast<int>(prefab->InstanceId());
  if (auto found = m_PoolsDic.find(id); found != m_PoolsDic.end()) return found->second.get();
  IPoolObject* info = PoolObjectOf(prefab);
  if (!info) {
    Debuger::Log(FormatText("UIPoolSet : CreateNewPool() : IPoolObject script is null! prefab = {0}", prefab->Name()));
    return nullptr;
  }
  return m_PoolsDic.emplace(id, MakePool(prefab, *info, m_PoolsHolder)).first->second.get();
}

void UIPoolSet::PreInitPool(std::string_view path) {
  engine::Ref<engine::Node> prefab = LoadPoolTemplate(path);
  if (!prefab) {
    Debuger::LogError("UIPoolSet : CreateNewPool() : prefab is null!");
    return;
  }
  FindOrCreatePool(prefab);
}

void UIPoolSet::PreInitPool(engine::Ref<engine::Node> prefab) { FindOrCreatePool(prefab); }

IPoolObject* UIPoolSet::TakeOut(std::string_view path) {
  engine::Ref<engine::Node> prefab = LoadPoolTemplate(path);
  if (!prefab) {
    Debuger::LogError("UIPoolSet : CreateNewPool() : prefab is null!");
    return nullptr;
  }
  return TakeOut(prefab);
}

IPoolObject* UIPoolSet::TakeOut(engine::Ref<engine::Node> prefab) {
  ObjectPool<IPoolObject>* pool = FindOrCreatePool(prefab);
  // Reading the prefab's id is sound here because an empty prefab yields no pool.
  return pool ? Take(pool, static_cast<int>(prefab->InstanceId())) : nullptr;
}

IPoolObject* UIPoolSet::Take(ObjectPool<IPoolObject>* pool, int id) {
  IPoolObject* object = pool->Pop();
  if (object && !object->poolContext()) {
    // The callback holds the set weakly, so copies do not keep it alive, and a return after its
    // end answers false. This needs the set to be owned by a shared_ptr.
    std::weak_ptr<UIPoolSet> self = weak_from_this();
    object->poolContext(PoolContext{id, [self](IPoolObject* back) {
                                      std::shared_ptr<UIPoolSet> set = self.lock();
                                      return set && set->PutBack(back);
                                    }});
  }
  return object;
}

bool UIPoolSet::PutBack(IPoolObject* object) {
  if (!object || !object->poolContext()) return false;
  auto found = m_PoolsDic.find(object->poolContext()->poolId);
  return found != m_PoolsDic.end() && found->second->Push(object);
}

void UIPoolSet::PutBackAll() {
  // Each pool walks a snapshot of its in-use list, since every successful Push removes an entry
  // from the list itself.
  for (auto& [id, pool] : m_PoolsDic) pool->PushAll();
}

void UIPoolSet::Clear() {
  for (auto& [id, pool] : m_PoolsDic) pool->Clear();
  m_PoolsDic.clear();
}

// The agent.

ENGINE_COMPONENT(UIPoolSetAgent);

// The set is made on the first call and then kept, so a `target` changed later does not move it.
// Each caller shares ownership.
std::shared_ptr<UIPoolSet> UIPoolSetAgent::poolSet() {
  if (!m_PoolSet) m_PoolSet = std::make_shared<UIPoolSet>(target ? target : NodeRef());
  return m_PoolSet;
}

void UIPoolSetAgent::Bind(engine::Fields& fields) { fields.Optional("target", target); }

// Shortcuts.

void PoolHelper::PreLoad(std::string_view path, int initCount) {
  ObjPoolManager::Instance()->PreInitPool(path, initCount);
}

void PoolHelper::PreLoad(std::string_view objectName, engine::Ref<engine::Node> prefab, int initCount) {
  ObjPoolManager::Instance()->PreInitPool(objectName, prefab, initCount);
}

engine::Ref<engine::Node> PoolHelper::Pop(std::string_view path) { return ObjPoolManager::Instance()->TakeOut(path); }

engine::Ref<engine::Node> PoolHelper::Pop(std::string_view objectName, engine::Ref<engine::Node> prefab) {
  return ObjPoolManager::Instance()->TakeOut(objectName, prefab);
}

// Returning an object does not create the manager, unlike the other shortcuts.
bool PoolHelper::Push(engine::Ref<engine::Node> object) {
  engine::Ref<ObjPoolManager> manager = ObjPoolManager::InstanceNotAutoCreate();
  return manager && manager->PutBack(object);
}

}  // namespace Game
