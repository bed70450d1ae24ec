/*
 * Exercises the object pools from the bottom up: reusable collections, a single ObjectPool, the
 * shared PoolManager, copies found by name through PoolHelper, and a UIPoolSet that belongs to one
 * owner. Templates are small XML files written to a temporary resource root, and Token counts its
 * spawn calls so that a test can see how often a copy went out and came back. Taking from a dry or
 * unknown pool gives null, and putting back what is not out is refused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/resources.h"
#include "engine/resource_root_fixture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "framework/pools/collection_pools.h"
#include "framework/pools/pool_manager.h"

namespace Game {
namespace {

/// A poolable item that counts its spawns; its pool sizes come from its template.
class Token final : public engine::Component, public IPoolObject {
 public:
  int spawns = 0;
  int unspawns = 0;
  int pre = 1, increase = 1, most = 0;
  void OnSpawn() override { ++spawns; }
  void OnUnspawn() override { ++unspawns; }
  int PreInitCountInPool() const override { return pre; }
  int IncreaseCountInPool() const override { return increase; }
  int MaxCountInPool() const override { return most; }
  engine::Ref<engine::Node> AttachedGameObject() const override { return NodeRef(); }
  // These names are the attributes that the template file sets, so each template brings its own
  // pool sizes.
  void Bind(engine::Fields& fields) override { fields("pre", pre)("increase", increase)("most", most); }
};
ENGINE_COMPONENT(Token);

class PoolsTest : public engine::ResourceRootTest {
 protected:
  void WriteFiles() override {
    std::filesystem::create_directories(root_ / "ui/items");
    // Two copies ready, growth by one, three at most. The files are in lower case while the tests
    // ask for "UI/Items/Token", so the lookup must not depend on case.
    std::ofstream(root_ / "ui/items/token.xml") << R"(<Token name="Token" pre="2" increase="1" most="3" scale="2"/>)";
    std::ofstream(root_ / "ui/items/plain.xml") << R"(<Node name="Plain"/>)";
  }
};

TEST(CollectionPoolsTest, ListsComeBackEmptyWithTheirCapacity) {
  auto list = ListPool<int>::Pop();
  list->assign(100, 7);
  const size_t capacity = list->capacity();
  int* data = list->data();
  ListPool<int>::Push(std::move(list));
  // A null list is ignored: the idle count below is still 1.
  ListPool<int>::Push(nullptr);
  EXPECT_EQ(ListPool<int>::IdleCount(), 1u);
  auto again = ListPool<int>::Pop();
  EXPECT_TRUE(again->empty());
  EXPECT_EQ(again->capacity(), capacity);
  // The same address shows that the buffer itself was reused, not just one of equal size.
  EXPECT_EQ(again->data(), data);
  EXPECT_EQ(ListPool<int>::IdleCount(), 0u);

  auto map = ClassPool_Dictionary<int, int>::Pop();
  (*map)[1] = 2;
  ClassPool_Dictionary<int, int>::Release(std::move(map));
  // The second pair of parentheses keeps the comma between the template arguments from splitting
  // the macro's arguments.
  EXPECT_TRUE((ClassPool_Dictionary<int, int>::Pop()->empty()));
}

TEST_F(PoolsTest, APoolIsFilledByItsTemplateAndNeverPassesItsBound) {
  PoolManager& pools = *PoolManager::Instance();
  std::vector<IPoolObject*> out;
  // Two copies are there from the start, the third comes from growing by one, and the fourth
  // request finds the pool at its bound.
  for (int i = 0; i < 4; ++i) out.push_back(pools.TakeOut("UI/Items/Token"));
  EXPECT_TRUE(out[0] && out[1] && out[2]);
  EXPECT_FALSE(out[3]);  // The bound of 3 is reached.
  auto* token = dynamic_cast<Token*>(out[0]);
  EXPECT_EQ(token->spawns, 1);
  EXPECT_TRUE(token->GetNode().ActiveSelf());
  EXPECT_EQ(token->GetNode().Name(), "Token(Clone)");

  token->GetNode().SetLocalScale({5, 5, 5});
  EXPECT_TRUE(pools.PutBack(token));
  EXPECT_FALSE(pools.PutBack(token));  // Not in use any more.
  // Still 1: the refused second return must not unspawn the copy again.
  EXPECT_EQ(token->unspawns, 1);
  EXPECT_FALSE(token->GetNode().ActiveSelf());
  EXPECT_EQ(token->GetNode().LocalScale(), glm::vec3(2, 2, 1));  // The template's scale again.
  // The other two copies are out and the pool is at its bound, so the one just returned is the
  // only one it can give.
  EXPECT_EQ(pools.TakeOut("UI/Items/Token"), token);
  EXPECT_EQ(token->spawns, 2);
}

TEST_F(PoolsTest, WhatNoPoolGaveOutDoesNotGoBack) {
  engine::Ref<engine::Node> stray = engine::Node::Create("stray");
  engine::Ref<Token> token = stray->AddComponent<Token>();
  EXPECT_FALSE(PoolManager::Instance()->PutBack(token.Get()));
  EXPECT_FALSE(PoolManager::Instance()->TakeOut("UI/Items/Plain"));  // No poolable part: no pool.
  EXPECT_FALSE(PoolManager::Instance()->TakeOut("UI/Items/Nothing"));
}

TEST_F(PoolsTest, APoolThatMayNotGrowIsDryOnceItsIdleCopiesAreOut) {
  engine::Ref<engine::Node> holder = engine::Node::Create("holder");
  engine::Ref<engine::Node> prefab = engine::Node::Create("Token", holder);
  prefab->AddComponent<Token>();
  // Starts without copies and may not make more by itself; only the explicit Alloc below adds one.
  ObjectPool<Token> pool(prefab, 0, engine::Node::Create("idle"), 0);
  EXPECT_FALSE(pool.Pop());
  pool.Alloc(1);
  EXPECT_TRUE(pool.Pop());
  EXPECT_FALSE(pool.Pop());
  // The copy is out and still counted, so Count covers more than the idle ones.
  EXPECT_EQ(pool.Count(), 1);
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(PoolsTest, BareCopiesFindTheirPoolByNameWithoutTheCloneSuffix) {
  engine::Ref<engine::Node> copy = PoolHelper::Pop("UI/Items/Plain");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), "Plain(Clone)");
  // Only the node is passed: "Plain(Clone)" without its suffix names the pool, so a copy must keep
  // its name while it is out.
  EXPECT_TRUE(PoolHelper::Push(copy));
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(PoolHelper::Pop("UI/Items/Plain"), copy);
  // No pool goes by the name "Other", so the node is refused.
  EXPECT_FALSE(PoolHelper::Push(engine::Node::Create("Other(Clone)")));
}

TEST_F(PoolsTest, AWindowsPoolSetTakesItsCopiesBackAllAtOnce) {
  engine::Ref<engine::Node> owner = engine::Node::Create("owner");
  auto set = std::make_shared<UIPoolSet>(owner);
  IPoolObject* a = set->TakeOut("UI/Items/Token");
  IPoolObject* b = set->TakeOut("UI/Items/Token");
  ASSERT_TRUE(a && b);
  // Copies from a set live below its owner in the node tree.
  EXPECT_TRUE(a->AttachedGameObject()->IsChildOf(*owner));
  set->PutBackAll();
  EXPECT_FALSE(a->AttachedGameObject()->ActiveSelf());
  EXPECT_FALSE(b->AttachedGameObject()->ActiveSelf());
  // A returned copy still knows its context, and going through it a second time is refused.
  ASSERT_TRUE(a->poolContext());
  EXPECT_FALSE(a->poolContext()->putback(a));  // Already back.
}

}  // namespace
}  // namespace Game
