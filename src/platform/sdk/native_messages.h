#pragma once

#include <string>
#include <string_view>

namespace SDK {

/// The native SDK's answers to the game: a handler of the bridge object "(singleton)SDKManager" by its name, with
/// one text. `Send` is safe from any thread; each message reaches the bridge on the main thread, one at a time and in
/// the order sent, when the main-thread queue next drains.
// TODO: engine::Messages::Send — the engine's named-message channel takes this over once it is in the tree.
class NativeMessages {
 public:
  static void Send(std::string handler, std::string argument = {});
  /// Hands one message to the bridge object now, on the main thread. False, after a log line, when there is no
  /// bridge object or it has no handler of that name; the message then changes nothing.
  static bool Deliver(std::string_view handler, const std::string& argument);
};

}  // namespace SDK
