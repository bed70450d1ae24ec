/*
 * Checks the life of two kinds of singleton: plain objects made on first use, even with several
 * threads asking, and scene components that are made on demand or adopted from a node. The classes
 * count their initialisations, and the tests compare those counts with the instance that the
 * accessors return. TearDown clears scenes, frames, routines and kept objects, which covers the
 * component kind; the plain instance and its counter live on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/singleton/singleton.h"

namespace Game {
namespace {

// Atomic because OnInit runs on whichever thread comes first.
std::atomic<int> plain_inits{0};

class PlainManager final : public Singleton<PlainManager> {
 public:
  PlainManager* seen_in_init = nullptr;

 private:
  // The constructor is private, so the base needs friendship to make the instance.
  friend class Singleton<PlainManager>;
  PlainManager() = default;
  void OnInit() override {
    ++plain_inits;
    seen_in_init = Instance();  // The instance is stored before its initialisation runs.
  }
};

// Counts over all SceneManager objects, where the member inits counts for one object.
int manager_inits = 0;

class SceneManager final : public EngineSingleton<SceneManager> {
 public:
  int inits = 0;

 private:
  void OnInit() override {
    ++inits;
    ++manager_inits;
  }
};

class SceneBound final : public EngineSingleton<SceneBound> {
  void OnInit() override {}
  // Returning false keeps the component in the scene it was placed in, instead of moving it to the
  // persistent one.
  bool ShouldAutoMarkDontDestroyOnLoad() const override { return false; }
};

class SingletonTest : public testing::Test {
 protected:
  void SetUp() override { engine::Time::SetFixedStep(1.0 / 60); }
  void TearDown() override {
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
  }
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAcrossThreadsAndMaySeeItselfInInit) {
  // Asked before any thread starts: this accessor must not make the instance, or the threads would
  // have nothing left to race for.
  EXPECT_EQ(PlainManager::InstanceNotAutoCreate(), nullptr);
  std::vector<std::thread> threads;
  std::vector<PlainManager*> seen(8);
  // Each thread writes its own element of a vector sized beforehand, so no lock is needed, and i
  // is captured by value because the loop moves on. The joins must come before the elements are
  // read.
  for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = PlainManager::Instance(); });
  for (std::thread& thread : threads) thread.join();
  for (PlainManager* instance : seen) EXPECT_EQ(instance, seen.front());
  EXPECT_EQ(plain_inits, 1);
  EXPECT_EQ(seen.front()->seen_in_init, seen.front());
  seen.front()->Init();
  EXPECT_EQ(plain_inits, 1) << "a later Init does nothing";
  EXPECT_EQ(PlainManager::InstanceNotAutoCreate(), seen.front());
}

TEST_F(SingletonTest, FirstUseMakesAPersistentObjectNamedForTheClass) {
  engine::Ref<SceneManager> manager = SceneManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->GetNode().Name(), "[SceneManager]");
  EXPECT_EQ(manager->GetNode().GetScene(), &engine::Scenes::Persistent());
  EXPECT_EQ(manager->inits, 1);
  EXPECT_EQ(SceneManager::Instance(), manager);
  manager->Init();
  EXPECT_EQ(manager->inits, 1);
}

TEST_F(SingletonTest, FirstComponentInTheSceneIsTheInstanceAndASecondStaysInert) {
  engine::Ref<engine::Node> node = engine::Node::Create("managers");
  engine::Ref<SceneManager> first = node->AddComponent<SceneManager>();
  // Made while an instance already exists, so this one is never initialised; its own count of 0
  // shows it.
  engine::Ref<SceneManager> second = engine::Node::Create("other")->AddComponent<SceneManager>();
  EXPECT_EQ(SceneManager::InstanceNotAutoCreate(), first);
  EXPECT_EQ(SceneManager::Instance(), first);
  EXPECT_EQ(first->inits, 1);
  EXPECT_EQ(second->inits, 0);
  EXPECT_EQ(manager_inits, 1);
}

TEST_F(SingletonTest, ScenePlacedComponentIsAdoptedWhenItsNodeBecomesActive) {
  engine::Ref<engine::Node> node = engine::Node::Create("paint");
  // Switched off before the component is added, so that adoption has to wait for the activation
  // below.
  node->SetActive(false);
  engine::Ref<SceneBound> bound = node->AddComponent<SceneBound>();
  EXPECT_FALSE(SceneBound::InstanceNotAutoCreate()) << "not created while inactive";
  node->SetActive(true);
  EXPECT_EQ(SceneBound::Instance(), bound);
  EXPECT_EQ(bound->GetNode().GetScene(), &engine::Scenes::Active()) << "a scene-bound controller stays in its scene";
}

TEST_F(SingletonTest, InstanceStaysEmptyOnceDestroyed) {
  engine::Ref<SceneManager> manager = SceneManager::Instance();
  engine::Ref<SceneManager> spare = engine::Node::Create("spare")->AddComponent<SceneManager>();
  // The end of a component must clear the stored instance only if it is that instance.
  engine::DestroyImmediate(spare->NodeRef());
  EXPECT_EQ(SceneManager::Instance(), manager) << "the end of an inert copy leaves the instance alone";

  engine::DestroyImmediate(manager->NodeRef());
  // Once the real instance is destroyed the accessor answers with an empty reference, so late
  // callers have to check for one. The search by name below confirms that no replacement node was
  // made.
  EXPECT_FALSE(SceneManager::Instance());
  EXPECT_FALSE(SceneManager::Instance()) << "no new object is made later either";
  EXPECT_FALSE(SceneManager::InstanceNotAutoCreate());
  EXPECT_FALSE(engine::Scenes::Find("[SceneManager]"));
}

}  // namespace
}  // namespace Game
