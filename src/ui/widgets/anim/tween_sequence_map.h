#pragma once

#include <unordered_map>

#include "engine/anim/tween.h"

namespace Tessary::UI {

/// The tween sequences of a screen, killed together when it closes.
class TweenSequenceMap {
 public:
  static TweenSequenceMap CreateSequenceMap(int capacity);

  /// Adds the sequence (a new empty one for none) and answers it; a sequence already held is an error.
  engine::Sequence AddSequence(engine::Sequence seq);
  /// Takes the sequence out and kills it, whether it was held or not.
  void RemoveSequence(const engine::Sequence& seq);
  /// Kills every sequence held, without completing it, and forgets them.
  void Clear();
  size_t Count() const { return _sequenceMap.size(); }

 private:
  void Init(int capacity) { _sequenceMap.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0)); }

  std::unordered_map<uint64_t, engine::Sequence> _sequenceMap;
};

}  // namespace Tessary::UI
