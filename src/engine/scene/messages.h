#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The handlers that a `MessageReceiver` lists, by name:
///
///   void BindMessages(engine::MessageHandlers& handlers) override {
///     handlers("OnInitSDKResult", this, &SDKManager::OnInitSDKResult)("onVideoComplete", this, &SDKManager::Done);
///   }
///
/// A handler takes the message's text, or nothing.
class MessageHandlers {
 public:
  MessageHandlers(std::string_view name, const std::string& argument) : name_(name), argument_(argument) {}

  template <typename C>
  MessageHandlers& operator()(std::string_view name, C* target, void (C::*method)(const std::string&)) {
    if (!handled_ && name == name_) {
      handled_ = true;
      (target->*method)(argument_);
    }
    return *this;
  }
  template <typename C>
  MessageHandlers& operator()(std::string_view name, C* target, void (C::*method)()) {
    if (!handled_ && name == name_) {
      handled_ = true;
      (target->*method)();
    }
    return *this;
  }
  bool Handled() const { return handled_; }

 private:
  std::string_view name_;
  const std::string& argument_;
  bool handled_ = false;
};

/// A component that takes named messages from outside the game, as the native side's callbacks arrive.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual void BindMessages(MessageHandlers& handlers) = 0;
};

/// Named messages with one text argument for a scene object found by its name. `Send` is safe from any thread; the
/// messages reach every `MessageReceiver` on the active object of that name on the main thread, one at a time, in
/// the order they were sent, at the start of the next frame.
class Messages {
 public:
  static void Send(std::string object_name, std::string handler, std::string argument);
  /// Delivers the messages sent before the call; later ones wait for the next frame. A frame system runs it.
  static void Deliver();
  static size_t Pending();
};

}  // namespace engine
