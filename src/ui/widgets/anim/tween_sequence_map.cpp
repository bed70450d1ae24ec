/*
 * Holds tween sequences by their id, so that one can be killed alone or all of them together.
 */
#include "ui/widgets/anim/tween_sequence_map.h"

#include "engine/core/log.h"

namespace Tessary::UI {

TweenSequenceMap TweenSequenceMap::CreateSequenceMap(int capacity) {
  TweenSequenceMap map;
  map.Init(capacity);
  return map;
}

engine::Sequence TweenSequenceMap::AddSequence(engine::Sequence seq) {
  if (seq.Id() == 0) seq = engine::Sequence::Create();
  // For a duplicate id, emplace leaves the held entry alone; the error is logged and the caller
  // still gets its sequence back.
  if (!_sequenceMap.emplace(seq.Id(), seq).second) {
    engine::LogError("AddSequence Error: {} has already existed", seq.Id());
  }
  return seq;
}

void TweenSequenceMap::RemoveSequence(const engine::Sequence& seq) {
  if (seq.Id() == 0) return;
  _sequenceMap.erase(seq.Id());
  seq.Kill();
}

void TweenSequenceMap::Clear() {
  for (auto& [id, seq] : _sequenceMap) seq.Kill();
  _sequenceMap.clear();
}

}  // namespace Tessary::UI
