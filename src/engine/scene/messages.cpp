/*
 * Carries named text messages from any thread to components on the scene's nodes. Send puts them
 * in a locked queue, and a system in the frame's input phase takes the whole queue and delivers it
 * in order. A message without a matching object or handler is logged and dropped, not kept for
 * later.
 */
#include "engine/scene/messages.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct Message {
  std::string object;
  std::string handler;
  std::string argument;
};

struct Queue {
  std::mutex mutex;
  std::vector<Message> messages;
};

Queue& TheQueue() {
  static Queue* queue = new Queue;  // Other threads may still send while the program ends.
  return *queue;
}

void DeliverOne(const Message& message) {
  Ref<Node> node = Scenes::Find(message.object);
  if (!node) {
    LogWarning("message '{}' for '{}': no active object of that name", message.handler, message.object);
    return;
  }
  // References are gathered before any handler runs, because a handler may add or destroy
  // components and upset a walk by index.
  std::vector<Ref<Component>> receivers;
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    Component& component = node->ComponentAt(i);
    if (dynamic_cast<MessageReceiver*>(&component)) receivers.emplace_back(&component);
  }
  bool handled = false;
  for (const Ref<Component>& ref : receivers) {
    Component* component = ref.Get();
    auto* receiver = dynamic_cast<MessageReceiver*>(component);
    if (!receiver || component->IsDestroying()) continue;
    // Each receiver gets a fresh set, so the same message can run one handler on each of them.
    MessageHandlers handlers(message.handler, message.argument);
    try {
      receiver->BindMessages(handlers);
    } catch (const std::exception& failure) {
      LogException("message '{}' for '{}' failed: {}", message.handler, message.object, failure.what());
    }
    // A handler that threw still counts as handled, as the flag is set before the call.
    handled = handled || handlers.Handled();
  }
  if (!handled) LogWarning("message '{}' for '{}': no handler of that name", message.handler, message.object);
}

// Installed at start-up, so that messages sent from any thread before the first frame still arrive.
[[maybe_unused]] const bool kDelivering = (Frame::AddSystem(Frame::Phase::Input, {}, Messages::Deliver), true);

}  // namespace

void Messages::Send(std::string object_name, std::string handler, std::string argument) {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.messages.push_back({std::move(object_name), std::move(handler), std::move(argument)});
}

void Messages::Deliver() {
  std::vector<Message> messages;
  {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    // Swapping keeps the lock short and leaves it free while handlers run. A handler may therefore
    // call Send, and its message lands in the next batch.
    messages.swap(queue.messages);
  }
  for (const Message& message : messages) DeliverOne(message);
}

size_t Messages::Pending() {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  return queue.messages.size();
}

}  // namespace engine
