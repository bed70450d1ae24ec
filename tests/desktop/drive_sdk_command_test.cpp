/*
 * Checks how the drive script parser splits an `sdk` line: the first word becomes the message, the
 * rest is kept character for character as its text, and a line without a message fails with a
 * usage hint.
 */
#include <gtest/gtest.h>

#include "desktop/drive/script.h"

namespace desktop::drive {
namespace {

TEST(DriveSdkCommand, NamesAMessageAndKeepsItsWholeText) {
  auto command = ParseCommand(R"(sdk OnGetStoreData {"fireKey": "", "fireFlag": "Success"})");
  ASSERT_TRUE(command) << command.message();
  const Sdk& sdk = std::get<Sdk>(*command);
  EXPECT_EQ(sdk.message, "OnGetStoreData");
  EXPECT_EQ(sdk.text, R"({"fireKey": "", "fireFlag": "Success"})");
  auto bare = ParseCommand("sdk OnApplicationReceiveTrimMemory");
  ASSERT_TRUE(bare);
  EXPECT_EQ(std::get<Sdk>(*bare).text, "");
  auto empty = ParseCommand("sdk");
  ASSERT_FALSE(empty);
  EXPECT_NE(empty.message().find("MESSAGE [TEXT]"), std::string::npos);
}

}  // namespace
}  // namespace desktop::drive
