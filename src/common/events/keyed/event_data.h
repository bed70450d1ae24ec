#pragma once

#include <any>
#include <optional>

namespace Game {

/// What the integer-keyed buses carry.
class IEventData {
 public:
  virtual ~IEventData() = default;
};

/// The one kind of event data: any single value.
class TEventData final : public IEventData {
 public:
  TEventData() = default;
  explicit TEventData(std::any data) : Data(std::move(data)) {}
  std::any Data;
};

/// The value that event data carries, as `T`; none when it carries something else or is no `TEventData`.
template <typename T>
std::optional<T> Translate(const IEventData& data) {
  const auto* typed = dynamic_cast<const TEventData*>(&data);
  if (!typed) return std::nullopt;
  if (const T* value = std::any_cast<T>(&typed->Data)) return *value;
  return std::nullopt;
}

}  // namespace Game
