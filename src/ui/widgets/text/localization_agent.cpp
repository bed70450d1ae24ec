/*
 * Turns a text key into the finished text of a label: the translation is looked up, given its
 * prefix and suffix, filled with its arguments, styled and written to the label. Both variants of
 * the four-part SetText first call Store, which remembers the inputs, so a later language load can
 * run DoLocalization and build the text again in the new language. Compose works from those stored
 * values and not from the caller's arguments, so Store has to come before it.
 */
#include "ui/widgets/text/localization_agent.h"

#include "common/events/game_response_net_load.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/font_library.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"

namespace Tessary::UI {
namespace {

constexpr std::string_view kSpace = " ";
constexpr std::string_view kNoBreakSpace = "\u00A0";

std::string ReplaceSpaces(std::string text) {
  // The search resumes behind the inserted character, which takes two bytes in UTF-8: in "a b" the
  // space at 1 is replaced and the next search starts at 3, on the b.
  for (size_t at = text.find(kSpace); at != std::string::npos; at = text.find(kSpace, at + kNoBreakSpace.size())) {
    text.replace(at, kSpace.size(), kNoBreakSpace);
  }
  return text;
}

// Answers null for a name the library lacks, unless it is kMeasuringFont, which falls back to the
// default font set; callers must cope with null.
std::shared_ptr<const engine::FontSet> MeasuringFont(const std::string& name) {
  engine::FontLibrary& fonts = engine::SharedFontLibrary();
  if (auto font = fonts.Find(name)) return font;
  // The questionnaire's font is the game's own.
  if (name == LocalizationAgentQuestionnaire::kMeasuringFont) return fonts.Find(engine::kDefaultFontSet);
  return nullptr;
}

}  // namespace

ENGINE_COMPONENT(LocalizationAgent);
ENGINE_COMPONENT(LocalizationAgentQuestionnaire);
ENGINE_ENUM(TextStyle, {{"None", TextStyle::None},
                        {"b", TextStyle::b},
                        {"i", TextStyle::i},
                        {"u", TextStyle::u},
                        {"s", TextStyle::s},
                        {"sub", TextStyle::sub},
                        {"sup", TextStyle::sup}});

void LocalizationAgent::Awake() {
  CheckInit();
  // The key must be read before the first translation overwrites the label, and the flag keeps a
  // later Awake from taking translated text for a key.
  if (useTextContentForKey && !m_IsGetTextKeyOnLabel) {
    if (engine::Label* label = m_Label.Get()) textKey = label->Text();
    m_IsGetTextKeyOnLabel = true;
  }
  if (doOnAwake && !m_IsDoneOnAwake) {
    DoLocalization();
    m_IsDoneOnAwake = true;
  }
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, &LocalizationAgent::OnLanguageLoaded);
}

void LocalizationAgent::OnDestroy() {
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Remove(this, &LocalizationAgent::OnLanguageLoaded);
}

void LocalizationAgent::OnLanguageLoaded(const std::shared_ptr<FinishLoadLanguageConfigArgs>&) { DoLocalization(); }

void LocalizationAgent::CheckInit() {
  if (m_IsInit) return;
  m_IsInit = true;
  m_Label = GetNode().GetComponent<engine::Label>();
}

std::string LocalizationAgent::GetText(const std::string& key) { return DataHelper::GetLocalizationText(key); }

void LocalizationAgent::DoLocalization() {
  // The call is virtual, so the questionnaire variant rebuilds in its own way. The members are
  // passed by reference and Store assigns them to themselves, which leaves them unchanged.
  if (!textKey.empty()) SetText(prefix, textKey, suffix, param);
}

void LocalizationAgent::SetText(const std::string& key, const std::vector<std::string>& args) {
  // Empty prefix and suffix are stored too, so those of an earlier call or from the layout are
  // dropped.
  SetText({}, key, {}, args);
}

std::string LocalizationAgent::Compose(std::string text, bool replaceSpaces) const {
  if (!prefix.empty()) text = prefix + text;
  if (!suffix.empty()) text += suffix;
  // Spaces are replaced before the arguments go in, so spaces inside an argument stay ordinary,
  // while those of the prefix and suffix are replaced too.
  if (replaceSpaces) text = ReplaceSpaces(std::move(text));
  // Without arguments the formatter is skipped and any placeholder stays as written; with them,
  // the prefix and suffix are formatted along with the translation.
  if (!param.empty()) {
    std::vector<Game::TextArg> args(param.begin(), param.end());
    text = Game::FormatText(text, std::span<const Game::TextArg>(args));
  }
  return AddStyleSymbol(std::move(text), textStyle);
}

engine::Label* LocalizationAgent::Store(const std::string& prefixText, const std::string& key,
                                        const std::string& suffixText, const std::vector<std::string>& args) {
  textKey = key;
  prefix = prefixText;
  suffix = suffixText;
  param = args;
  CheckInit();
  return m_Label.Get();
}

void LocalizationAgent::SetText(const std::string& prefixText, const std::string& key, const std::string& suffixText,
                                const std::vector<std::string>& args) {
  engine::Label* label = Store(prefixText, key, suffixText, args);
  if (!label) return;
  std::string text = GetText(key);
  // A key without text blanks the label, leaving out the prefix and suffix as well.
  if (text.empty()) {
    label->SetText({});
    return;
  }
  const engine::SystemLanguage language = DataHelper::GetCurrentLanguage();
  const bool chinese =
      language == engine::SystemLanguage::ChineseSimplified || language == engine::SystemLanguage::ChineseTraditional;
  label->SetText(Compose(std::move(text), m_replaceSpace && chinese));
}

void LocalizationAgent::Bind(engine::Fields& fields) {
  fields("text_key", textKey)("use_text_for_key", useTextContentForKey)("do_on_awake", doOnAwake)(
      "text_style", textStyle)("prefix", prefix)("suffix", suffix)("replace_space", m_replaceSpace);
}

void LocalizationAgentQuestionnaire::SetText(const std::string& prefixText, const std::string& key,
                                             const std::string& suffixText, const std::vector<std::string>& args) {
  if (m_deafaultFont.empty()) m_deafaultFont = kMeasuringFont;
  std::shared_ptr<const engine::FontSet> font = MeasuringFont(m_deafaultFont);
  if (!font) engine::LogInfo("<color=blue>DefaultFont == null</color>");
  if (!m_text) m_text = GetNode().GetComponent<engine::Label>();
  if (!m_text) engine::LogInfo("<color=blue>Text == null</color>");
  const float width = GetNode().Size().x;

  engine::Label* label = Store(prefixText, key, suffixText, args);
  if (!label) return;
  std::string text = GetText(key);
  if (text.empty()) return;
  const engine::SystemLanguage language = DataHelper::GetCurrentLanguage();
  const bool chinese =
      language == engine::SystemLanguage::Chinese || language == engine::SystemLanguage::ChineseSimplified;
  text = Compose(std::move(text), chinese);
  if (engine::Label* aligned = m_text.Get()) {
    // Without a font the width counts as 0, which centres the text on a node of any non-negative
    // width; a text exactly as wide as the node is centred too.
    const float measured = font ? engine::MeasureText(engine::ShapedText::Shape(text, font), kMeasuringSize).x : 0.f;
    aligned->SetAlignment(measured <= width ? engine::HorizontalAlign::Center : engine::HorizontalAlign::Left,
                          engine::VerticalAlign::Top);
  }
  label->SetText(std::move(text));
}

void LocalizationAgentQuestionnaire::Bind(engine::Fields& fields) {
  LocalizationAgent::Bind(fields);
  fields("default_font", m_deafaultFont);
  fields.Optional("text", m_text);
}

}  // namespace Tessary::UI
