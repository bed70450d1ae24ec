#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "framework/json/json_value.h"
#include "net/language/language_proxy.h"

namespace Tessary::testing {
namespace {

using Table = std::map<std::string, std::string>;

/// One language of the tables that ship with the game.
Table ShippedTable(std::string_view language) {
  Table table;
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(FD::LanguageProxy::kResourcePath);
  if (!asset) {
    ADD_FAILURE() << "the built-in tables are missing";
    return table;
  }
  auto document = Game::JsonValue::Parse(asset->Text());
  if (!document) {
    ADD_FAILURE() << document.message();
    return table;
  }
  if (const Game::JsonValue* texts = document->Find(language)) {
    for (const Game::JsonMember& member : texts->members()) {
      if (const std::string* text = member.value.GetString()) table.emplace(member.key, *text);
    }
  }
  return table;
}

/// The placeholders a text fills in, such as "{0}", each as often as it appears.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{[0-9]+[^}]*\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(LanguageTables, ChineseWordsEveryEnglishTextAndKeepsItsPlaceholders) {
  const Table english = ShippedTable("English");
  const Table chinese = ShippedTable("ChineseSimplified");
  ASSERT_FALSE(english.empty());
  for (const auto& [key, text] : english) {
    const auto it = chinese.find(key);
    if (it == chinese.end()) {
      ADD_FAILURE() << "no Chinese for \"" << key << "\"";
      continue;
    }
    EXPECT_NE(it->second, text) << key << ": left in English";
  }
  for (const auto& [key, text] : chinese) {
    // A key that the English table leaves out is shown as it stands, so it is the English text.
    const auto source = english.find(key);
    const std::string& shown = source == english.end() ? key : source->second;
    EXPECT_EQ(Placeholders(text), Placeholders(shown)) << key;
    EXPECT_FALSE(text.empty()) << key;
  }
}

}  // namespace
}  // namespace Tessary::testing
