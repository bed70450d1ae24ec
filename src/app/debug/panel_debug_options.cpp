/*
 * Builds a row for each entry of DebugOptions::Options and keeps the labels that show changing
 * values. A click arrives as a node whose name carries the entry's index, and that index leads to
 * the action to run. The action changes DebugOptions, whose PropertyChanged event comes back here
 * with a property name, and ShowInfo redraws the label for it. The panel listens only while it is
 * shown. A second, small window opens the panel.
 */
#include "app/debug/panel_debug_options.h"

#include "app/debug/debug_options.h"
#include "engine/io/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "framework/windows/ui_manager.h"

namespace Tessary {

ENGINE_COMPONENT(Panel_DebugOptions);
ENGINE_COMPONENT(Panel_DebugEntry);

namespace {

// OnInit writes this prefix and OnClickButton cuts it off again, so the names given to rows and
// the parsing must stay in step.
constexpr std::string_view kOptionPrefix = "option_";
constexpr int kGroupIdStep = 1;

// An empty child name means the node itself. A missing child, or one without a label, gives an
// empty reference.
engine::Ref<engine::Label> LabelIn(engine::Node& node, std::string_view child) {
  engine::Ref<engine::Node> found = child.empty() ? engine::Ref<engine::Node>(&node) : node.FindChild(child);
  return found ? found->GetComponent<engine::Label>() : engine::Ref<engine::Label>();
}

}  // namespace

void Panel_DebugOptions::Bind(engine::Fields& fields) { fields("content", content); }

void Panel_DebugOptions::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Debug;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_DebugOptions::OnInit() {
  const std::vector<DebugOptions::Option>& options = DebugOptions::Options();
  std::string_view category;
  for (size_t i = 0; i < options.size(); ++i) {
    const DebugOptions::Option& option = options[i];
    // The comparison starts from an empty category, so the first entry gets a header too.
    if (option.category != category) {
      category = option.category;
      if (auto header = engine::Resources::Instantiate("ui/debug/item_category", content)) {
        LabelIn(**header, "")->SetText(std::string(category));
      }
    }
    using Kind = DebugOptions::Option::Kind;
    const char* item = option.kind == Kind::Action   ? "ui/debug/item_action"
                       : option.kind == Kind::Number ? "ui/debug/item_number"
                                                     : "ui/debug/item_info";
    auto made = engine::Resources::Instantiate(item, content);
    if (!made) continue;
    engine::Node& node = **made;
    // Named after the index in the table, not the number of rows made, so a row that failed to
    // load doesn't shift the later ones.
    node.SetName(std::string(kOptionPrefix) + std::to_string(i));
    if (option.kind == Kind::Info) {
      // The display name is kept beside the label because ShowInfo writes it again as the first
      // line whenever the text changes.
      infoLabels_[std::string(option.property)] = {LabelIn(node, ""), std::string(option.displayName)};
      continue;
    }
    LabelIn(node, "lb_name")->SetText(std::string(option.displayName));
    // There is one label for Number entries, which is enough for the single one in the table; a
    // second would take its place.
    if (option.kind == Kind::Number) groupIdLabel_ = LabelIn(node, "lb_value");
  }
}

void Panel_DebugOptions::OnAfterShow(const Game::UI::UIWindowContextData&) {
  DebugOptions& options = DebugOptions::Current();
  options.PropertyChanged.Add(this, &Panel_DebugOptions::OnPropertyChanged);
  options.OnPanelVisibilityChanged(true);
  // Filled directly, since a block whose text hasn't changed raises no event and a new label would
  // stay without its text.
  for (const auto& [property, label] : infoLabels_) ShowInfo(property);
  ShowInfo("UserGroupId");
}

void Panel_DebugOptions::OnAfterHide(const Game::UI::UIWindowContextData&) {
  DebugOptions& options = DebugOptions::Current();
  // DebugOptions outlives this window, so a handler left behind would stay subscribed, and the
  // next show would add another.
  options.PropertyChanged.Remove(this, &Panel_DebugOptions::OnPropertyChanged);
  options.OnPanelVisibilityChanged(false);
}

void Panel_DebugOptions::OnPropertyChanged(DebugOptions&, std::string_view property) { ShowInfo(property); }

void Panel_DebugOptions::ShowInfo(std::string_view property) {
  DebugOptions& options = DebugOptions::Current();
  if (property == "UserGroupId") {
    if (groupIdLabel_) groupIdLabel_->SetText(std::to_string(options.UserGroupId()));
    return;
  }
  auto found = infoLabels_.find(property);
  // Properties that have no label in the panel are ignored.
  if (found == infoLabels_.end() || !found->second.label) return;
  // Any name but the first three gets the ad text, so a new Info entry needs its own case here.
  const std::string& text = property == "BasePanelInfo"   ? options.BasePanelInfo()
                            : property == "PropPanelInfo" ? options.PropPanelInfo()
                            : property == "TimePanelInfo" ? options.TimePanelInfo()
                                                          : options.AdPanelInfo();
  found->second.label->SetText(found->second.displayName + "\n" + text);
}

void Panel_DebugOptions::OnClickButton(engine::Ref<engine::Node> button) {
  if (button->Name() == "btn_close") {
    Hide();
    return;
  }
  // An option's button is the option's node, or a child of it for the stepped field.
  engine::Ref<engine::Node> option = button;
  const bool minus = button->Name() == "btn_minus", plus = button->Name() == "btn_plus";
  if (minus || plus) option = button->Parent();
  const std::string& name = option->Name();
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix.
  // Clicks on other nodes are ignored.
  if (name.rfind(kOptionPrefix, 0) != 0) return;
  // "option_12" gives 12. stoul throws when no digits follow the prefix, but OnInit always writes
  // some.
  const size_t index = std::stoul(name.substr(kOptionPrefix.size()));
  const std::vector<DebugOptions::Option>& options = DebugOptions::Options();
  if (index >= options.size()) return;
  DebugOptions& current = DebugOptions::Current();
  // A step goes to SetUserGroupId, which keeps the range: minus at 0 asks for -1 and stays at 0.
  // The other branch tests the action first, because Info and Number entries have an empty one,
  // and calling that would throw.
  if (minus || plus) {
    current.SetUserGroupId(current.UserGroupId() + (plus ? kGroupIdStep : -kGroupIdStep));
  } else if (options[index].action) {
    options[index].action(current);
  }
}

void Panel_DebugEntry::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Debug;
  property.allowBecomeTopWindow = false;
}

// The clicked node isn't looked at; any button of this window opens the panel.
void Panel_DebugEntry::OnClickButton(engine::Ref<engine::Node>) {
  Game::UI::UIManager::Instance()->ShowWindow<Panel_DebugOptions>();
}

}  // namespace Tessary
