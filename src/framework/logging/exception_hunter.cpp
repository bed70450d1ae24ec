#include "framework/logging/exception_hunter.h"

#include "framework/extensions/y_tools.h"
#include "framework/slots.h"

namespace GameException {
namespace {

struct Shared {
  std::mutex mLock;
  std::vector<ExceptionInfo> mCurExceptionList;
};

Shared& TheShared() {
  static Shared shared;
  return shared;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// Matches "(\S+):\s*(.*)" at the start of `text`, the dot taking line breaks too: the name runs to the last colon
// of the first blank-free run.
std::optional<std::pair<std::string_view, std::string_view>> NameAndRest(std::string_view text) {
  size_t run = 0;
  while (run < text.size() && !IsBlank(text[run])) ++run;
  const size_t colon = text.substr(0, run).rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  return std::pair{text.substr(0, colon), SkipBlanks(text.substr(colon + 1))};
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string_view TypeName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
      return "Error";
    case engine::LogType::Assert:
      return "Assert";
    case engine::LogType::Exception:
      return "Exception";
    case engine::LogType::Warning:
      return "Warning";
    case engine::LogType::Log:
      return "Log";
  }
  return "Log";
}

void Report(const Game::JsonValue& parameters) {
  if (Game::FrameworkSlots::exceptionReporter)
    Game::FrameworkSlots::exceptionReporter(ExceptionHunter::kEventName, parameters);
}

}  // namespace

void ExceptionHunter::OnInit() {
  if (!mExceptionAgent) mExceptionAgent.emplace();
  if (listener_ == 0) {
    // Runs on the logging thread, so it touches only the locked list and never this component.
    listener_ = engine::log::AddThreadedListener(&ExceptionHunter::OnLogCallbackHandler);
  }
  StartRoutine(Send());
}

void ExceptionHunter::OnDestroy() {
  EngineSingleton::OnDestroy();
  if (listener_ != 0) engine::log::RemoveListener(listener_);
  listener_ = 0;
}

void ExceptionHunter::OnLogCallbackHandler(const engine::LogLine& line) {
  if (line.type == engine::LogType::Warning || line.type == engine::LogType::Log || line.text.empty()) return;
  std::string stack = line.stack;
  auto [name, reason] = HandleException(line.text, line.type, stack);
  if (reason.empty()) reason = line.text;
  if (name.empty()) name = "Engine" + std::string(TypeName(line.type));
  AddErrorInfo({std::move(name), std::move(reason), std::move(stack)});
}

void ExceptionHunter::AddErrorInfo(ExceptionInfo info) {
  std::lock_guard lock(TheShared().mLock);
  TheShared().mCurExceptionList.push_back(std::move(info));
}

void ExceptionHunter::SendInfoDirectly(const Game::JsonValue& parameters) { Report(parameters); }

std::pair<std::string, std::string> ExceptionHunter::HandleException(std::string_view text, engine::LogType type,
                                                                     std::string& stack) {
  if (type == engine::LogType::Exception && text.find("Exception") != std::string_view::npos) {
    if (auto match = NameAndRest(text)) return {std::string(Trim(match->first)), std::string(Trim(match->second))};
    return {};
  }
  constexpr std::string_view kUnhandled = "Unhandled Exception:";
  if (type != engine::LogType::Error || !text.starts_with(kUnhandled)) return {};
  // "Unhandled\s+Exception:\s*", then the name and the detail as above.
  std::string_view rest = text.substr(std::string_view("Unhandled").size());
  rest = SkipBlanks(rest).substr(std::string_view("Exception:").size());
  auto match = NameAndRest(SkipBlanks(rest));
  if (!match) return {};

  std::string name(Trim(match->first));
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name = name.substr(dot + 1);
  const std::string_view detail = Trim(match->second);
  std::string reason(detail);
  constexpr std::string_view kAt = " at ";
  if (const size_t at = detail.find(kAt); at != std::string_view::npos && at > 0) {
    reason = std::string(detail.substr(0, at));
    std::string frames(detail.substr(at + kAt.size() - 1));
    ReplaceAll(frames, kAt, "\n");
    ReplaceAll(frames, "in <filename unknown>:0", "");
    ReplaceAll(frames, "[0x00000]", "");
    stack = stack + "\n" + std::string(Trim(frames));
  }
  constexpr std::string_view kTraceback = "stack traceback:";
  if (name == "LuaScriptException" && detail.find(".lua") != std::string_view::npos) {
    if (const size_t at = detail.find(kTraceback); at != std::string_view::npos && at > 0) {
      reason = std::string(detail.substr(0, at));
      std::string trace(detail.substr(at + kTraceback.size()));
      ReplaceAll(trace, " [", " \n[");
      stack = stack + "\n" + std::string(Trim(trace));
    }
  }
  return {std::move(name), std::move(reason)};
}

std::vector<ExceptionInfo> ExceptionHunter::TakeBatch() {
  std::lock_guard lock(TheShared().mLock);
  return std::exchange(TheShared().mCurExceptionList, {});
}

void ExceptionHunter::Groups::Add(ExceptionInfo info) {
  if (info.stack.empty()) info.stack = "abstract stack: " + info.reason;
  std::string key =
      *Game::YTools::MD5Counter(std::span(reinterpret_cast<const uint8_t*>(info.stack.data()), info.stack.size()));
  const auto [at, added] = index_.try_emplace(key, list_.size());
  if (added) {
    list_.emplace_back(std::move(key), ExceptionSendInfo{std::move(info), 1});
  } else {
    ++list_[at->second].second.exceptionCount;
  }
}

void ExceptionHunter::Groups::Clear() {
  list_.clear();
  index_.clear();
}

engine::Routine ExceptionHunter::Send() {
  for (;;) {
    co_await engine::Seconds(kTickSeconds);
    std::vector<ExceptionInfo> batch = TakeBatch();
    if (batch.empty()) continue;
    mTempDict.Clear();
    // One entry a frame, so that a burst of failures does not stall a frame with hashing.
    for (ExceptionInfo& info : batch) {
      mTempDict.Add(std::move(info));
      co_await engine::EndOfFrame{};
    }
    for (const auto& [md5, group] : mTempDict.list()) {
      Report(mExceptionAgent->GetSendDict(md5, group));
      co_await engine::Seconds(kSendStepSeconds);
    }
  }
}

}  // namespace GameException
