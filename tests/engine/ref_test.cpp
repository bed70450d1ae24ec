/*
 * Follows Ref handles through an object's life: Destroy marks it, FlushDestroyed or
 * DestroyImmediate ends it, and from then on the handles to it read as empty.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"

namespace engine {
namespace {

struct Thing : Object {
  int value = 7;
};
struct Other : Object {};

TEST(Ref, ReadsAsEmptyOnceTheObjectIsGoneAndSlotsAreNotConfused) {
  Ref<Thing> first = New<Thing>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->value, 7);
  // Kept as a plain number, since first can no longer be dereferenced once its object is gone.
  const uint64_t id = first->InstanceId();
  Destroy(first);
  EXPECT_TRUE(first) << "destruction waits for the end of the frame";
  EXPECT_TRUE(first->IsDestroying());
  FlushDestroyed();
  EXPECT_FALSE(first);
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_THROW((void)first->value, NullRefError);

  // The freed slot is reused, but the old handle must not see the new object.
  Ref<Thing> second = New<Thing>();
  EXPECT_FALSE(first);
  EXPECT_NE(second->InstanceId(), id);
  EXPECT_FALSE(first == second);
  DestroyImmediate(second);
  EXPECT_FALSE(second);
}

TEST(Ref, CastsFollowTheDynamicType) {
  Ref<Thing> thing = New<Thing>();
  Ref<Object> base = thing;
  EXPECT_TRUE(Cast<Thing>(base));
  EXPECT_FALSE(Cast<Other>(base));
  EXPECT_TRUE(base == thing);
  // Ends the object without a Destroy call; base empties too, although it was copied from another
  // handle.
  DestroyAllKept();
  EXPECT_FALSE(base);
}

TEST(Ref, DestroyIsIdempotentAndEmptyHandlesAreHarmless) {
  Ref<Thing> thing = New<Thing>();
  Destroy(thing);
  Destroy(thing);
  Destroy(Ref<Thing>());
  FlushDestroyed();
  EXPECT_FALSE(thing);
  // Now the handle is stale, a different case from the empty Ref above.
  Destroy(thing);
  FlushDestroyed();
}

}  // namespace
}  // namespace engine
