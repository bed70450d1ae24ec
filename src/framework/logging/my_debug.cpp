#include "framework/logging/my_debug.h"

#include "engine/core/log.h"

namespace Game {
namespace {

constexpr std::string_view kOwnLineStack = "自定义日志，无法查看堆栈信息";

struct Store {
  int m_count = 0;
  int m_maxCacheCount = 0;
  std::optional<std::vector<LogData>> m_logList;
  bool m_isInit = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

LogDataType TypeOf(engine::LogType type) {
  switch (type) {
    case engine::LogType::Exception:
      return LogDataType::Exception;
    case engine::LogType::Error:
      return LogDataType::Error;
    case engine::LogType::Assert:
      return LogDataType::Assert;
    case engine::LogType::Warning:
      return LogDataType::Warning;
    case engine::LogType::Log:
      return LogDataType::Log;
  }
  return LogDataType::Log;
}

void Append(LogDataType type, std::string text, std::string stack) {
  Store& store = TheStore();
  if (!store.m_logList) return;
  LogData line{store.m_count++, type, std::move(text), std::move(stack), YTime::DateTime::Now()};
  store.m_logList->push_back(line);
  MyDebug::onLogTextChanged.Raise(line);
}

void AppendOwn(LogDataType type, std::string_view text) {
  if (text.empty()) return;
  Append(type, std::string(text), std::string(kOwnLineStack));
}

}  // namespace

void MyDebug::Init() {
  Store& store = TheStore();
  if (store.m_isInit) return;
  store.m_isInit = true;
  store.m_logList.emplace();
  store.m_count = 0;
  store.m_maxCacheCount = kViewLineLimit;
  // The store lasts as long as the process, so its listener is never removed.
  engine::log::AddMainThreadListener(
      [](const engine::LogLine& line) { Append(TypeOf(line.type), line.text, line.stack); });
}

void MyDebug::Log(std::string_view text) { AppendOwn(LogDataType::Log, text); }
void MyDebug::LogWarning(std::string_view text) { AppendOwn(LogDataType::Warning, text); }
void MyDebug::LogError(std::string_view text) { AppendOwn(LogDataType::Error, text); }

void MyDebug::ClearAllLog() {
  if (TheStore().m_logList) TheStore().m_logList->clear();
}

std::optional<LogData> MyDebug::GetLogText(int index) {
  const auto& list = TheStore().m_logList;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return std::nullopt;
  return (*list)[static_cast<size_t>(index)];
}

std::string MyDebug::LastLogText() {
  const auto& list = TheStore().m_logList;
  return list && !list->empty() ? list->back().text : std::string();
}

const std::vector<LogData>* MyDebug::LogList() {
  const auto& list = TheStore().m_logList;
  return list ? &*list : nullptr;
}

int MyDebug::LogTotalCount() { return TheStore().m_count; }
int MyDebug::LogCacheCount() { return LogList() ? static_cast<int>(LogList()->size()) : 0; }
int MyDebug::MaxLogCacheCount() { return TheStore().m_maxCacheCount; }
void MyDebug::MaxLogCacheCount(int count) { TheStore().m_maxCacheCount = count; }

}  // namespace Game
