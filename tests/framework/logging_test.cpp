/*
 * Checks the path of a log line from the call that writes it to the caches and reports made from
 * it. The first tests filter lines by level and record them in a numbered cache. The later ones
 * split error texts into name, reason and stack, group them by stack and send each group through a
 * replaceable reporter. Much of this state is static, so the tests set it, drain it or put it
 * back, and the order of those calls matters.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/logging/debuger.h"
#include "framework/logging/exception_hunter.h"
#include "framework/logging/my_debug.h"
#include "framework/slots.h"

namespace Game {
namespace {

// Collects the lines logged while run executes. The listener writes to a local vector, so it must
// be removed before returning. The vector has no lock, so run should log from the calling thread
// only.
std::vector<engine::LogLine> Written(const std::function<void()>& run) {
  std::vector<engine::LogLine> lines;
  const int id = engine::log::AddThreadedListener([&](const engine::LogLine& line) { lines.push_back(line); });
  run();
  engine::log::RemoveListener(id);
  return lines;
}

TEST(Debuger, FiltersByLevel) {
  struct Case {
    Debuger::DebugLevel level;
    size_t lines;
  };
  // The level is a threshold: lines below it are dropped, so three calls leave 3, 2, 1 and then 0
  // lines.
  for (const Case c : {Case{Debuger::DebugLevel::LOG, 3}, Case{Debuger::DebugLevel::WARNING, 2},
                       Case{Debuger::DebugLevel::ERROR, 1}, Case{Debuger::DebugLevel::MAX, 0}}) {
    Debuger::debugLevel = c.level;
    const auto lines = Written([] {
      Debuger::Log("info");
      Debuger::LogWarning(2.5f);
      Debuger::LogError(true);
    });
    EXPECT_EQ(lines.size(), c.lines) << static_cast<int>(c.level);
    if (c.lines == 3) {
      EXPECT_EQ(lines[0].text, "info");
      EXPECT_EQ(lines[0].type, engine::LogType::Log);
      EXPECT_EQ(lines[1].text, "2.5");
      EXPECT_EQ(lines[1].type, engine::LogType::Warning);
      EXPECT_EQ(lines[2].text, "True");
      EXPECT_EQ(lines[2].type, engine::LogType::Error);
    }
  }
  // The loop ends at MAX, which drops everything. The level has to go back to LOG or the stamped
  // line below would not be written.
  Debuger::debugLevel = Debuger::DebugLevel::LOG;
  Debuger::EnableDebugTime = true;
  const auto stamped = Written([] { Debuger::Log("x"); });
  ASSERT_EQ(stamped.size(), 1u);
  // "  yyyy-MM-dd HH:mm:ss:fff  x"
  EXPECT_EQ(stamped[0].text.size(), 2 + 23 + 2 + 1u);
  EXPECT_EQ(stamped[0].text.substr(0, 2), "  ");
  EXPECT_TRUE(stamped[0].text.ends_with("  x"));
}

TEST(MyDebug, RecordsNothingUntilStartedThenEveryLine) {
  // Relies on Init not having run yet in this process, because the recorder's state is static.
  MyDebug::Log("before");
  EXPECT_EQ(MyDebug::LogCacheCount(), 0);
  EXPECT_EQ(MyDebug::LastLogText(), "");
  EXPECT_EQ(MyDebug::LogList(), nullptr);
  EXPECT_FALSE(MyDebug::GetLogText(0));

  MyDebug::Init();
  // A repeated Init must not listen twice; otherwise the engine's line would be recorded twice and
  // the count of 3 below would fail.
  MyDebug::Init();
  EXPECT_EQ(MyDebug::MaxLogCacheCount(), 500);
  std::vector<int> heard;
  MyDebug::onLogTextChanged.Add(nullptr, [&](const LogData& line) { heard.push_back(line.id); });
  // An empty line is not recorded and uses up no id, so the next line still gets 0.
  MyDebug::Log("");
  EXPECT_EQ(MyDebug::LogTotalCount(), 0);
  MyDebug::Log("one");
  MyDebug::LogWarning("two");
  engine::LogError("from the engine");
  // The engine's line reaches the recorder only when queued lines are delivered, so this must come
  // before the count is checked.
  engine::log::DeliverToMainThread();
  ASSERT_EQ(MyDebug::LogCacheCount(), 3);
  EXPECT_EQ(MyDebug::GetLogText(0)->type, LogDataType::Log);
  // Lines logged through MyDebug carry this fixed note in place of a stack.
  EXPECT_EQ(MyDebug::GetLogText(0)->stackTrace, "自定义日志，无法查看堆栈信息");
  EXPECT_EQ(MyDebug::GetLogText(1)->type, LogDataType::Warning);
  EXPECT_EQ(MyDebug::GetLogText(2)->type, LogDataType::Error);
  EXPECT_EQ(MyDebug::LastLogText(), "from the engine");
  EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(MyDebug::GetLogText(-1));
  EXPECT_FALSE(MyDebug::GetLogText(3));

  MyDebug::ClearAllLog();
  MyDebug::LogError("after");
  EXPECT_EQ(MyDebug::LogCacheCount(), 1);
  // Clearing empties the cache but doesn't restart the numbering: ids 0 to 2 are used, so the next
  // line is 3.
  EXPECT_EQ(MyDebug::GetLogText(0)->id, 3);
  // The handler refers to a local vector, so it must be gone before the test returns.
  MyDebug::onLogTextChanged.Clear();
}

}  // namespace
}  // namespace Game

namespace GameException {
namespace {

// Passes one line through the handler and returns the single entry it makes. Entries left by
// earlier tests are drained first. If nothing was captured, the check fails and an empty entry is
// returned, which avoids reading past an empty batch.
ExceptionInfo Capture(engine::LogType type, std::string text, std::string stack = "engine stack") {
  ExceptionHunter::TakeBatch();
  ExceptionHunter::OnLogCallbackHandler({type, std::move(text), std::move(stack)});
  auto batch = ExceptionHunter::TakeBatch();
  EXPECT_EQ(batch.size(), 1u);
  return batch.empty() ? ExceptionInfo{} : batch[0];
}

TEST(ExceptionHunter, IgnoresWarningsInfoAndEmptyLines) {
  ExceptionHunter::OnLogCallbackHandler({engine::LogType::Warning, "careful", ""});
  ExceptionHunter::OnLogCallbackHandler({engine::LogType::Log, "hello", ""});
  ExceptionHunter::OnLogCallbackHandler({engine::LogType::Error, "", ""});
  EXPECT_TRUE(ExceptionHunter::TakeBatch().empty());
}

TEST(ExceptionHunter, ReadsNamesAndReasonsFromTheText) {
  auto typed = Capture(engine::LogType::Exception, "NullReferenceException: Object reference not set\nline two");
  EXPECT_EQ(typed.name, "NullReferenceException");
  EXPECT_EQ(typed.reason, "Object reference not set\nline two");
  EXPECT_EQ(typed.stack, "engine stack");

  // Three things are cut away: the \"Unhandled Exception:\" prefix, the namespace before the last
  // dot of the name, and the address and file after the frame. What follows \" at \" is no longer
  // part of the reason but is added to the stack on a new line.
  auto unhandled = Capture(engine::LogType::Error,
                           "Unhandled Exception: System.IO.IOException: Disk full at Foo.Bar () [0x00000] in "
                           "<filename unknown>:0 ");
  EXPECT_EQ(unhandled.name, "IOException");
  EXPECT_EQ(unhandled.reason, "Disk full");
  EXPECT_EQ(unhandled.stack, "engine stack\nFoo.Bar ()");

  // Each further \" at \" starts another frame. With no stack of its own, the line's result begins
  // with the line break that joins the frames.
  auto frames = Capture(engine::LogType::Error, "Unhandled Exception: Boom: bad at A.B () at C.D ()", "");
  EXPECT_EQ(frames.reason, "bad");
  EXPECT_EQ(frames.stack, "\nA.B ()\nC.D ()");

  // Script errors split at \"stack traceback:\" instead, and each bracketed frame goes on its own
  // line. The space before the marker stays in the reason.
  auto script = Capture(engine::LogType::Error,
                        "Unhandled Exception: LuaScriptException: main.lua:3: oops stack traceback: [C]: in ? [x]: y");
  EXPECT_EQ(script.name, "LuaScriptException");
  EXPECT_EQ(script.reason, "main.lua:3: oops ");
  EXPECT_EQ(script.stack, "engine stack\n[C]: in ? \n[x]: y");

  // Nothing is left after the last dot, so the name falls back to one chosen by the kind of line,
  // here EngineError. The reason is still split off.
  auto dotted = Capture(engine::LogType::Error, "Unhandled Exception: Name.: detail");
  EXPECT_EQ(dotted.name, "EngineError");
  EXPECT_EQ(dotted.reason, "detail");

  auto assert_line = Capture(engine::LogType::Assert, "Assertion: x > 0");
  EXPECT_EQ(assert_line.name, "EngineAssert");
  EXPECT_EQ(assert_line.reason, "Assertion: x > 0");
  // The word before the colon doesn't name an exception, so the text isn't split: it stays whole
  // as the reason and the name comes from the kind.
  auto plain = Capture(engine::LogType::Exception, "something broke: badly");
  EXPECT_EQ(plain.name, "EngineException");
  EXPECT_EQ(plain.reason, "something broke: badly");
  auto unmatched = Capture(engine::LogType::Exception, " Exception without a colon");
  EXPECT_EQ(unmatched.name, "EngineException");
  EXPECT_EQ(unmatched.reason, " Exception without a colon");
}

TEST(ExceptionAgent, VersionsAndEventParameters) {
  // The first three parts are set side by side: 1, 10 and 3 give 1103. An empty middle part counts
  // as 0, a fourth is ignored, fewer than three give -1, and a part that is no number gives 0.
  const std::pair<const char*, int> versions[] = {{"1.2.3", 123}, {"1.10.3", 1103}, {"1..3", 103},   {"1.2", -1},
                                                  {"", -1},       {"1.2.3b", 0},    {"1.2.3.4", 123}};
  for (const auto& [text, number] : versions) EXPECT_EQ(ExceptionAgent::TransVersionToInt(text), number) << text;
  const ExceptionAgent agent("7.5.1", false);
  const auto parameters = agent.GetSendDict("abc", {{"Name", "why", "stack"}, 5});
  EXPECT_EQ(parameters.Dump(), R"({"e_object":"abc","e_action":"Name","e_source":"why","e_scenes":"stack",)"
                               R"("e_type":"Ios","e_status":"7.5.1","e_number":751,"e_count":5})");
  EXPECT_EQ(ExceptionAgent("7.5.1", true).mBaseInfo().platform, "Android");

  // By default the facts are the engine's.
  engine::Device::SetAppVersion("1.10.3");
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  // The facts are stored in a BaseInfo for each platform before the platform changes, so the
  // checks can run after the device has been reset.
  const BaseInfo ios = ExceptionAgent().mBaseInfo();
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  const BaseInfo android = ExceptionAgent().mBaseInfo();
  engine::Device::Reset();
  EXPECT_EQ(ios.appVersionStr, "1.10.3");
  EXPECT_EQ(ios.appVersion, 1103);
  EXPECT_EQ(ios.platform, "Ios");
  EXPECT_EQ(android.platform, "Android");
}

TEST(ExceptionHunter, GroupsByStackDigestInTheOrderFirstSeen) {
  ExceptionHunter::Groups groups;
  // The reasons differ but the stack is the same, so all five fall into one group, which keeps the
  // first reason and counts the rest.
  for (int i = 0; i < 5; ++i) groups.Add({"First", "reason " + std::to_string(i), "same stack"});
  groups.Add({"Other", "no stack", ""});
  // Without a stack the reason takes its place, so two entries with different names but the same
  // reason share a group.
  groups.Add({"Again", "no stack", ""});
  ASSERT_EQ(groups.list().size(), 2u);
  EXPECT_EQ(groups.list()[0].first, "c2ed0426cabd8b8925569f52194ff420");
  EXPECT_EQ(groups.list()[0].second.exceptionCount, 5);
  EXPECT_EQ(groups.list()[0].second.exceptionInfo.reason, "reason 0");
  EXPECT_EQ(groups.list()[1].second.exceptionInfo.stack, "abstract stack: no stack");
  EXPECT_EQ(groups.list()[1].second.exceptionCount, 2);
}

TEST(ExceptionHunter, CapturesFromAnyThreadAndReportsEachBatch) {
  std::vector<engine::LogLine> sent;
  Game::FrameworkSlots::exceptionReporter = [&](std::string_view event, const Game::JsonValue& parameters) {
    EXPECT_EQ(event, "act_error");
    sent.push_back({engine::LogType::Error, parameters.Dump(), ""});
  };
  engine::Time::Reset();
  // A fixed step of 0.25 s makes the waiting time countable in frames. It is set before the hunter
  // is first used, so its wait runs on this clock.
  engine::Time::SetFixedStep(0.25);
  ASSERT_TRUE(ExceptionHunter::Instance()) << "made and started on first use";
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      // Four threads write 25 lines each with two different texts, which shows that grouping
      // doesn't depend on the text.
      for (int i = 0; i < 25; ++i) engine::LogError("failure {}", i % 2);
    });
  }
  // Waiting for the threads before the first frame puts all 100 lines into the same batch.
  for (auto& thread : threads) thread.join();
  auto frame = [] {
    // The clock moves before the routines run, so a waiting routine sees the new time within the
    // same frame.
    engine::Time::Advance(0);
    engine::Routines::Step();
    engine::Routines::Step(true);
  };
  for (int i = 0; i < 21; ++i) frame();  // 5.25 s: not yet
  EXPECT_TRUE(sent.empty());
  // The limit of 200 frames makes a missing report fail the check below instead of looping
  // forever.
  for (int i = 0; i < 200 && sent.size() < 1; ++i) frame();
  // All lines share the stack of the one logging call, so they form one group of 100.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].text.find("\"e_count\":100"), std::string::npos) << sent[0].text;
  EXPECT_NE(sent[0].text.find("\"e_action\":\"EngineError\""), std::string::npos);
  // Ten more seconds pass without new errors, and an empty batch must not send anything.
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_EQ(sent.size(), 1u);
  engine::Scenes::Clear();
  engine::Frame::Clear();
  engine::Routines::Clear();
  engine::DestroyAllKept();
  // The reporter refers to the local list, so it is taken out before that list goes away.
  Game::FrameworkSlots::exceptionReporter = nullptr;
}

}  // namespace
}  // namespace GameException
