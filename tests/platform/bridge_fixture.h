#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/threading/main_loop.h"
#include "platform/android/java_side.h"
#include "platform/android/sdk_android.h"
#include "platform/sdk/native_messages.h"
#include "platform/sdk/sdk_manager.h"

namespace SDK {

/// A Java side for the binding's tests: it writes down every call as "Method(arg, arg)" and answers from a table by
/// method name, or with the default of the asked kind.
class ScriptedJava final : public JavaSide {
 public:
  std::vector<std::string> calls;
  std::map<std::string, JavaValue> answers;

  bool HasClass(std::string_view name) const override { return name == SDK_Android::kJavaClassName; }

  engine::Result<JavaValue> Invoke(std::string_view, bool is_static, std::string_view method,
                                   std::span<const JavaValue> args, std::string_view kind) override {
    if (is_static) return JavaValue(JavaObject{std::string(SDK_Android::kJavaClassName), 1});
    std::string call = std::string(method) + "(";
    for (size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + Text(args[i]);
    calls.push_back(call + ")");
    if (auto found = answers.find(std::string(method)); found != answers.end()) return found->second;
    if (kind == "string") return JavaValue(std::string());
    if (kind == "boolean") return JavaValue(false);
    if (kind == "int") return JavaValue(int32_t{0});
    if (kind == "long") return JavaValue(int64_t{0});
    return JavaValue{};
  }

 private:
  static std::string Text(const JavaValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    if (auto* number = std::get_if<float>(&value)) return fmt::format("{}", *number);
    if (auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value)) return fmt::format("bytes[{}]", bytes->size());
    return "?";
  }
};

/// The game's frame, the settings and a log that a test can read, for every bridge test.
class BridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Settings::Declare(engine::Resources::Root() / "settings.json"));
    engine::Time::SetFixedStep(1.0 / 60);
    Game::MainLoop::Init();
    listener_ = engine::log::AddThreadedListener([this](const engine::LogLine& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line.text);
    });
  }
  void TearDown() override {
    engine::log::RemoveListener(listener_);
    JavaSide::Install(nullptr);
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
    engine::Device::Reset();
  }

  /// The Android bridge over a scripted Java side; started unless told otherwise.
  engine::Ref<SDK_Android> Android(bool started = true) {
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    JavaSide::Install(java);
    engine::Ref<SDK_Android> sdk = engine::Cast<SDK_Android>(SDKManager::Instance());
    if (started) sdk->InitSDKManager();
    java->calls.clear();
    return sdk;
  }

  static void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(0);
  }
  /// Delivers a native message the way the native side does, and lets it arrive.
  static void Native(std::string handler, std::string text = {}) {
    NativeMessages::Send(std::move(handler), std::move(text));
    Frames(1);
  }

  bool Logged(std::string_view part) {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<ScriptedJava> java = std::make_shared<ScriptedJava>();

 private:
  int listener_ = 0;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace SDK
