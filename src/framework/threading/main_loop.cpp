#include "framework/threading/main_loop.h"

#include <deque>
#include <mutex>

#include "engine/scene/node.h"

namespace Game {
namespace {

struct Queue {
  std::recursive_mutex lock;  // Re-entrant, since an action may post from inside the drain.
  std::deque<MainLoop::Action> actions;
};

Queue& TheQueue() {
  static Queue* queue = new Queue;  // Workers may still post while the program's statics end.
  return *queue;
}

engine::Ref<MainLoop> m_Instance;

void Post(MainLoop::Action action) {
  if (!action) return;
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  queue.actions.push_back(std::move(action));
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
  std::lock_guard guard(queue.lock);
  return queue.actions.size();
}

void MainLoop::Update() {
  if (m_Instance.Get() != this) return;  // A second queue component stays idle.
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  while (!queue.actions.empty()) {
    Action action = std::move(queue.actions.front());
    queue.actions.pop_front();
    if (action) action();
  }
}

}  // namespace Game
