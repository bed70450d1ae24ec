#include "framework/threading/main_loop.h"

#include <deque>
#include <mutex>

#include "engine/scene/node.h"

namespace Game {
namespace {

struct Queue {
  std::recursive_mutex m_AsyncLock_FuncList;  // Re-entrant, since an action may post from inside the drain.
  std::deque<MainLoop::Action> m_FuncQueue;
};

Queue& TheQueue() {
  static Queue* queue = new Queue;  // Workers may still post while the program's statics end.
  return *queue;
}

engine::Ref<MainLoop> m_Instance;

void Post(MainLoop::Action action) {
  if (!action) return;
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.m_AsyncLock_FuncList);
  queue.m_FuncQueue.push_back(std::move(action));
}

}  // namespace

ENGINE_COMPONENT(MainLoop);

void MainLoop::Init() { instance(); }

engine::Ref<MainLoop> MainLoop::instance() {
  if (m_Instance) return m_Instance;
  if (engine::Ref<MainLoop> found = engine::Scenes::FindComponent<MainLoop>()) {
    m_Instance = found;
    return m_Instance;
  }
  engine::Ref<engine::Node> node = engine::Node::Create("[MainLoop]");
  return node->AddComponent<MainLoop>();  // Its creation hook stores it.
}

void MainLoop::Awake() {
  if (m_Instance && m_Instance.Get() != this) return;
  engine::Scenes::KeepAcrossLoads(GetNode());
  m_Instance = engine::Ref<MainLoop>(this);
}

void MainLoop::OnDestroy() {
  if (m_Instance.Get() == this) m_Instance.Reset();
}

void MainLoop::Enqueue(Action action) { Post(std::move(action)); }

void MainLoop::DispatchMainQueue(Action action) { Post(std::move(action)); }

size_t MainLoop::PendingCount() {
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.m_AsyncLock_FuncList);
  return queue.m_FuncQueue.size();
}

void MainLoop::Update() {
  if (m_Instance.Get() != this) return;  // A second queue component stays idle.
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.m_AsyncLock_FuncList);
  while (!queue.m_FuncQueue.empty()) {
    Action action = std::move(queue.m_FuncQueue.front());
    queue.m_FuncQueue.pop_front();
    if (action) action();
  }
}

}  // namespace Game
