#include "engine/render/frame_digest.h"

#include <cstring>

#include "engine/render/texture.h"

namespace engine::detail {
namespace {

struct DigestState {
  bool active = false;
  bool rehearsing = false;
  uint64_t hash = 0;
};

DigestState& State() {
  static DigestState state;
  return state;
}

constexpr uint64_t kSeed = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kMultiplier = 0xBF58476D1CE4E5B9ull;

uint64_t Mix(uint64_t hash, uint64_t word) {
  hash ^= word + kSeed + (hash << 6) + (hash >> 2);
  return hash * kMultiplier;
}

}  // namespace

void FrameDigest::Begin(bool rehearse) {
  DigestState& state = State();
  state.active = true;
  state.rehearsing = rehearse;
  state.hash = kSeed;
}

uint64_t FrameDigest::End() {
  DigestState& state = State();
  state.active = false;
  state.rehearsing = false;
  return state.hash;
}

bool FrameDigest::Active() { return State().active; }

bool FrameDigest::Rehearsing() { return State().rehearsing; }

void FrameDigest::AddBytes(std::span<const std::byte> bytes) {
  DigestState& state = State();
  if (!state.active) return;
  uint64_t hash = Mix(state.hash, bytes.size());
  size_t at = 0;
  for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = Mix(hash, word);
  }
  if (at < bytes.size()) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, bytes.size() - at);
    hash = Mix(hash, word);
  }
  state.hash = hash;
}

void FrameDigest::AddTexture(const Texture* texture) {
  if (!State().active) return;
  if (!texture) {
    Add(uint64_t{0});
    return;
  }
  Add(texture->InstanceId());
  Add(texture->ContentVersion());
  Add(texture->Width());
  Add(texture->Height());
}

FrameDigest::Suspend::Suspend() : active_(State().active), rehearsing_(State().rehearsing) {
  State().active = State().rehearsing = false;
}

FrameDigest::Suspend::~Suspend() {
  State().active = active_;
  State().rehearsing = rehearsing_;
}

}  // namespace engine::detail
