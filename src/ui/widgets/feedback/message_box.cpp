/*
 * Turns a caller's content object into a modal dialog and reports how it was closed. The static
 * entry points pack their arguments into a shared content, wrap it in a window context and pass it
 * to the window manager; OnBeforeShow unpacks it, fills texts and buttons and copies the actions.
 * Buttons, back key and background taps meet in Close, which notes the close type, starts the hide
 * and runs the immediate action. OnAfterHide reads that type to pick a delayed action, then clears
 * the state. Layout works from sizes measured in OnInit, before a show has changed them.
 */
#include "ui/widgets/feedback/message_box.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {
namespace {

// A box whose title or text is missing loses the gap that the missing text kept.
constexpr float kMissingTextGap = 20;

}  // namespace

ENGINE_COMPONENT(Panel_MessageBox);

void Panel_MessageBox::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

// Records the laid-out heights, positions and font sizes once. Later shows resize the same nodes,
// so measuring again then would add one message's growth to the next.
void Panel_MessageBox::OnInit() {
  // The buttons' texts are the labels of the shared button layouts.
  auto label_of = [](const engine::Ref<engine::Node>& button) {
    // A missing button or a button without "lb_text" gives an empty ref instead of a failed
    // lookup.
    engine::Ref<engine::Node> text = button ? button->FindDescendant("lb_text") : engine::Ref<engine::Node>();
    return text ? text->GetComponent<engine::Label>() : engine::Ref<engine::Label>();
  };
  m_btn2_ok_text = label_of(btn2_ok);
  m_btn2_no_text = label_of(btn2_no);
  m_btn1_ok_text = label_of(btn1_ok);
  if (engine::Node* panel = content.Get()) orgin_content_height = panel->Size().y;
  if (engine::Label* title = lb_title.Get()) {
    orgin_fontSize = static_cast<int>(title->FontSize());
    m_titleRect = {title->GetNode().AnchoredPosition().y, title->GetNode().Size().y};
  }
  if (engine::Label* text = lb_content.Get()) {
    orgin_contentSize = static_cast<int>(text->FontSize());
    m_contentRect = {text->GetNode().AnchoredPosition().y, text->GetNode().Size().y};
  }
}

// Auto-close goes back to on, so a box shown without content can still be closed by its buttons.
void Panel_MessageBox::ResetState() {
  m_CloseType = CloseType::None;
  m_OnOkClick = m_OnNoClick = m_OnAndroidOrBackClick = m_OnOkClick_later = m_OnNoClick_later = nullptr;
  m_AutoClose = true;
  m_AutoCloseWhenClickBg = false;
}

// The state is cleared before the content is looked up, so a show without content cannot run the
// actions of the message before it.
void Panel_MessageBox::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  ResetState();
  const auto* found = showData.Find<std::shared_ptr<MessageBoxContent>>(kContentItem);
  if (!found || !*found) return;
  const MessageBoxContent& data = **found;
  // Both roots are set in each branch because the previous message may have used the other button
  // layout. An empty key falls back to "OK" for the single button, but to "Yes" and "No" for the
  // pair.
  if (data.okBtnOnly) {
    btn2_root->SetActive(false);
    btn1_root->SetActive(true);
    SetLocalizationText(m_btn1_ok_text, data.btnOkStrKey.empty() ? DEFAULTOK : data.btnOkStrKey);
  } else {
    btn2_root->SetActive(true);
    btn1_root->SetActive(false);
    SetLocalizationText(m_btn2_ok_text, data.btnOkStrKey.empty() ? DEFAULTYES : data.btnOkStrKey);
    SetLocalizationText(m_btn2_no_text, data.btnNoStrKey.empty() ? DEFAULTNO : data.btnNoStrKey);
  }
  closeBtn->SetActive(data.showCloseBtn);
  ShowText(*lb_title, data.title, data.titleFontSize, orgin_fontSize);
  ShowText(*lb_content, data.content, data.conentFontSize, orgin_contentSize);
  // Runs after both ShowText calls, since the preferred heights depend on the new texts and font
  // sizes.
  AdjustContentHeight();
  m_OnOkClick = data.onOkClick;
  m_OnNoClick = data.onNoClick;
  m_OnAndroidOrBackClick = data.onAndroidOrBackClcik;
  m_OnOkClick_later = data.onOkClick_later;
  m_OnNoClick_later = data.onNoClick_later;
  m_AutoClose = data.autoCloseWhenClickButton;
  m_AutoCloseWhenClickBg = data.autoCloseWhenClickBg;
}

// An empty text hides the label and leaves its old string in place, which is why CurrentHeight
// also checks whether the node is active. The size is set on each shown text, so a custom size
// from an earlier message does not carry over: with a layout size of 30, a request of 0 gives 30
// and a request of 24 gives 24.
void Panel_MessageBox::ShowText(engine::Label& label, const std::string& text, int fontSize, int layoutSize) {
  label.GetNode().SetActive(!text.empty());
  if (text.empty()) return;
  label.SetText(text);
  label.SetFontSize(static_cast<float>(fontSize > 0 ? fontSize : layoutSize));
}

// Returns 0 for a text that is not shown; AdjustContentHeight takes that 0 as the sign that the
// text is missing.
float Panel_MessageBox::CurrentHeight(engine::Label& label) {
  if (!label.GetNode().ActiveSelf() || label.Text().empty()) return 0;
  return label.PreferredHeight();
}

void Panel_MessageBox::AdjustContentHeight() {
  engine::Node* panel = content.Get();
  if (!panel) return;
  const float title = CurrentHeight(*lb_title);
  const float text = CurrentHeight(*lb_content);
  // The panel changes by the difference between each text's needed and laid-out height. With a
  // panel of 300, a title of 40 and a text of 100, a text that needs 160 gives 300 + 0 + 60 = 360.
  float height = orgin_content_height + (title - m_titleRect.height) + (text - m_contentRect.height);
  // The gap comes off once, even when both texts are missing. In a 300 panel with a 40 title and a
  // 100 text laid out, a missing text gives 300 - 100 - 20 = 180.
  if (title <= 0 || text <= 0) height -= kMissingTextGap;
  panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
  // The texts take the heights they need, the text below the title, with the layout's gap between them.
  const float gap = m_titleRect.top - m_titleRect.height - m_contentRect.top;
  engine::Node& title_node = lb_title->GetNode();
  engine::Node& text_node = lb_content->GetNode();
  // A missing text gets its laid-out height back, not 0, so its rectangle does not keep the size
  // of an earlier message.
  title_node.SetSizeWithCurrentAnchors(engine::Axis::Vertical, title > 0 ? title : m_titleRect.height);
  text_node.SetSizeWithCurrentAnchors(engine::Axis::Vertical, text > 0 ? text : m_contentRect.height);
  // Positions fall as they go down. With the title at -20 and 40 high and the text at -80, the gap
  // is -20 - 40 + 80 = 20; a title that needs 70 puts the text at -20 - 70 - 20 = -110. Without a
  // title the text moves up into the title's place.
  const float text_top = title > 0 ? m_titleRect.top - title - gap : m_titleRect.top;
  text_node.SetAnchoredPosition({text_node.AnchoredPosition().x, text_top});
}

void Panel_MessageBox::Close(CloseType type, const MessageBoxContent::Action& action) {
  // Set before Hide, because OnAfterHide chooses the delayed action by it. With auto-close off the
  // box stays open and the type remains until another close or a reset.
  m_CloseType = type;
  // The action runs after the hide has started, so that one that opens the box again gets a fresh box.
  const MessageBoxContent::Action run = action;
  if (m_AutoClose) Hide(true);
  if (run) run();
}

// Both OK buttons lead to the same result, and only one of their roots is active at a time. The
// close button records None, so it runs the back action but neither delayed action.
void Panel_MessageBox::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn2_ok || button == btn1_ok) {
    Close(CloseType::OK, m_OnOkClick);
  } else if (button == btn2_no) {
    Close(CloseType::No, m_OnNoClick);
  } else if (button == closeBtn) {
    Close(CloseType::None, m_OnAndroidOrBackClick);
  }
}

void Panel_MessageBox::OnAndroidBackDown() {
  // The back key works even when the content hides the close button.
  if (!IsLock()) Close(CloseType::None, m_OnAndroidOrBackClick);
}

void Panel_MessageBox::OnClickBgMask() {
  // The flag only decides whether the tap counts. The hide itself still depends on m_AutoClose, as
  // for the buttons.
  if (m_AutoCloseWhenClickBg) Close(CloseType::None, m_OnAndroidOrBackClick);
}

void Panel_MessageBox::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // The delayed actions run before ResetState, which would empty them. A hide that comes from
  // MessageBox::Hide with no button pressed finds None and runs neither.
  if (m_CloseType == CloseType::OK && m_OnOkClick_later) m_OnOkClick_later();
  if (m_CloseType == CloseType::No && m_OnNoClick_later) m_OnNoClick_later();
  ResetState();
}

void Panel_MessageBox::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupOpen(content, BgMask(), WindowProperty().bgMaskAlpha, std::move(onComplete));
}

void Panel_MessageBox::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose(content, BgMask(), std::move(onComplete));
}

void Panel_MessageBox::Bind(engine::Fields& fields) {
  fields("content", content)("lb_title", lb_title)("lb_content", lb_content)("btn2_root", btn2_root)(
      "btn2_ok", btn2_ok)("btn2_no", btn2_no)("btn1_root", btn1_root)("btn1_ok", btn1_ok)("closeBtn", closeBtn);
}

// ---- MessageBox ---------------------------------------------------------------------------------------------------

Game::UI::UIWindowContextData MessageBox::Context(std::shared_ptr<MessageBoxContent> contentData) {
  // The item must hold exactly a shared_ptr to MessageBoxContent, the type that OnBeforeShow asks
  // for under the same key.
  Game::UI::UIWindowContextData data(Panel_MessageBox::kContextName);
  data.Add(Panel_MessageBox::kContentItem, std::move(contentData));
  return data;
}

void MessageBox::Show(std::shared_ptr<MessageBoxContent> contentData, bool animate) {
  if (auto manager = Game::UI::UIManager::Instance()) {
    manager->ShowWindow<Panel_MessageBox>(animate, Context(std::move(contentData)));
  }
}

void MessageBox::Show(const std::string& title, const std::string& content, Action onOkClick, Action onNoClick,
                      bool autoCloseWhenClickButton, bool autoCloseWhenClickBg) {
  auto data = std::make_shared<MessageBoxContent>();
  data->title = title;
  data->content = content;
  data->onOkClick = std::move(onOkClick);
  // Copied before the next line moves onNoClick away; in the other order the back action could end
  // up empty. Back, the close button and an accepted background tap thus do what No does.
  data->onAndroidOrBackClcik = onNoClick;
  data->onNoClick = std::move(onNoClick);
  data->autoCloseWhenClickButton = autoCloseWhenClickButton;
  data->autoCloseWhenClickBg = autoCloseWhenClickBg;
  Show(std::move(data), true);
}

void MessageBox::Show(const std::string& title, Action onOkClick, Action onNoClick, bool autoCloseWhenClickButton,
                      bool autoCloseWhenClickBg) {
  // The empty text makes ShowText hide the content label, and the panel shrinks around the title.
  Show(title, std::string(), std::move(onOkClick), std::move(onNoClick), autoCloseWhenClickButton,
       autoCloseWhenClickBg);
}

void MessageBox::Show(const std::string& title, const std::string& content, Action onOkClick, Action onNoClick,
                      bool autoCloseWhenClickButton) {
  Show(title, content, std::move(onOkClick), std::move(onNoClick), autoCloseWhenClickButton, false);
}

void MessageBox::ShowWith1Button(const std::string& title, const std::string& content, Action onOkClick,
                                 Action onAndroidOrBackClick, bool autoCloseWhenClickButton,
                                 bool autoCloseWhenClickBg) {
  auto data = std::make_shared<MessageBoxContent>();
  // No action for No is set, as the button pair that holds it is hidden. The close button stays
  // visible by default and runs the back action.
  data->okBtnOnly = true;
  data->title = title;
  data->content = content;
  data->onOkClick = std::move(onOkClick);
  data->onAndroidOrBackClcik = std::move(onAndroidOrBackClick);
  data->autoCloseWhenClickButton = autoCloseWhenClickButton;
  data->autoCloseWhenClickBg = autoCloseWhenClickBg;
  Show(std::move(data), true);
}

void MessageBox::ShowWith1Button(const std::string& title, Action onOkClick, Action onAndroidOrBackClick,
                                 bool autoCloseWhenClickButton, bool autoCloseWhenClickBg) {
  ShowWith1Button(title, std::string(), std::move(onOkClick), std::move(onAndroidOrBackClick), autoCloseWhenClickButton,
                  autoCloseWhenClickBg);
}

void MessageBox::ShowWith1ButtonNeedChangeButtonWords(const std::string& title, const std::string& content,
                                                      Action onOkClick, Action onAndroidOrbackClick,
                                                      const std::string& wordShowKey, bool autoCloseWhenClickButton) {
  auto data = std::make_shared<MessageBoxContent>();
  data->okBtnOnly = true;
  data->title = title;
  data->content = content;
  data->onOkClick = std::move(onOkClick);
  data->onAndroidOrBackClcik = std::move(onAndroidOrbackClick);
  // An empty key falls back to the default "OK". The background setting is not offered here and
  // keeps its default, so taps beside the box do nothing.
  data->btnOkStrKey = wordShowKey;
  data->autoCloseWhenClickButton = autoCloseWhenClickButton;
  Show(std::move(data), true);
}

void MessageBox::ShowWith1ButtonNeedChangeButtonWords(const std::string& title, Action onOkClick,
                                                      Action onAndroidOrbackClick, const std::string& wordShowKey,
                                                      bool autoCloseWhenClickButton) {
  ShowWith1ButtonNeedChangeButtonWords(title, std::string(), std::move(onOkClick), std::move(onAndroidOrbackClick),
                                       wordShowKey, autoCloseWhenClickButton);
}

void MessageBox::Hide(bool animate) {
  // Uses the lookup that does not create a manager, since hiding has no use for a new one.
  if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) manager->HideWindow<Panel_MessageBox>(animate);
}

void MessageBox::PreLoad() {
  if (auto manager = Game::UI::UIManager::Instance()) manager->PreLoadWindow<Panel_MessageBox>();
}

}  // namespace Tessary::UI
