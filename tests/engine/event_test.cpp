/*
 * Checks how an event calls, removes and skips its handlers. The handlers append what they receive
 * to one shared list, so comparing that list after a raise shows both who was called and in what
 * order. Listeners are engine objects, which lets the tests destroy a target while its handler is
 * still registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {
namespace {

std::vector<std::string> heard;

struct Listener : Object {
  std::string tag;
  Event<int>* event = nullptr;
  void OnValue(int value) { heard.push_back(tag + std::to_string(value)); }
  // Removes its own handler while the event is calling it, so the event pointer must be set before
  // the raise.
  void RemoveSelf(int) {
    heard.push_back(tag + "-out");
    event->Remove(this, &Listener::RemoveSelf);
  }
};

void Free(int value) { heard.push_back("free" + std::to_string(value)); }

class EventTest : public testing::Test {
 protected:
  void SetUp() override { heard.clear(); }
  void TearDown() override { DestroyAllKept(); }
};

TEST_F(EventTest, CallsInOrderTwiceWhenAddedTwiceAndRemovesTheLastEqual) {
  Event<int> event;
  Ref<Listener> a = New<Listener>(), b = New<Listener>();
  a->tag = "a";
  b->tag = "b";
  event.Add(a.Get(), &Listener::OnValue);
  event.Add(&Free);
  event.Add(b.Get(), &Listener::OnValue);
  event.Add(a.Get(), &Listener::OnValue);
  EXPECT_TRUE(event.Contains(a.Get(), &Listener::OnValue));
  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "free1", "b1", "a1"}));

  heard.clear();
  // The handlers were a, Free, b, a. Dropping the last equal one leaves a first, hence "a2" before
  // "b2"; dropping the first would have reversed them.
  event.Remove(a.Get(), &Listener::OnValue);
  event.Remove(&Free);
  event.Remove(&Free);  // Absent: harmless.
  event.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2"}));
}

TEST_F(EventTest, ChangesDuringARaiseTakeEffectOnTheNextRaise) {
  Event<int> event;
  Ref<Listener> quitter = New<Listener>(), late = New<Listener>();
  quitter->tag = "q";
  quitter->event = &event;
  late->tag = "late";
  event.Add(quitter.Get(), &Listener::RemoveSelf);
  event.Add(late.Get(), [&event, late](int value) {
    heard.push_back("adder" + std::to_string(value));
    // Only the first raise adds the handler, so the second hears "late2" once.
    if (value == 1) event.Add(late.Get(), &Listener::OnValue);
  });
  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"q-out", "adder1"}));
  heard.clear();
  event.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"adder2", "late2"}));
}

TEST_F(EventTest, SkipsDestroyedTargetsAndTellsWhetherAnyHandlerIsLeft) {
  Event<int> event;
  Ref<Listener> gone = New<Listener>(), kept = New<Listener>();
  gone->tag = "gone";
  kept->tag = "kept";
  event.Add(gone.Get(), &Listener::OnValue);
  event.Add(kept.Get(), &Listener::OnValue);
  // The handler is not removed by hand: the raise itself must notice that its target is gone.
  DestroyImmediate(gone);
  event.Raise(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"kept3"}));

  Event<> empty;
  EXPECT_FALSE(empty.HasHandlers());
  Ref<Listener> owner = New<Listener>();
  empty.Add(owner.Get(), [] {});
  EXPECT_TRUE(empty.HasHandlers());
  DestroyImmediate(owner);
  EXPECT_FALSE(empty.HasHandlers());
}

}  // namespace
}  // namespace engine
