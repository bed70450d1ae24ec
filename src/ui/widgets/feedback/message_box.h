#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

/// What a caller hands to the message box: its texts, its buttons and what they do. Actions may be empty.
struct MessageBoxContent {
  using Action = std::function<void()>;

  bool okBtnOnly = false;
  std::string title;
  std::string content;
  /// Run at once on OK, No, and the close button, back key or background.
  Action onOkClick;
  Action onNoClick;
  Action onAndroidOrBackClcik;
  /// Run once the box has finished hiding, after OK or No.
  Action onOkClick_later;
  Action onNoClick_later;
  bool autoCloseWhenClickButton = true;
  bool autoCloseWhenClickBg = false;
  /// Button texts as localisation keys; empty for "OK" or "Yes", and "No".
  std::string btnOkStrKey;
  std::string btnNoStrKey;
  bool showCloseBtn = true;
  /// 0 or less keeps the layout's size.
  int titleFontSize = 0;
  int conentFontSize = 0;
};

/// The modal dialog with a title, an optional text and one or two buttons whose actions the caller gives. It is one
/// window, reused: every show starts from a clean state and takes the new content's actions.
class Panel_MessageBox final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Common/Panel_MessageBox");

  enum class CloseType { None = 0, OK = 1, No = 2 };

  static constexpr const char* DEFAULTOK = "OK";
  static constexpr const char* DEFAULTNO = "No";
  static constexpr const char* DEFAULTYES = "Yes";
  /// The context that carries the content: its name and the item that holds it.
  static constexpr const char* kContextName = "MessageBoxData";
  static constexpr const char* kContentItem = "contentData";

  CloseType closeType() const { return m_CloseType; }
  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnClickBgMask() override;
  void OnAndroidBackDown() override;

 private:
  void ResetState();
  void Close(CloseType type, const MessageBoxContent::Action& action);
  void ShowText(engine::Label& label, const std::string& text, int fontSize, int layoutSize);
  void AdjustContentHeight();
  static float CurrentHeight(engine::Label& label);

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Label> lb_title;
  engine::Ref<engine::Label> lb_content;
  engine::Ref<engine::Node> btn2_root;
  engine::Ref<engine::Node> btn2_ok;
  engine::Ref<engine::Node> btn2_no;
  engine::Ref<engine::Label> m_btn2_ok_text;
  engine::Ref<engine::Label> m_btn2_no_text;
  engine::Ref<engine::Node> btn1_root;
  engine::Ref<engine::Node> btn1_ok;
  engine::Ref<engine::Label> m_btn1_ok_text;
  engine::Ref<engine::Node> closeBtn;
  MessageBoxContent::Action m_OnOkClick;
  MessageBoxContent::Action m_OnNoClick;
  MessageBoxContent::Action m_OnAndroidOrBackClick;
  MessageBoxContent::Action m_OnOkClick_later;
  MessageBoxContent::Action m_OnNoClick_later;
  bool m_AutoClose = true;
  bool m_AutoCloseWhenClickBg = false;
  CloseType m_CloseType = CloseType::None;
  /// Where a text's rectangle starts from its panel's top, and its height, as laid out.
  struct TextRect {
    float top = 0;
    float height = 0;
  };

  float orgin_content_height = 0;
  TextRect m_titleRect;
  TextRect m_contentRect;
  int orgin_fontSize = 0;
  int orgin_contentSize = 0;
};

/// The ways to open the message box. Every form that builds a content opens it animated.
class MessageBox {
 public:
  using Action = MessageBoxContent::Action;

  static void Show(std::shared_ptr<MessageBoxContent> contentData, bool animate = true);
  static void Show(const std::string& title, const std::string& content, Action onOkClick, Action onNoClick,
                   bool autoCloseWhenClickButton, bool autoCloseWhenClickBg);
  static void Show(const std::string& title, Action onOkClick, Action onNoClick, bool autoCloseWhenClickButton,
                   bool autoCloseWhenClickBg);
  static void Show(const std::string& title, const std::string& content, Action onOkClick, Action onNoClick,
                   bool autoCloseWhenClickButton = true);
  static void ShowWith1Button(const std::string& title, const std::string& content, Action onOkClick,
                              Action onAndroidOrBackClick, bool autoCloseWhenClickButton, bool autoCloseWhenClickBg);
  static void ShowWith1Button(const std::string& title, Action onOkClick, Action onAndroidOrBackClick,
                              bool autoCloseWhenClickButton, bool autoCloseWhenClickBg);
  static void ShowWith1ButtonNeedChangeButtonWords(const std::string& title, const std::string& content,
                                                   Action onOkClick, Action onAndroidOrbackClick,
                                                   const std::string& wordShowKey, bool autoCloseWhenClickButton);
  static void ShowWith1ButtonNeedChangeButtonWords(const std::string& title, Action onOkClick,
                                                   Action onAndroidOrbackClick, const std::string& wordShowKey,
                                                   bool autoCloseWhenClickButton);
  static void Hide(bool animate = true);
  static void PreLoad();
  /// The context the box reads its content from, for callers that queue it as a pop-up.
  static Game::UI::UIWindowContextData Context(std::shared_ptr<MessageBoxContent> contentData);
};

}  // namespace Tessary::UI
