/*
 * Sends text messages addressed by object name and handler name, then runs frames to see when and
 * where they arrive. A receiver component binds its handlers by name and records each delivery.
 * Sending only queues a message; Frame::Run delivers it, so the checks before and after a frame
 * differ on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Messages are addressed by node name, so the receiver's node must be created with exactly this
// text.
constexpr const char* kBridgeObject = "(singleton)SDKManager";

/// Writes down what arrives, and notices if two deliveries ever overlap.
class Receiver : public Component, public MessageReceiver {
 public:
  std::vector<std::string> got;
  bool overlapped = false;

  void BindMessages(MessageHandlers& handlers) override {
    handlers("OnCallWhenApplicationFront", this, &Receiver::OnFront)("OnRewaredVideoCompleted", this,
                                                                     &Receiver::OnVideoReady);
  }

 private:
  void OnFront(const std::string& count) {
    // If a second call came in before the first had left, inside_ would still be set and
    // overlapped would stay true from then on.
    overlapped = overlapped || inside_;
    inside_ = true;
    got.push_back(count);
    // Sends from within a handler. The reply has to wait in the queue, which the second test sees
    // as one pending message after the first frame.
    if (count == "again") Messages::Send(kBridgeObject, "OnRewaredVideoCompleted", "");
    inside_ = false;
  }
  void OnVideoReady() { got.push_back("ready"); }
  bool inside_ = false;
};

class MessagesTest : public testing::Test {
 protected:
  void SetUp() override { Time::SetFixedStep(1.0 / 60); }
  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
  }
};

TEST_F(MessagesTest, MessagesFromAnyThreadArriveOnTheMainThreadOneAtATimeInOrder) {
  Ref<Receiver> receiver = Node::Create(kBridgeObject)->AddComponent<Receiver>();
  std::vector<std::thread> senders;
  for (int thread = 0; thread < 4; ++thread) {
    senders.emplace_back([thread] {
      for (int i = 0; i < 50; ++i) {
        // Packs sender and sequence into one number: thread 2 sending its message 7 gives 2007,
        // which the check splits into 2007 / 1000 = 2 and 2007 % 1000 = 7.
        Messages::Send(kBridgeObject, "OnCallWhenApplicationFront", std::to_string(thread * 1000 + i));
      }
    });
  }
  // All senders finish before the frame runs, so the 200 messages are queued by then and one frame
  // must deliver them all.
  for (auto& sender : senders) sender.join();
  EXPECT_TRUE(receiver->got.empty()) << "nothing arrives off the main thread";
  Frame::Run(0);
  ASSERT_EQ(receiver->got.size(), 200u);
  EXPECT_FALSE(receiver->overlapped);
  // Starts at -1 so that each thread's message 0 passes the strict comparison. Order between
  // threads is left open.
  std::vector<int> last(4, -1);
  for (const std::string& text : receiver->got) {
    const int number = std::stoi(text);
    EXPECT_GT(number % 1000, last[number / 1000]) << "each thread's messages keep their order";
    last[number / 1000] = number % 1000;
  }
}

TEST_F(MessagesTest, HandlersAreFoundByNameAndWhatTheySendWaitsForTheNextFrame) {
  Ref<Receiver> receiver = Node::Create(kBridgeObject)->AddComponent<Receiver>();
  Messages::Send(kBridgeObject, "OnCallWhenApplicationFront", "again");
  // An unknown handler and an unknown object are both dropped: neither reaches the receiver nor
  // stays in the queue.
  Messages::Send(kBridgeObject, "NoSuchHandler", "x");
  Messages::Send("(singleton)Elsewhere", "OnCallWhenApplicationFront", "lost");
  Frame::Run(0);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"again"});
  EXPECT_EQ(Messages::Pending(), 1u);
  Frame::Run(0);
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"again", "ready"})) << "a handler without an argument";

  receiver->GetNode().SetActive(false);
  Messages::Send(kBridgeObject, "OnCallWhenApplicationFront", "hidden");
  Frame::Run(0);
  EXPECT_EQ(receiver->got.size(), 2u) << "only an active object is found";
}

}  // namespace
}  // namespace engine
