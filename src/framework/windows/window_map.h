#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Game::UI {

class BaseWindow;

/// Windows by id, walked in the order the app has always walked them: insertion order, except that a new id takes
/// the slot of the id removed last. The top window's tie-break depends on that order.
class WindowMap {
 public:
  using Entry = std::pair<int, engine::Ref<BaseWindow>>;

  bool Contains(int id) const { return Slot(id) != nullptr; }
  /// The window under the id, which may be gone; empty when the id is not here.
  engine::Ref<BaseWindow> Find(int id) const {
    const Entry* entry = Slot(id);
    return entry ? entry->second : engine::Ref<BaseWindow>();
  }
  void Set(int id, engine::Ref<BaseWindow> window) {
    if (Entry* entry = Slot(id)) {
      entry->second = window;
      return;
    }
    if (free_.empty()) {
      slots_.emplace_back(Entry{id, window});
    } else {
      slots_[free_.back()] = Entry{id, window};
      free_.pop_back();
    }
    ++count_;
  }
  bool Remove(int id) {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i] && slots_[i]->first == id) {
        slots_[i].reset();
        free_.push_back(i);
        --count_;
        return true;
      }
    }
    return false;
  }
  void Clear() {
    slots_.clear();
    free_.clear();
    count_ = 0;
  }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// A copy of the entries in walking order, so that callers may change the map meanwhile.
  std::vector<Entry> Entries() const {
    std::vector<Entry> entries;
    entries.reserve(count_);
    for (const auto& slot : slots_) {
      if (slot) entries.push_back(*slot);
    }
    return entries;
  }

 private:
  Entry* Slot(int id) {
    for (auto& slot : slots_) {
      if (slot && slot->first == id) return &*slot;
    }
    return nullptr;
  }
  const Entry* Slot(int id) const { return const_cast<WindowMap*>(this)->Slot(id); }

  std::vector<std::optional<Entry>> slots_;
  std::vector<size_t> free_;  // Most recently freed last.
  size_t count_ = 0;
};

}  // namespace Game::UI
