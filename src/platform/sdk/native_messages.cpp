/*
 * Carries a native message to the SDKManager component: Send queues it for the main thread, and
 * Deliver finds the bridge object and calls the named handler.
 */
#include "platform/sdk/native_messages.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/threading/main_loop.h"
#include "platform/sdk/sdk_manager.h"

namespace SDK {

void NativeMessages::Send(std::string handler, std::string argument) {
  // The lambda owns both strings, because it may run after Send has returned.
  Game::MainLoop::DispatchMainQueue(
      [handler = std::move(handler), argument = std::move(argument)] { Deliver(handler, argument); });
}

bool NativeMessages::Deliver(std::string_view handler, const std::string& argument) {
  // Looked up anew for each message, so no pointer to the bridge outlives a scene change.
  engine::Ref<engine::Node> node = engine::Scenes::Find(SDKManager::kObjectName);
  SDKManager* bridge = node ? node->GetComponent<SDKManager>().Get() : nullptr;
  if (!bridge) {
    engine::LogWarning("native message '{}' found no object named {}", handler, SDKManager::kObjectName);
    return false;
  }
  if (!bridge->HandleMessage(handler, argument)) {
    engine::LogError("native message '{}' names no handler of {}", handler, bridge->ClassName());
    return false;
  }
  return true;
}

}  // namespace SDK
