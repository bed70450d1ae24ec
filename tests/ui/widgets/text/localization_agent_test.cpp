/*
 * Checks how a label gets its shown text from a key: the lookup in the current language, the
 * fallback to the key, prefix, suffix, arguments and style around it, and the rewrite when texts
 * load. Most tests run on a small table set that Speak installs, so their expected words do not
 * depend on the shipped texts. The questionnaire variant has its own rules for spaces, missing
 * texts and alignment, and is tried beside the base agent. The last test turns to the shipped
 * tables and shapes each Simplified Chinese text to find characters that no font can draw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "engine/core/device.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui_fixture.h"
#include "facades/data_manager/data_manager.h"
#include "framework/extensions/y_tools.h"
#include "framework/json/json_value.h"
#include "net/language/language_proxy.h"
#include "support/test_fonts.h"
#include "ui/widgets/text/localization_agent.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {
namespace {

// Gaps in the tables matter. "Daily {0}" has an English text alone, and the three Chinese tables
// share the one text with a space in it, so the space tests differ by language and not by wording.
constexpr const char* kTables = R"({"English": {"Like": "Like", "Daily {0}": "Daily {0}", "Hello world": "Hello world"},
    "ChineseSimplified": {"Like": "喜欢", "Hello world": "你好 世界"},
    "ChineseTraditional": {"Hello world": "你好 世界"},
    "Chinese": {"Hello world": "你好 世界"}})";

class LocalizationTest : public engine::UiTest {
 protected:
  void SetUp() override {
    engine::UiTest::SetUp();
    Game::YTools::Init();
    ASSERT_TRUE(engine::TestFont());
    Speak(engine::SystemLanguage::English);
  }
  // Can be called again within a test to switch language. It does not tell existing labels; they
  // are rewritten by the load event.
  static void Speak(engine::SystemLanguage language) {
    engine::Device::SetLanguage(language);
    // Only these tables: the game's own would come first and keep their languages.
    const std::filesystem::path shipped = engine::Resources::Root();
    // Init runs against a folder without tables, and the real root returns straight after it, so
    // that later loads and the next call start from the right place.
    engine::Resources::SetRoot(shipped / "no tables here");
    FD::DataManager::Instance()->languageProxy()->Init();
    engine::Resources::SetRoot(shipped);
    FD::DataManager::Instance()->languageProxy()->LoadBuiltinTables(kTables);
  }
  // Builds a label and its agent on a node that stays inactive until the fields are set, so that
  // waking up already sees whether to take the key from the text. With keyFromText false the label
  // keeps `text` as it is until a test calls SetText.
  template <typename A = LocalizationAgent>
  engine::Ref<A> Agent(std::string text = {}, bool keyFromText = false) {
    engine::Ref<engine::Node> node = engine::Node::Create("label", canvas);
    node->SetActive(false);
    node->SetSizeDelta({400, 80});
    node->AddComponent<engine::Label>()->SetText(std::move(text));
    engine::Ref<A> agent = node->AddComponent<A>();
    agent->useTextContentForKey = keyFromText;
    agent->doOnAwake = keyFromText;
    node->SetActive(true);
    return agent;
  }
  static std::string Shown(const LocalizationAgent& agent) { return agent.LabelRef()->Text(); }
};

TEST_F(LocalizationTest, ALabelTakesItsKeyFromItsOwnTextOnceAndIsRewrittenWhenTextsLoad) {
  Speak(engine::SystemLanguage::ChineseSimplified);
  engine::Ref<LocalizationAgent> agent = Agent("Like", true);
  EXPECT_EQ(agent->textKey, "Like");
  EXPECT_EQ(Shown(*agent), "喜欢");
  agent->SetText("Hello world");
  EXPECT_EQ(Shown(*agent), "你好 世界");

  // This label starts without an agent, so SetLocalizationText has to supply one. The rewrite
  // below shows that it also follows later loads.
  engine::Ref<engine::Node> other = engine::Node::Create("other", canvas);
  engine::Ref<engine::Label> label = other->AddComponent<engine::Label>();
  SetLocalizationText(label, "Like");
  EXPECT_EQ(label->Text(), "喜欢") << "an agent added from code";

  Speak(engine::SystemLanguage::English);
  // Raised by hand as the signal that texts have arrived. The agent looks its key up again and
  // finds the English text. Had it read its label instead, it would have searched for the Chinese
  // words and found nothing.
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig(std::make_shared<FinishLoadLanguageConfigArgs>());
  EXPECT_EQ(Shown(*agent), "Hello world") << "the key stays; the layout text is never read again";
  EXPECT_EQ(label->Text(), "Like");
}

TEST_F(LocalizationTest, PrefixSuffixArgumentsAndStyleGoAroundTheText) {
  engine::Ref<LocalizationAgent> agent = Agent();
  agent->SetText("<", "Daily {0}", ">", {"7"});
  EXPECT_EQ(Shown(*agent), "<Daily 7>");
  // The shorter call also drops the prefix and suffix of the call before: the braces stay and no
  // angle brackets appear.
  agent->SetText("Daily {0}");
  EXPECT_EQ(Shown(*agent), "Daily {0}") << "no arguments, no formatting";
  agent->textStyle = TextStyle::b;
  agent->SetText("No such key");
  EXPECT_EQ(Shown(*agent), "<b>No such key</b>") << "a key without a text falls back to itself";
  // The bold style is still set here, so an empty key leaves out the style tags as well.
  agent->SetText("[", "", "]", {});
  EXPECT_EQ(Shown(*agent), "") << "an empty key empties the label, prefix and suffix too";
  // An empty label reference must be tolerated. There is nothing to compare; getting past the call
  // is the test.
  SetLocalizationText({}, "Like");
}

TEST_F(LocalizationTest, SpacesTurnUnbreakableInChineseOnlyWhenAsked) {
  struct Case {
    engine::SystemLanguage language;
    bool replace;
    bool base_replaces;
    bool questionnaire_replaces;
  };
  const std::string nbsp = "你好\u00A0世界";
  // The base agent swaps the space when asked, in Simplified and Traditional alike. The
  // questionnaire agent is not asked at all: it swaps for Simplified and plain Chinese but not for
  // Traditional, as the second row shows with true for one and false for the other.
  for (const Case& c : {Case{engine::SystemLanguage::ChineseSimplified, true, true, true},
                        Case{engine::SystemLanguage::ChineseTraditional, true, true, false},
                        Case{engine::SystemLanguage::Chinese, false, false, true},
                        Case{engine::SystemLanguage::ChineseSimplified, false, false, true}}) {
    Speak(c.language);
    engine::Ref<LocalizationAgent> agent = Agent();
    // Set before SetText, so that the text is written with the flag already in place.
    agent->set_replaceSpace(c.replace);
    agent->SetText("Hello world");
    EXPECT_EQ(Shown(*agent) == nbsp, c.base_replaces) << static_cast<int>(c.language);
    engine::Ref<LocalizationAgentQuestionnaire> asked = Agent<LocalizationAgentQuestionnaire>();
    asked->SetText("Hello world");
    EXPECT_EQ(Shown(*asked) == nbsp, c.questionnaire_replaces) << static_cast<int>(c.language);
  }
}

TEST_F(LocalizationTest, TheQuestionnaireLabelKeepsItsTextAndCentresWhatFits) {
  engine::Ref<LocalizationAgentQuestionnaire> agent = Agent<LocalizationAgentQuestionnaire>("As laid out");
  agent->SetText("");
  EXPECT_EQ(Shown(*agent), "As laid out") << "no text for the key: the label stays";
  // The width is measured with the font and size that the agent's rule works with. At exactly this
  // width the text still fits and is centred; one unit less and it goes to the left.
  const float width = engine::MeasureText(engine::ShapedText::Shape("Hello world", engine::TestFont()),
                                          LocalizationAgentQuestionnaire::kMeasuringSize)
                          .x;
  agent->GetNode().SetSizeDelta({width, 80});
  agent->SetText("Hello world");
  EXPECT_EQ(agent->LabelRef()->GetHorizontalAlign(), engine::HorizontalAlign::Center);
  agent->GetNode().SetSizeDelta({width - 1, 80});
  agent->SetText("Hello world");
  EXPECT_EQ(agent->LabelRef()->GetHorizontalAlign(), engine::HorizontalAlign::Left);
}

/// The game's own tables, as a Chinese phone reads them.
class ShippedChineseTest : public LocalizationTest {
 protected:
  // Skips the direct parent's setup on purpose, since that would install the small tables in place
  // of the shipped ones.
  void SetUp() override {
    engine::UiTest::SetUp();
    Game::YTools::Init();
    engine::Device::SetLanguage(engine::SystemLanguage::ChineseSimplified);
    FD::DataManager::Instance()->languageProxy()->Init();
  }
};

TEST_F(ShippedChineseTest, EveryChineseTextShapesWithoutAMissingGlyph) {
  engine::Ref<LocalizationAgent> agent = Agent("Settings", true);
  EXPECT_EQ(Shown(*agent), "设置");

  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(FD::LanguageProxy::kResourcePath);
  ASSERT_TRUE(asset);
  auto tables = Game::JsonValue::Parse(asset->Text());
  ASSERT_TRUE(tables) << tables.message();
  const Game::JsonValue* chinese = tables->Find("ChineseSimplified");
  // An empty table would let the loop below pass without checking a text.
  ASSERT_TRUE(chinese && !chinese->members().empty());
  for (const Game::JsonMember& member : chinese->members()) {
    agent->SetText(member.key);
    // Shapes with the font set that the label names, or with the default set when it names none,
    // so the result matches the label's own font choice.
    const auto shaped = engine::ShapedText::Shape(
        Shown(*agent), engine::TestFont(agent->LabelRef()->FontName().empty() ? engine::kDefaultFontSet
                                                                              : agent->LabelRef()->FontName()));
    ASSERT_FALSE(shaped.empty()) << member.key;
    for (const engine::ShapedGlyph& glyph : shaped.glyphs()) {
      // A glyph need not stand at the same index as its character, so the character is found
      // through char_index.
      const char32_t c = shaped.text()[glyph.char_index];
      // Glyph 0 is a font's mark for a character it does not have. The code point goes in the
      // message in hexadecimal, which makes the missing character easy to look up.
      ASSERT_TRUE(glyph.face && glyph.glyph != 0) << member.key << ": U+" << std::hex << static_cast<uint32_t>(c);
      // The range is the main block of Chinese characters. They must come from the fallback face;
      // letters and punctuation outside the range may come from another one.
      if (c >= U'\u4E00' && c <= U'\u9FFF') {
        EXPECT_EQ(glyph.face->name(), "DroidSansFallbackFull.ttf") << member.key;
      }
    }
  }
}

}  // namespace
}  // namespace Tessary::UI
