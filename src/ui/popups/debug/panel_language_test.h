/*
 * Declares the language list window and its nested row component. A row keeps its own language and
 * highlight and reaches the panel only through its onClick callback, while the panel holds the
 * rows in the order they were made.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/device.h"
#include "engine/scene/component.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Button;
class Label;
class Node;
class ScrollRect;
class UIImage;
}  // namespace engine

namespace Tessary::UI {

/// A developer list of languages that records the one chosen for testing, and changes nothing else.
class Panel_LanguageTest final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/_Test/Panel_LanguageTest");

  // Preference key for the chosen language's name. Code that reads the choice must use the same
  // key, and a changed key no longer finds values saved before.
  static constexpr const char* kTestLanguageKey = "_GameTest_GameLanguage";

  /// One language of the list.
  class LanguageItem final : public engine::Component {
   public:
    void SetLanguage(engine::SystemLanguage language);
    void SetSelected(bool selected);
    void OnBtnClick();
    engine::SystemLanguage Language() const { return languageType; }
    bool IsSelected() const { return m_selected; }

    void Awake() override;

    // Receives the clicked row itself. It is empty until _CreateItem sets it, so OnBtnClick tests
    // it first.
    std::function<void(LanguageItem&)> onClick;

   private:
    engine::Ref<engine::UIImage> m_Bg;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Label> m_lb_Language;
    engine::SystemLanguage languageType = engine::SystemLanguage::English;
    bool m_selected = false;
  };

  const std::vector<engine::Ref<LanguageItem>>& Items() const { return m_ItemList; }
  void OnItemClick(LanguageItem& item);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  // Closing by the mask or the back key loses nothing, because a choice is saved at the moment of
  // the click.
  void OnClickBgMask() override { Hide(); }
  void OnAndroidBackDown() override { Hide(); }

 private:
  void CreateItems();
  void _CreateItem(engine::SystemLanguage language, bool selected);

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Node> itemHolder;
  engine::Ref<engine::Node> itemPF;
  // No two rows share a language, since _CreateItem searches this list before it adds one.
  std::vector<engine::Ref<LanguageItem>> m_ItemList;
};

}  // namespace Tessary::UI
