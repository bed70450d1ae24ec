#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app_fixture.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "framework/json/json_value.h"
#include "net/language/language_proxy.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary {
namespace {

/// Layouts that the player never sees in the game's own words: the developer's benches.
constexpr std::array<std::string_view, 3> kUnwordedFolders = {"ui/debug/", "ui/prefabs/test/",
                                                              "ui/prefabs/panel_qv_test"};
/// Names that read the same in every language.
constexpr std::array<std::string_view, 4> kNames = {"Veyrin", "Facebook", "Google", "Apple"};

/// The nodes that a component's reference fields hold.
class HeldNodes final : public engine::Fields {
 public:
  explicit HeldNodes(std::set<const engine::Object*>& held) : held_(held) {}

 protected:
  void Visit(std::string_view, Need, const Access& access) override {
    if (!access.is_reference) return;
    const engine::FieldValue value = access.get();
    if (const auto* one = std::get_if<engine::Ref<engine::Object>>(&value)) Hold(*one);
    if (const auto* many = std::get_if<std::vector<engine::Ref<engine::Object>>>(&value)) {
      for (const engine::Ref<engine::Object>& each : *many) Hold(each);
    }
  }

 private:
  void Hold(const engine::Ref<engine::Object>& object) {
    if (engine::Object* node = object ? engine::detail::NodeOf(object.Get()) : nullptr) held_.insert(node);
  }
  std::set<const engine::Object*>& held_;
};

/// Words of the player's language, not a number, a placeholder, an icon or a name.
bool IsWorded(const std::string& text) {
  if (std::find(kNames.begin(), kNames.end(), text) != kNames.end()) return false;
  for (size_t i = 1; i < text.size(); ++i) {
    if (std::isalpha(static_cast<unsigned char>(text[i - 1])) && std::isalpha(static_cast<unsigned char>(text[i]))) {
      return true;
    }
  }
  return false;
}

/// Every window and part of the game, by resource path.
std::vector<std::string> GameLayouts() {
  std::vector<std::string> paths;
  const std::filesystem::path root = engine::Resources::Root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "ui")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    std::string path = entry.path().lexically_relative(root).replace_extension().generic_string();
    const bool unworded = std::any_of(kUnwordedFolders.begin(), kUnwordedFolders.end(),
                                      [&path](std::string_view folder) { return path.starts_with(folder); });
    if (!unworded && path != "ui/theme") paths.push_back(std::move(path));
  }
  return paths;
}

/// The keys that the shipped Chinese table words.
std::set<std::string> ChineseKeys() {
  std::set<std::string> keys;
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(FD::LanguageProxy::kResourcePath);
  if (!asset) return keys;
  auto tables = Game::JsonValue::Parse(asset->Text());
  const Game::JsonValue* chinese = tables ? tables->Find("ChineseSimplified") : nullptr;
  if (!chinese) return keys;
  for (const Game::JsonMember& member : chinese->members()) keys.insert(member.key);
  return keys;
}

using LayoutAgentsTest = testing::AppTest;

// A label whose text only its layout gives is translated by its agent, and the Chinese table words it; one that a
// component holds is worded by that component's code.
TEST_F(LayoutAgentsTest, EveryWordedLabelThatNoCodeHoldsHasAnAgentAndAChineseText) {
  const std::vector<std::string> paths = GameLayouts();
  ASSERT_GT(paths.size(), 100u);
  const std::set<std::string> chinese = ChineseKeys();
  ASSERT_FALSE(chinese.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    auto made = engine::Resources::Instantiate(path);
    ASSERT_TRUE(made) << made.error().message;
    std::set<const engine::Object*> held;
    for (const engine::Ref<engine::Component>& component : (*made)->GetComponentsInChildren<engine::Component>(true)) {
      if (component->GetNode().GetComponent<engine::Label>()) continue;
      HeldNodes visitor(held);
      component->Bind(visitor);
    }
    for (const engine::Ref<engine::Label>& label : (*made)->GetComponentsInChildren<engine::Label>(true)) {
      const engine::Node& node = label->GetNode();
      if (!IsWorded(label->Text()) || held.contains(&node)) continue;
      const engine::Ref<UI::LocalizationAgent> agent = node.GetComponent<UI::LocalizationAgent>();
      if (!agent || (!agent->useTextContentForKey && agent->textKey.empty())) {
        ADD_FAILURE() << "\"" << label->Text() << "\" in " << node.Name() << " stays in English";
      } else {
        // A label that has never been active has not read its key yet.
        const std::string& key = agent->textKey.empty() ? label->Text() : agent->textKey;
        EXPECT_TRUE(chinese.contains(key)) << "no Chinese for \"" << key << "\"";
      }
    }
    engine::Destroy(made->Get());
  }
}

}  // namespace
}  // namespace Tessary
