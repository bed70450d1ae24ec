/*
 * Registers plain lambdas under a class name and method names, then calls them through BridgeClass
 * and BridgeObject as a caller across the bridge would. Arguments and answers are converted on the
 * way, and the handler is picked by name and argument list. Each failure comes back as a Result
 * with a message, not as an exception. The fixture registers the handlers before each test and
 * clears them afterwards; those with effects write into a shared list of strings that the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/call_bridge.h"

namespace engine {
namespace {

constexpr const char* kSdk = "seliqa.vx.sdk.SDKManager";

class CallBridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    // A static method that answers with an object of the same class; the tests get the instance
    // they call the other methods on from here.
    CallBridge::RegisterStatic(kSdk, "getInstance", [] { return CallBridge::NewObject(kSdk); });
    CallBridge::Register(kSdk, "IsTablet", [] { return true; });
    CallBridge::Register(kSdk, "GetPXByDP", [](int dp) { return dp * 3; });
    // 64 << 30 is 68719476736, too large for 32 bits, so an answer narrowed on the way would be
    // noticed.
    CallBridge::Register(kSdk, "GetDeviceTotalBytes", [] { return int64_t{64} << 30; });
    CallBridge::Register(kSdk, "GetOSVersion", [] { return std::string("14"); });
    // OpenPush is registered three times with different argument lists. Each handler writes its
    // argument count first, so the log shows which one was chosen.
    CallBridge::Register(kSdk, "OpenPush", [this](const std::string& title, const std::string& body, int hour) {
      calls.push_back("3:" + title + "/" + body + "/" + std::to_string(hour));
    });
    CallBridge::Register(kSdk, "OpenPush", [this](std::string title, std::string body, int hour, int type) {
      calls.push_back("4:" + title + "/" + body + "/" + std::to_string(hour) + "/" + std::to_string(type));
    });
    CallBridge::Register(kSdk, "OpenPush", [this](const std::string& config) { calls.push_back("1:" + config); });
    CallBridge::Register(kSdk, "SavePicture", [this](const std::vector<uint8_t>& bytes) {
      // Logs the size and the last byte, enough to notice a cut or shifted array. back() needs at
      // least one byte, so no test may pass an empty one.
      calls.push_back("bytes:" + std::to_string(bytes.size()) + ":" + std::to_string(bytes.back()));
    });
    CallBridge::Register(kSdk, "SendPurchaseEvent", [this](double price, std::string currency, std::string json) {
      calls.push_back(std::to_string(price) + " " + currency + " " + json);
    });
    CallBridge::Register(kSdk, "PurchaseProductWithIndentifier",
                         [](std::string, std::string, std::string, float a, float b) { return a + b > 0; });
    CallBridge::Register(kSdk, "SetInstallTime", [this](int64_t when) { calls.push_back(std::to_string(when)); });
    // Throws in place of answering; the bridge must turn the exception into an error that carries
    // its text.
    CallBridge::Register(kSdk, "getDeepLinkInfo", []() -> std::string { throw std::runtime_error("no activity"); });
    // The other way to fail: the handler returns an Error itself, and its text must reach the
    // caller too.
    CallBridge::Register(kSdk, "GetAdaptiveBannerHeight", []() -> Result<int> { return Error{"no banner"}; });
    CallBridge::Register(kSdk, "isLowDevice", [] {
      // A handler may call across the bridge itself.
      auto sdk = BridgeClass::Find(kSdk)->CallStatic<BridgeObject>("getInstance");
      // Calls back into the bridge while an outer call is still running, so the bridge must allow
      // nested calls.
      return !sdk->Call<bool>("IsTablet").value();
    });
  }
  // Several handlers capture this fixture, so they have to be gone before it is destroyed.
  void TearDown() override { CallBridge::Clear(); }

  // Fetches the instance anew for each test. On failure it records the failure and returns an
  // empty object, so callers can go on without dereferencing an error.
  BridgeObject Sdk() {
    auto sdk_class = BridgeClass::Find(kSdk);
    EXPECT_TRUE(sdk_class.ok());
    auto sdk = sdk_class->CallStatic<BridgeObject>("getInstance");
    EXPECT_TRUE(sdk.ok()) << sdk.message();
    return sdk.ok() ? *sdk : BridgeObject();
  }

  std::vector<std::string> calls;
};

TEST_F(CallBridgeTest, CallsReachTheirHandlerByNameWithEveryKindOfArgumentAndAnswer) {
  BridgeObject sdk = Sdk();
  ASSERT_TRUE(sdk);
  EXPECT_EQ(sdk.ClassName(), kSdk);
  EXPECT_EQ(sdk.Call<bool>("IsTablet").value(), true);
  EXPECT_EQ(sdk.Call<int>("GetPXByDP", 12).value(), 36);
  EXPECT_EQ(sdk.Call<int64_t>("GetDeviceTotalBytes").value(), int64_t{64} << 30);
  EXPECT_EQ(sdk.Call<std::string>("GetOSVersion").value(), "14");
  // String literals must match std::string parameters. The handler adds the two floats, 0.0 + 0.5
  // > 0, so the last argument has to arrive for the answer to be true.
  EXPECT_EQ(sdk.Call<bool>("PurchaseProductWithIndentifier", "{}", "", "", 0.0f, 0.5f).value(), true);
  EXPECT_EQ(sdk.Call<bool>("isLowDevice").value(), false);

  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 7};
  ASSERT_TRUE(sdk.Call("SavePicture", std::span<const uint8_t>(png)).ok());
  ASSERT_TRUE(sdk.Call("SendPurchaseEvent", 4.99, "USD", "{}").ok());
  ASSERT_TRUE(sdk.Call("SetInstallTime", int64_t{1700000000123}).ok());
  // std::to_string writes a double with six decimals, hence 4.990000. The five bytes end in 7,
  // hence bytes:5:7.
  EXPECT_EQ(calls, (std::vector<std::string>{"bytes:5:7", "4.990000 USD {}", "1700000000123"}));
}

TEST_F(CallBridgeTest, OneNameMayHaveSeveralArgumentLists) {
  BridgeObject sdk = Sdk();
  ASSERT_TRUE(sdk.Call("OpenPush", "Paint", "Come back", 20).ok());
  ASSERT_TRUE(sdk.Call("OpenPush", "Paint", "Come back", 9, 2).ok());
  ASSERT_TRUE(sdk.Call("OpenPush", std::string("{\"id\":1}")).ok());
  EXPECT_EQ(calls, (std::vector<std::string>{"3:Paint/Come back/20", "4:Paint/Come back/9/2", "1:{\"id\":1}"}));
  // No handler takes a string and an int alone. The message lists the types that were passed,
  // which tells the caller which overload is lacking.
  auto wrong = sdk.Call("OpenPush", "Paint", 20);
  ASSERT_FALSE(wrong.ok());
  EXPECT_EQ(wrong.message(), "no method seliqa.vx.sdk.SDKManager.OpenPush(string, int)");
}

TEST_F(CallBridgeTest, FailedCallsAreErrorsWhoseCallerAnswersTheDefault) {
  EXPECT_FALSE(BridgeClass::Find("seliqa.vx.sdk.Missing").ok());
  BridgeObject sdk = Sdk();
  // Pairs each answer with its exact message. All calls run while this table is built; the loop
  // only compares.
  const struct {
    Result<std::string> answer;
    std::string message;
  } failures[] = {
      {sdk.Call<std::string>("getDeepLinkInfo"), "seliqa.vx.sdk.SDKManager.getDeepLinkInfo() failed: no activity"},
      {sdk.Call<std::string>("GetEnterArgs"), "no method seliqa.vx.sdk.SDKManager.GetEnterArgs()"},
      {sdk.Call<std::string>("IsTablet"), "seliqa.vx.sdk.SDKManager.IsTablet() answers boolean, not string"},
      {BridgeObject().Call<std::string>("GetOSVersion"), "call of 'GetOSVersion' on an empty object"},
      {BridgeObject("nobody", 1).Call<std::string>("GetOSVersion"), "no class named 'nobody'"},
  };
  for (const auto& failure : failures) {
    ASSERT_FALSE(failure.answer.ok()) << failure.message;
    EXPECT_EQ(failure.answer.message(), failure.message);
  }
  auto height = sdk.Call<int>("GetAdaptiveBannerHeight");
  // Shows how a caller falls back to a default: the value is read only if the call succeeded.
  EXPECT_EQ(height.ok() ? *height : 0, 0);
  EXPECT_NE(height.message().find("no banner"), std::string::npos);
  EXPECT_TRUE(sdk.Call("IsTablet").ok()) << "a caller that wants no answer takes any";
  // IsTablet was added with Register and not RegisterStatic, so calling it without an instance
  // must fail.
  EXPECT_FALSE(BridgeClass::Find(kSdk)->CallStatic<BridgeObject>("IsTablet").ok()) << "not a static method";
}

}  // namespace
}  // namespace engine
