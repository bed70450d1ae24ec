#pragma once

#include "framework/singleton/singleton.h"

namespace Tessary {

/// Tells the player that the storage is full when a file write fails for that reason, at most once per cool-down,
/// which grows by a minute with every message.
class FileIOErrorListener final : public Game::Singleton<FileIOErrorListener> {
 public:
  static constexpr float kFirstCoolDownSeconds = 10;
  static constexpr float kCoolDownGrowthSeconds = 60;

  /// Subscribes to the file utilities' disk-full report; a second call does nothing.
  void Init();

  float LastTriggerTime() const { return m_LastTriggerDistFullTime; }
  float CoolDown() const { return m_CoolDown; }

 private:
  friend class Game::Singleton<FileIOErrorListener>;
  FileIOErrorListener() = default;

  void OnDiskFull();
  void HandleDiskFull();

  float m_LastTriggerDistFullTime = -1;
  float m_CoolDown = kFirstCoolDownSeconds;
  bool subscribed_ = false;
};

}  // namespace Tessary
