/*
 * Checks the event bus that keeps handlers, each an object with one of its methods, under integer
 * keys. Dispatching to a key runs its handlers in the order they were registered, and the hearer's
 * list records what ran. The bus is a singleton shared by these tests.
 */
#include <gtest/gtest.h>

#include "common/events/keyed/c_event_manager.h"

namespace Game {
namespace {

class Hearer final : public engine::Object {
 public:
  std::vector<std::string> heard;
  // A payload that does not hold an int translates to nothing and is logged as -1.
  void First(const IEventData& data) { heard.push_back("first:" + std::to_string(Translate<int>(data).value_or(-1))); }
  void Second(const IEventData&) { heard.push_back("second"); }
};

constexpr int kNext = static_cast<int>(CEventType::GUIDE_NEXT_STEP);

TEST(KeyedBusTest, HandlersRunInOrderAndGoLastFirst) {
  CEventManager& bus = *CEventManager::Instance();
  Hearer hearer;
  bus.RegistEvent(kNext, &hearer, &Hearer::First);
  bus.RegistEvent(kNext, &hearer, &Hearer::Second);
  bus.RegistEvent(kNext, &hearer, &Hearer::First);
  bus.DispatchEvent_Auto(kNext, 7);
  EXPECT_EQ(hearer.heard, (std::vector<std::string>{"first:7", "second", "first:7"}));
  hearer.heard.clear();
  // First stands at places one and three. One removal takes the later one, leaving first, second;
  // taking the earlier would leave second, first.
  bus.RemoveEvent(kNext, &hearer, &Hearer::First);
  bus.DispatchEvent(kNext, TEventData(std::string("not a number")));
  EXPECT_EQ(hearer.heard, (std::vector<std::string>{"first:-1", "second"}));
}

TEST(KeyedBusTest, KeysStayOnceRegisteredAndRemovingFromAnUnknownKeyAddsNone) {
  CEventManager& bus = *CEventManager::Instance();
  Hearer hearer;
  const int mask = static_cast<int>(CEventType::GUIDE_CLICK_MASK);
  // Removal must look the key up without creating it.
  bus.RemoveEvent(mask, &hearer, &Hearer::First);
  EXPECT_FALSE(bus.HasKey(mask));
  bus.RegistEvent(mask, &hearer, &Hearer::Second);
  bus.RemoveEvent(mask, &hearer, &Hearer::Second);
  EXPECT_TRUE(bus.HasKey(mask));
  EXPECT_FALSE(bus.HasHandlers(mask));
  // The key exists but has no handlers, so dispatching does nothing.
  bus.DispatchEvent_Auto(mask, true);
  bus.RegistEvent(mask, &hearer, &Hearer::Second);
  bus.RemoveAllEvent(mask);
  bus.DispatchEvent_Auto(mask, true);
  EXPECT_TRUE(hearer.heard.empty());
}

// The two managers share a class name but live in different namespaces, each with its own
// handlers.
TEST(KeyedBusTest, TheMiniGamesBusIsAnotherBus) {
  Hearer hearer;
  CEventManager::Instance()->RegistEvent(5, &hearer, &Hearer::Second);
  CFrameWork::CEventManager::Instance()->DispatchEvent_Auto(static_cast<int>(CFrameWork::CEventType::RequestExitGame),
                                                            0);
  EXPECT_TRUE(hearer.heard.empty());
}

}  // namespace
}  // namespace Game
