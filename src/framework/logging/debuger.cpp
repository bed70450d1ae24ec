#include "framework/logging/debuger.h"

#include "engine/core/log.h"
#include "framework/time/date_time.h"

namespace Game {

void Debuger::Write(DebugLevel level, std::string text) {
  if (debugLevel.load() > level) return;
  if (EnableDebugTime.load()) text = "  " + YTime::DateTime::Now().Format("yyyy-MM-dd HH:mm:ss:fff") + "  " + text;
  const engine::LogType type = level == DebugLevel::LOG       ? engine::LogType::Log
                               : level == DebugLevel::WARNING ? engine::LogType::Warning
                                                              : engine::LogType::Error;
  engine::log::Write(type, std::move(text));
}

}  // namespace Game
