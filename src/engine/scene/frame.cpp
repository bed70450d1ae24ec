/*
 * Runs the engine one frame at a time over two lists kept in one process-wide FrameState: the
 * systems of each phase and the live components. SetLive adds components at the end and leaves a
 * null gap where one goes. Run walks both lists by index in a fixed order, then closes the gaps
 * once its loops are over. Pause and Quit take another path: they collect components from the node
 * trees, so ones that are not live can hear them too.
 */
#include "engine/scene/frame.h"

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/logged_call.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct System {
  Ref<Object> owner;
  // Tells a system added without an owner, which stays until Clear, from one whose owner has died,
  // since `owner` is empty in both cases.
  bool owned;
  std::function<void()> run;
};

struct FrameState {
  std::array<std::vector<System>, 4> systems;
  // Components that get updates, in the order they became live. Gaps are left where one leaves, and filled at the
  // frame's end, so that the update loop can run over indices while hooks add and remove.
  std::vector<Component*> live;
  size_t gaps = 0;
};

FrameState& TheFrame() {
  // Never destroyed: nodes left at exit still reach it from their teardown.
  static FrameState* state = new FrameState;
  return *state;
}

void RunSystems(Frame::Phase phase) {
  auto& systems = TheFrame().systems[static_cast<size_t>(phase)];
  // The size is read again on each pass, so a system added to this phase while it runs still gets
  // its turn in the same frame.
  for (size_t i = 0; i < systems.size(); ++i) {
    if (systems[i].owned && !systems[i].owner) continue;
    std::function<void()> run = systems[i].run;  // The system may add systems, which moves the list.
    RunLogged(run, [] { return "frame system"; });
  }
  std::erase_if(systems, [](const System& system) { return system.owned && !system.owner; });
}

template <typename F>
void ForEachLive(const char* hook, F&& call) {
  FrameState& state = TheFrame();
  const size_t count = state.live.size();  // Those that become live during the loop wait for the next frame.
  for (size_t i = 0; i < count; ++i) {
    Component* component = state.live[i];
    if (!component || component->IsDestroying()) continue;
    RunLogged([&] { call(*component); },
              [&] { return fmt::format("{}.{} on '{}'", component->ClassName(), hook, component->GetNode().Path()); });
  }
}

// Gathers handles before any hook runs, since a hook may change the trees. Callers test each
// handle again when its turn comes.
std::vector<Ref<Component>> AllCreatedComponents() {
  std::vector<Ref<Component>> found;
  Scenes::ForEachRoot([&](Node& root) {
    root.Walk(true, [&](const Node& node) {
      for (size_t i = 0; i < node.ComponentCount(); ++i) found.emplace_back(&node.ComponentAt(i));
      return true;
    });
  });
  return found;
}

}  // namespace

void Frame::AddSystem(Phase phase, Ref<Object> owner, std::function<void()> system) {
  TheFrame().systems[static_cast<size_t>(phase)].push_back({owner, static_cast<bool>(owner), std::move(system)});
}

void Frame::SetLive(Component& component, bool live) {
  FrameState& state = TheFrame();
  if (component.live_ == live) return;
  component.live_ = live;
  if (live) {
    component.live_index_ = state.live.size();
    state.live.push_back(&component);
  } else {
    state.live[component.live_index_] = nullptr;
    ++state.gaps;
  }
}

void Frame::Run(double real_seconds) {
  Time::Advance(real_seconds);
  RunSystems(Phase::Input);
  ForEachLive("Start", [](Component& component) {
    if (component.started_) return;
    // Raised before the call, so Start is not entered twice whatever happens inside it.
    component.started_ = true;
    component.Start();
  });
  ForEachLive("Update", [](Component& component) {
    // One that became live during the Start loop is within this loop's count but has not started,
    // so it waits for the next frame.
    if (component.started_ && component.live_) component.Update();
  });
  Routines::Step();
  RunSystems(Phase::AfterUpdate);
  ForEachLive("LateUpdate", [](Component& component) {
    if (component.started_ && component.live_) component.LateUpdate();
  });
  RunSystems(Phase::Draw);
  Routines::Step(true);
  RunSystems(Phase::EndOfFrame);
  log::DeliverToMainThread();
  FlushDestroyed();
  Scenes::RunPendingLoad();
  // The load may ask for destructions of its own, which would otherwise wait for the next frame.
  FlushDestroyed();
  // Fill the gaps and renumber, now that no loop runs over the list.
  FrameState& state = TheFrame();
  if (state.gaps > 0) {
    // With live = {A, null, B}, B moves to slot 1, its live_index_ becomes 1 and the size 2.
    // SetLive clears a slot by that index, so the two must agree.
    size_t kept = 0;
    for (Component* component : state.live) {
      if (!component) continue;
      component->live_index_ = kept;
      state.live[kept++] = component;
    }
    state.live.resize(kept);
    state.gaps = 0;
  }
}

void Frame::Pause(bool paused) {
  for (const Ref<Component>& ref : AllCreatedComponents()) {
    Component* component = ref.Get();
    if (!component || !component->created_) continue;
    RunLogged([&] { component->OnApplicationPause(paused); },
              [&] { return fmt::format("{}.OnApplicationPause", component->ClassName()); });
  }
  AfterPause().Raise(paused);
}

Event<bool>& Frame::AfterPause() {
  static Event<bool>* event = new Event<bool>;
  return *event;
}

Event<>& Frame::AfterQuit() {
  static Event<>* event = new Event<>;
  return *event;
}

void Frame::Quit(bool pause_first) {
  if (pause_first) Pause(true);
  for (const Ref<Component>& ref : AllCreatedComponents()) {
    Component* component = ref.Get();
    if (!component || !component->created_) continue;
    RunLogged([&] { component->OnApplicationQuit(); },
              [&] { return fmt::format("{}.OnApplicationQuit", component->ClassName()); });
  }
  AfterQuit().Raise();
}

size_t Frame::LiveCount() { return TheFrame().live.size() - TheFrame().gaps; }

void Frame::Clear() {
  FrameState& state = TheFrame();
  for (auto& systems : state.systems) systems.clear();
  for (Component* component : state.live) {
    // With the flag down, a later SetLive(false) returns at once and does not write to an index
    // that the emptied list no longer has.
    if (component) component->live_ = false;
  }
  state.live.clear();
  state.gaps = 0;
}

}  // namespace engine
