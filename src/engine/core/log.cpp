/*
 * Passes each line that gets through the filter to standard error, unless quiet, and to two kinds
 * of listener: threaded ones run inside `Write`, main-thread ones get it when
 * `DeliverToMainThread` empties the queue. One mutex guards the shared state, but it is never held
 * while a listener runs, so a listener can itself write lines or change the listeners.
 */
#include "engine/core/log.h"
#include "engine/core/terminate_report.h"
#include "engine/text/utf8.h"

#include <execinfo.h>

#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::log {
namespace {

struct Entry {
  int id;
  Listener listener;
};

struct State {
  std::mutex mutex;
  LogType filter = LogType::Log;
  bool quiet = false;
  int next_id = 1;
  // Shared so that a listener can add or remove listeners while it is being called.
  std::shared_ptr<const std::vector<Entry>> threaded = std::make_shared<std::vector<Entry>>();
  std::shared_ptr<const std::vector<Entry>> main_thread = std::make_shared<std::vector<Entry>>();
  std::deque<LogLine> pending;
};

State& TheState() {
  static State state;
  return state;
}

// In the order of `LogType`, whose value is the index.
constexpr const char* kTypeNames[] = {"exception", "error", "assert", "warning", "info"};
constexpr int kMostFrames = 24;
constexpr int kFramesOfTheLogItself = 3;

std::string CurrentStack() {
  void* frames[kMostFrames];
  const int count = backtrace(frames, kMostFrames);
  std::string stack;
  char** names = backtrace_symbols(frames, count);
  if (!names) return stack;
  for (int i = kFramesOfTheLogItself; i < count; ++i) {
    stack += names[i];
    stack += '\n';
  }
  // One block holds the array and its strings, so one free is enough.
  std::free(names);
  return stack;
}

// Replaces the list by an edited copy and leaves the old one intact for calls still going through
// it, so a listener just removed may still get a line. The caller must hold the mutex.
void Change(std::shared_ptr<const std::vector<Entry>>& list, auto&& edit) {
  auto copy = std::make_shared<std::vector<Entry>>(*list);
  edit(*copy);
  list = std::move(copy);
}

}  // namespace

void Write(LogType type, std::string text) {
  // Lines often quote what came from outside (file names, server answers, damaged records): only valid text goes
  // on, so that no reader of the log meets broken bytes or terminal controls.
  text = ToPrintableUtf8(text);
  State& state = TheState();
  std::shared_ptr<const std::vector<Entry>> threaded;
  {
    std::lock_guard lock(state.mutex);
    // A higher value is less severe: a filter of `Warning` (3) drops `Log` (4) and lets 0 to 3
    // through.
    if (type > state.filter) return;
    if (!state.quiet) std::fprintf(stderr, "[%s] %s\n", kTypeNames[static_cast<int>(type)], text.c_str());
    threaded = state.threaded;
  }
  LogLine line{type, std::move(text), type <= LogType::Assert ? CurrentStack() : std::string()};
  for (const Entry& entry : *threaded) entry.listener(line);
  std::lock_guard lock(state.mutex);
  // Without a main-thread listener nothing is queued, so one added later does not get earlier
  // lines.
  if (!state.main_thread->empty()) state.pending.push_back(std::move(line));
}

void SetFilter(LogType most_verbose) {
  std::lock_guard lock(TheState().mutex);
  TheState().filter = most_verbose;
}

void SetQuiet(bool quiet) {
  std::lock_guard lock(TheState().mutex);
  TheState().quiet = quiet;
}

int AddThreadedListener(Listener listener) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // Both kinds share the counter, so an id names one listener and `RemoveListener` can search both
  // lists.
  const int id = state.next_id++;
  Change(state.threaded, [&](auto& list) { list.push_back({id, std::move(listener)}); });
  return id;
}

int AddMainThreadListener(Listener listener) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  const int id = state.next_id++;
  Change(state.main_thread, [&](auto& list) { list.push_back({id, std::move(listener)}); });
  return id;
}

void RemoveListener(int id) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  auto drop = [id](auto& list) { std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }); };
  Change(state.threaded, drop);
  Change(state.main_thread, drop);
}

void DeliverToMainThread() {
  State& state = TheState();
  std::deque<LogLine> lines;
  std::shared_ptr<const std::vector<Entry>> listeners;
  {
    std::lock_guard lock(state.mutex);
    // Lines that listeners write during the delivery go to the emptied queue and wait for the next
    // call, so a listener that logs cannot keep this loop going.
    lines.swap(state.pending);
    listeners = state.main_thread;
  }
  for (const LogLine& line : lines) {
    for (const Entry& entry : *listeners) entry.listener(line);
  }
}

void ReportTerminate() {
  std::set_terminate([] {
    std::string what = "no exception";
    if (const std::exception_ptr current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& error) {
        what = error.what();
      } catch (...) {
        what = "an exception of an unknown type";
      }
    }
    // Written directly, past the filter, the quiet flag and the mutex, so it cannot block on a log
    // lock held at that moment.
    std::fprintf(stderr, "[exception] terminated by %s\n%s", what.c_str(), CurrentStack().c_str());
    std::abort();
  });
}

}  // namespace engine::log
