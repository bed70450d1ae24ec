/*
 * Keeps one process-wide list of scenes, which the static functions of `Scenes` read and change.
 * New scenes go at the end and become active. `Load` only records a name; `RunPendingLoad` later
 * hands it to `LoadNow`, which drops all but the first scene, adds a new one and lets the
 * installed loader fill it.
 */
#include "engine/scene/node.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/scene/tree_version.h"

namespace engine {
namespace {

struct SceneList {
  std::vector<std::unique_ptr<Scene>> scenes;  // The persistent scene first.
  Scene* active = nullptr;
  Scenes::Loader loader;
  std::optional<std::string> pending;
};

SceneList& TheList() {
  // Never destroyed: the program ends its scenes itself, with `Clear`, while everything they use still lives.
  static SceneList& list = *new SceneList;
  // Runs on first use and again after `Clear` has emptied the list, so index 0 and an active scene
  // exist for the callers.
  if (list.scenes.empty()) {
    list.scenes.push_back(std::make_unique<Scene>("Persistent"));
    list.scenes.push_back(std::make_unique<Scene>("Main"));
    list.active = list.scenes.back().get();
  }
  return list;
}

}  // namespace

// Nodes that live in the scene tree reach here only through their scene's teardown.
struct NodeAccess {
  static void TearDown(Node& node) { node.TearDown(); }
};

Scene::~Scene() {
  // Tears down each root while `roots_` still owns it; the nodes are freed only after this body
  // ends.
  for (auto& root : roots_) NodeAccess::TearDown(*root);
  NoteTreeChange();
}

Scene& Scenes::Add(std::string name) {
  SceneList& list = TheList();
  list.scenes.push_back(std::make_unique<Scene>(std::move(name)));
  list.active = list.scenes.back().get();
  return *list.active;
}

void Scenes::SetLoader(Loader loader) { TheList().loader = std::move(loader); }

void Scenes::Load(const std::string& name) { TheList().pending = name; }

void Scenes::RunPendingLoad() {
  SceneList& list = TheList();
  if (!list.pending) return;
  const std::string name = std::move(*list.pending);
  // Emptied before loading, so a `Load` called while this one runs stays pending for the next
  // call.
  list.pending.reset();
  if (Status loaded = LoadNow(name); !loaded) LogError("scene '{}': {}", name, loaded.message());
}

Status Scenes::LoadNow(const std::string& name) {
  SceneList& list = TheList();
  // Checked before any scene is dropped, so a missing loader leaves the current scenes as they
  // were.
  if (!list.loader) return Error{"no scene loader is installed"};
  while (list.scenes.size() > 1) list.scenes.pop_back();
  Add(name);
  // The loader builds into the active scene, hence `Add` first. If it fails, the new scene stays
  // active with whatever was built.
  return list.loader(name);
}

Scene& Scenes::Active() { return *TheList().active; }
Scene& Scenes::Persistent() { return *TheList().scenes.front(); }
size_t Scenes::Count() { return TheList().scenes.size(); }
Scene& Scenes::At(size_t index) { return *TheList().scenes.at(index); }

void Scenes::KeepAcrossLoads(Node& node) {
  // A node deeper in the tree takes its whole top-level tree along.
  Node& root = node.Root();
  Scene& persistent = Persistent();
  if (root.GetScene() == &persistent || !root.GetScene()) return;
  auto& roots = root.GetScene()->roots_;
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() != &root) continue;
    persistent.roots_.push_back(std::move(*it));
    roots.erase(it);
    root.SetScene(&persistent);
    NoteTreeChange();  // The persistent scene's roots come first in tree order.
    return;
  }
}

Ref<Node> Scenes::Find(std::string_view name_or_path) {
  const size_t slash = name_or_path.find('/');
  Ref<Node> found;
  ForEachRoot([&](Node& root) {
    // `ForEachRoot` can't stop early, so the remaining roots are skipped here once there is a
    // match.
    if (found) return;
    if (slash != std::string_view::npos) {
      // For "menu/top/close" the root must be named "menu", and "top/close" is looked up below it.
      // A root without that path doesn't end the search.
      if (root.Name() != name_or_path.substr(0, slash)) return;
      Ref<Node> node = root.FindChild(name_or_path.substr(slash + 1));
      if (node && node->ActiveInHierarchy()) found = node;
      return;
    }
    root.Walk(false, [&](const Node& node) {
      if (node.Name() != name_or_path) return true;
      found = Ref<Node>(const_cast<Node*>(&node));
      return false;
    });
  });
  return found;
}

void Scenes::Clear() {
  SceneList& list = TheList();
  list.pending.reset();
  while (!list.scenes.empty()) list.scenes.pop_back();
  // Called for its side effect: it puts the two default scenes back.
  TheList();
}

}  // namespace engine
