/*
 * Compares ComponentCast with dynamic_cast over components that mix in interfaces in different
 * ways. Every class is tried with each target type, twice over, so that an answer kept from the
 * first round is checked against the runtime again.
 */
#include "engine/scene/component_cast.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace engine {
namespace {

struct Clickable {
  virtual ~Clickable() = default;
  int clicks = 0;
};
struct Draggable {
  virtual ~Draggable() = default;
  int drags = 0;
};
struct Plain : Component {};
// The interfaces lie at other offsets than the component inside these, differently in each class.
struct Button : Component, Clickable {};
// Clickable comes after Draggable here but directly after Component in Button, so a pointer offset
// learned from one class would be wrong for the other.
struct Handle : Component, Draggable, Clickable {
  int size = 0;
};
// Adds nothing of its own, but has its own runtime type, so a cast to Handle must also accept
// derived classes.
struct BigHandle : Handle {};

TEST(ComponentCast, AnswersAsTheRuntimeDoesForEveryClassAndAgainFromWhatItKept) {
  Ref<Node> node = Node::Create("node");
  Component* components[] = {node->AddComponent<Plain>().Get(), node->AddComponent<Button>().Get(),
                             node->AddComponent<Handle>().Get(), node->AddComponent<BigHandle>().Get()};
  for (int round = 0; round < 2; ++round) {
    for (Component* component : components) {
      const char* name = typeid(*component).name();
      EXPECT_EQ(ComponentCast<Clickable>(component), dynamic_cast<Clickable*>(component)) << name;
      EXPECT_EQ(ComponentCast<Draggable>(component), dynamic_cast<Draggable*>(component)) << name;
      EXPECT_EQ(ComponentCast<Handle>(component), dynamic_cast<Handle*>(component)) << name;
      EXPECT_EQ(ComponentCast<Component>(component), component) << name;
      const Component* constant = component;
      EXPECT_EQ(ComponentCast<Clickable>(constant), dynamic_cast<const Clickable*>(constant)) << name;
    }
  }
  // The static_cast gives the null pointer a component type; a null input must give null back.
  EXPECT_EQ(ComponentCast<Clickable>(static_cast<Component*>(nullptr)), nullptr);
  Scenes::Clear();
}

}  // namespace
}  // namespace engine
