#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct FinishLoadLanguageConfigArgs;
}

namespace Tessary::UI {

class LinkImageText;

/// The terms notice: a text with links to the terms of use and the privacy policy, and a button that accepts them.
/// Its static operations open the app's legal and help pages in the SDK's web view, for the settings page, the store
/// and the subscription screens.
class Panel_PrivacyPolicyTipView final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_PrivacyPolicyTipView/Panel_PrivacyPolicyTipView");

  /// Where the FAQ page is opened from; the subscription failure lands on its own section.
  enum class FAQ_Location_Type { none = 0, subscribeFail = 1 };

  static constexpr const char* kTermsTitle = "Terms of Use";
  static constexpr const char* kPrivacyTitle = "Privacy Policy";
  static constexpr const char* kFaqTitle = "subscription FAQ";

  static constexpr const char* href = "<a href={0}>{1}</a>";
  static constexpr const char* key1 = "Terms of Use";
  static constexpr const char* key2 = "privacy policy";
  static constexpr const char* hrefColor = "#3968FF";
  static constexpr const char* kPressedColor = "#e454a5";
  static constexpr const char* contentKey = "New Pop-up description";
  static constexpr const char* btnTxtKey = "ACCEPT";

  static void OpenUrl_TermsService();
  static void OpenUrl_PrivacyPolicy();
  static void OpenUrl_FAQ(FAQ_Location_Type location_Type);

  static std::string TermsUrl();
  static std::string PrivacyUrl();
  /// The FAQ page, with the section of the location on the running platform.
  static std::string FaqUrl(FAQ_Location_Type location_Type);
  /// A link key as written in the text: the key without its spaces.
  static std::string LinkKey(const std::string& key);

  engine::Ref<LinkImageText> LinkText() const { return hrefTxt; }
  void OnHrefClick(const std::string& linkKey);
  void OnLinkDown(const std::string& linkKey);
  void OnLinkUp(const std::string& linkKey);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnDestroyWindow() override;
  /// The terms are accepted with the button; the back key does not put them away.
  void OnAndroidBackDown() override {}
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void FillTexts();
  void OnLanguageLoaded(const std::shared_ptr<FinishLoadLanguageConfigArgs>& args);
  void OnAcceptClick();

  engine::Ref<engine::Node> panel;
  engine::Ref<LinkImageText> hrefTxt;
  engine::Ref<engine::Label> txt;
  engine::Ref<Game::UI::ScaleButton> btn;
  engine::Ref<engine::Label> btnTxt;
  float orgin_panel_Height = 0;
};

}  // namespace Tessary::UI
