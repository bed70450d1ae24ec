#pragma once

#include <any>
#include <map>

#include "common/events/keyed/event_data.h"
#include "engine/core/event.h"

namespace Game {

/// A bus of multicast handlers keyed by integers. A key, once registered, stays present even when its last handler
/// is removed; dispatching a key without handlers does nothing. Main thread only.
class IntKeyedBus {
 public:
  using EventHandler = engine::Event<const IEventData&>;

  /// Appends the handler to those of the key.
  template <typename T>
  void RegistEvent(int key, T* target, void (T::*method)(const IEventData&)) {
    _eventHandlers[key].Add(target, method);
  }
  /// Removes the last equal handler of the key, when the key is present.
  template <typename T>
  void RemoveEvent(int key, T* target, void (T::*method)(const IEventData&)) {
    if (auto found = _eventHandlers.find(key); found != _eventHandlers.end()) found->second.Remove(target, method);
  }
  void DispatchEvent(int key, const IEventData& data) const {
    if (auto found = _eventHandlers.find(key); found != _eventHandlers.end()) found->second.Raise(data);
  }
  /// Wraps the value in a `TEventData`.
  void DispatchEvent_Auto(int key, std::any data) const { DispatchEvent(key, TEventData(std::move(data))); }
  /// Leaves the key present with no handler.
  void RemoveAllEvent(int key) {
    if (auto found = _eventHandlers.find(key); found != _eventHandlers.end()) found->second.Clear();
  }

  bool HasKey(int key) const { return _eventHandlers.contains(key); }
  bool HasHandlers(int key) const {
    auto found = _eventHandlers.find(key);
    return found != _eventHandlers.end() && found->second.HasHandlers();
  }

 private:
  std::map<int, EventHandler> _eventHandlers;
};

}  // namespace Game
