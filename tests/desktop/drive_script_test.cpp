/*
 * Pins down the script language without starting a game: text goes into ParseScript or
 * ParseCommand, and the typed commands or the error message are compared. ParseScript reads a
 * whole stream and adds the script's name and line number to an error, while ParseCommand takes a
 * single line. Each command comes back as a variant, so std::get also checks its kind and throws
 * if another was parsed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "desktop/drive/script.h"

namespace desktop::drive {
namespace {

TEST(DriveScript, ReadsEveryCommandAndKeepsInnerSpacesOfTexts) {
  std::istringstream in(
      "# a journey\n"
      "wait 0.5\n"
      "wait-window GameMainWindow\n"
      "wait-window Panel_PaintDetail 3\n"
      "tap top/btn_close\n"
      "tap-text Daily  pictures \n"
      "tap-at 100 200.5\n"
      "hold item_0 0.6\n"
      "drag 10 20 30 40\n"
      "pinch 300 400 2\n"
      "type hello world\n"
      "\n"
      "back\npause\nresume\nwindows\ntree\nshot out/home.png\npaint 12\npaint all\n"
      "open\nopen fox_meadow\ndismiss\ncheckpoint /tmp/looked\ncheckpoint /tmp/looked 5\n");
  auto script = ParseScript(in, "journey");
  ASSERT_TRUE(script) << script.message();
  // The script has 25 lines, but the remark at the top and the blank line yield no command, which
  // leaves 23.
  ASSERT_EQ(script->size(), 23u);
  EXPECT_EQ((*script)[0].number, 2);
  EXPECT_DOUBLE_EQ(std::get<WaitWindow>((*script)[1].command).seconds, kDefaultWindowWaitSeconds);
  EXPECT_DOUBLE_EQ(std::get<WaitWindow>((*script)[2].command).seconds, 3);
  EXPECT_EQ(std::get<Tap>((*script)[3].command).node, "top/btn_close");
  // The two inner spaces stay, but the one at the end of the line is dropped; type, tested below,
  // keeps it.
  EXPECT_EQ(std::get<TapText>((*script)[4].command).text, "Daily  pictures");
  EXPECT_EQ(std::get<TapAt>((*script)[5].command).point, glm::vec2(100, 200.5f));
  EXPECT_EQ(std::get<Drag>((*script)[7].command).to, glm::vec2(30, 40));
  EXPECT_FLOAT_EQ(std::get<Pinch>((*script)[8].command).factor, 2);
  EXPECT_EQ(std::get<Type>((*script)[9].command).text, "hello world");
  EXPECT_EQ(std::get<Shot>((*script)[15].command).file, "out/home.png");
  EXPECT_EQ(std::get<Paint>((*script)[16].command).count, 12);
  // The word "all" is stored in the same count field as a number, so code that reads the count
  // must compare it with kAll first.
  EXPECT_EQ(std::get<Paint>((*script)[17].command).count, Paint::kAll);
  EXPECT_EQ(std::get<Open>((*script)[18].command).picture, "") << "the first free picture not yet finished";
  EXPECT_EQ(std::get<Open>((*script)[19].command).picture, "fox_meadow");
  EXPECT_TRUE(std::holds_alternative<Dismiss>((*script)[20].command));
  EXPECT_EQ(std::get<Checkpoint>((*script)[21].command).file, "/tmp/looked");
  EXPECT_DOUBLE_EQ(std::get<Checkpoint>((*script)[21].command).seconds, kDefaultCheckpointSeconds);
  EXPECT_DOUBLE_EQ(std::get<Checkpoint>((*script)[22].command).seconds, 5);
}

// Just one space or tab after the verb is the separator, and the rest is typed as it stands. Three
// spaces after "type" therefore leave two in the text, and two spaces alone type one. Indentation
// before the verb is skipped, and a carriage return at the end is dropped without taking the space
// before it.
TEST(DriveScript, ATypedTextIsAllAfterTheOneSpaceThatFollowsTheVerb) {
  const struct {
    const char* line;
    const char* types;
  } kTyped[] = {
      {"type hello", "hello"},
      {"type   two spaces first", "  two spaces first"},
      {"type trailing \r", "trailing "},
      {"  type\ttabbed", "tabbed"},
      {"type  ", " "},
  };
  for (const auto& typed : kTyped) {
    auto command = ParseCommand(typed.line);
    ASSERT_TRUE(command) << typed.line << ": " << command.message();
    EXPECT_EQ(std::get<Type>(*command).text, typed.types) << typed.line;
  }
  // Once the carriage return is gone, the second line holds only the verb and its separator, so it
  // has no text left, just like the bare verb.
  for (const char* empty : {"type", "type \r"}) {
    auto command = ParseCommand(empty);
    ASSERT_FALSE(command) << empty;
    EXPECT_NE(command.message().find("takes a text"), std::string::npos) << command.message();
  }
}

TEST(DriveScript, ABadLineNamesItsNumberAndWhy) {
  // Errors tell a missing value, an unreadable one and one out of range apart: "wait" lacks its
  // number, "wait soon" has a word in its place, and "wait -1" reads as a number but is refused as
  // negative.
  const struct {
    const char* line;
    const char* says;
  } kBad[] = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "takes 1 number"},
      {"wait soon", "'soon' is not a number"},
      {"wait -1", "negative"},
      {"tap-at 1", "takes 2 numbers"},
      {"pinch 1 2 0", "above 0"},
      {"hold btn", "NODE SECONDS"},
      {"back now", "takes nothing"},
      {"shot home.jpg", "FILE.png"},
      {"paint", "number of rooms or 'all'"},
      {"paint 0", "number of rooms or 'all'"},
      {"paint 2.5", "number of rooms or 'all'"},
      {"open fox meadow", "at most one picture name"},
      {"dismiss all", "takes nothing"},
      {"checkpoint", "FILE [SECONDS]"},
      {"checkpoint a.mark soon", "'soon' is not a number"},
  };
  for (const auto& bad : kBad) {
    std::istringstream in(std::string("wait 1\n") + bad.line + "\n");
    auto script = ParseScript(in, "s");
    ASSERT_FALSE(script) << bad.line;
    EXPECT_NE(script.message().find("s:2: "), std::string::npos) << script.message();
    EXPECT_NE(script.message().find(bad.says), std::string::npos) << script.message();
  }
}

}  // namespace
}  // namespace desktop::drive
