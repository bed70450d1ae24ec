/*
 * Pins the stored numbers of a few system languages and the round trip between languages and their
 * names, then checks the record of opened addresses and the clipboard. The device state is static
 * and outlives a test, so the second test ends with a reset.
 */
#include <gtest/gtest.h>

#include "engine/core/device.h"

namespace engine {
namespace {

TEST(Device, LanguagesKeepTheirStoredNumbersAndNames) {
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
  // Parsing must undo naming for each listed language; two languages sharing one name would fail
  // here.
  for (SystemLanguage language : Device::Languages()) {
    EXPECT_EQ(Device::ParseLanguage(Device::LanguageName(language)), language);
  }
  EXPECT_FALSE(Device::ParseLanguage("Klingon"));
  EXPECT_EQ(Device::Languages().size(), 43u);
}

TEST(Device, OpenedAddressesAreRecordedWhenAskedAndTheClipboardReadsBack) {
  Device::SetRecordOpenedUrls(true);
  Device::OpenUrl("https://example.invalid/a b?c=d;e");
  EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{"https://example.invalid/a b?c=d;e"});
  Device::SetClipboardText("VEYRIN-1234");
  EXPECT_EQ(Device::ClipboardText(), "VEYRIN-1234");
  Device::Reset();
  EXPECT_TRUE(Device::OpenedUrls().empty());
}

}  // namespace
}  // namespace engine
