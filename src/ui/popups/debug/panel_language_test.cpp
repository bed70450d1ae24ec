/*
 * Fills a window with one clickable row per language and saves the name of the clicked one to the
 * preferences. OnInit hides the template node, then CreateItems clones it into the holder, with
 * the current language first and highlighted, followed by the device's list. A click runs from the
 * row's button through its onClick callback to the panel's OnItemClick, which recolours the rows
 * and writes the preference.
 */
#include "ui/popups/debug/panel_language_test.h"

#include <algorithm>
#include <string>

#include "common/prefs/game_prefs.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "facades/player/data_helper.h"

namespace Tessary::UI {
namespace {

constexpr engine::Color kSelectedColor{0, 1, 0, 1};
constexpr engine::Color kNormalColor{1, 1, 1, 1};

}  // namespace

ENGINE_COMPONENT(Panel_LanguageTest);

// ---- LanguageItem -------------------------------------------------------------------------------------------------

void Panel_LanguageTest::LanguageItem::Awake() {
  engine::Node& node = GetNode();
  m_Bg = node.GetComponent<engine::UIImage>();
  m_Button = node.GetComponent<engine::Button>();
  if (m_Button) m_Button->on_click.Add(this, &LanguageItem::OnBtnClick);
  if (engine::Ref<engine::Node> label = node.FindDescendant("lb_language")) {
    m_lb_Language = label->GetComponent<engine::Label>();
  }
}

void Panel_LanguageTest::LanguageItem::SetLanguage(engine::SystemLanguage language) {
  languageType = language;
  // The text is written only here, and only if Awake has already found the label. A language set
  // before that is stored, but its name is not shown.
  if (m_lb_Language) m_lb_Language->SetText(std::string(engine::Device::LanguageName(language)));
}

void Panel_LanguageTest::LanguageItem::SetSelected(bool selected) {
  m_selected = selected;
  if (m_Bg) m_Bg->SetColor(selected ? kSelectedColor : kNormalColor);
}

void Panel_LanguageTest::LanguageItem::OnBtnClick() {
  if (onClick) onClick(*this);
}

// ---- Panel_LanguageTest -------------------------------------------------------------------------------------------

void Panel_LanguageTest::Bind(engine::Fields& fields) {
  fields("scrollRect", scrollRect)("itemHolder", itemHolder)("itemPF", itemPF);
}

void Panel_LanguageTest::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_LanguageTest::OnInit() {
  // The template itself stays hidden, so _CreateItem has to switch on each clone.
  itemPF->SetActive(false);
  CreateItems();
}

void Panel_LanguageTest::CreateItems() {
  // The current language goes first so that it heads the list and keeps its highlight. When the
  // loop meets it again, _CreateItem skips it. With French current and a device list of English,
  // French, German, the rows are French, English, German.
  _CreateItem(DataHelper::GetCurrentLanguage(), true);
  for (engine::SystemLanguage language : engine::Device::Languages()) _CreateItem(language, false);
}

void Panel_LanguageTest::_CreateItem(engine::SystemLanguage language, bool selected) {
  const bool listed = std::any_of(m_ItemList.begin(), m_ItemList.end(),
                                  [language](const auto& item) { return item && item->Language() == language; });
  if (listed) return;
  engine::Ref<engine::Node> node = itemPF->Clone(itemHolder, false);
  if (!node) return;
  node->SetActive(true);
  engine::Ref<LanguageItem> item = node->AddComponent<LanguageItem>();
  item->SetLanguage(language);
  item->SetSelected(selected);
  const engine::Ref<Panel_LanguageTest> self(this);
  // The callback holds an engine reference to the panel instead of a bare this, and tests it
  // before use.
  item->onClick = [self](LanguageItem& clicked) {
    if (self) self->OnItemClick(clicked);
  };
  m_ItemList.push_back(item);
}

void Panel_LanguageTest::OnItemClick(LanguageItem& item) {
  for (const engine::Ref<LanguageItem>& other : m_ItemList) {
    // Rows are compared by address, so the clicked row turns green and the previously selected one
    // goes back to white.
    if (other) other->SetSelected(other.Get() == &item);
  }
  Game::GamePrefs::SetString(kTestLanguageKey, engine::Device::LanguageName(item.Language()));
}

}  // namespace Tessary::UI
