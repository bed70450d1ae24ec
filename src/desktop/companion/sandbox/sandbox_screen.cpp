/*
 * Builds the sheets, banners and short notes that stand in for native screens, each from a layout
 * whose nodes are found by name. A screen that can't be built comes back as an empty reference. A
 * sheet reports a click through a choice shared with its caller, who reads it and closes the
 * sheet; the countdown on it only shows the time. A note removes itself. Screens survive scene
 * loads, so sheets and banners stay until they are closed.
 */
#include "desktop/companion/sandbox/sandbox_screen.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "desktop/companion/sandbox/sandbox_text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"

namespace desktop::companion {
namespace {

// The buttons of a sheet's foot, as the layout draws them.
constexpr float kChoiceWidth = 264;
// Together with the width this makes a step of 288 from one button's centre to the next.
constexpr float kChoiceGap = 24;

/// Counts down, on the sheet's note line, the seconds until the sheet ends by itself. Real time: the game's clock
/// stands still while a native screen covers it.
class SandboxCountdown final : public engine::Component {
 public:
  void Start(engine::Ref<engine::Label> label, std::string note, double seconds) {
    label_ = std::move(label);
    note_ = std::move(note);
    end_ = engine::Time::RealtimeSinceStartup() + seconds;
    // No countdown value is negative, so -1 makes the first Update write its text.
    shown_ = -1;
    // Called directly so that the line is right from the start and not one frame later.
    Update();
  }

 protected:
  void Update() override {
    engine::Label* label = label_.Get();
    if (!label) return;
    // Rounded up, so 3.2 seconds left show as 4 and 0 appears only at the end. The lower bound
    // matters when the sheet stays open past its end.
    const int left = std::max(0, static_cast<int>(std::ceil(end_ - engine::Time::RealtimeSinceStartup())));
    // The text is set only when the whole second changes, not on each frame.
    if (left == shown_) return;
    shown_ = left;
    const std::string countdown = SandboxText("Ends by itself in {0} s", left);
    label->SetText(note_.empty() ? countdown : note_ + " · " + countdown);
  }

 private:
  engine::Ref<engine::Label> label_;
  std::string note_;
  double end_ = 0;
  int shown_ = -1;
};

engine::Ref<engine::Label> LabelOf(engine::Node& root, std::string_view name) {
  engine::Ref<engine::Node> node = root.FindDescendant(name);
  return node ? node->GetComponent<engine::Label>() : engine::Ref<engine::Label>();
}

// A layout without this label is accepted, and the text is then dropped.
void SetLabel(engine::Node& root, std::string_view name, const std::string& text) {
  if (engine::Label* label = LabelOf(root, name).Get()) label->SetText(text);
}

/// Takes its node away once its seconds have passed, in real time.
class SandboxLifetime final : public engine::Component {
 public:
  // Must follow directly on adding the component: until then `end_` is 0, and the first Update
  // would destroy the node.
  void Start(double seconds) { end_ = engine::Time::RealtimeSinceStartup() + seconds; }

 protected:
  void Update() override {
    if (engine::Time::RealtimeSinceStartup() >= end_) engine::Destroy(&GetNode());
  }

 private:
  double end_ = 0;
};

/// Builds a sandbox layout at the top of the scene, kept across scene loads like the native screen it stands for.
engine::Ref<engine::Node> Build(std::string_view path) {
  engine::Result<engine::Ref<engine::Layout>> layout = engine::Layouts::Find(path, false);
  if (!layout) {
    engine::LogWarning("companion sandbox: {}", layout.message());
    return {};
  }
  // A layout that is absent without an error gives an empty reference and no warning.
  if (!*layout) return {};
  engine::Result<engine::Ref<engine::Node>> built = (*layout)->Instantiate();
  if (!built) {
    engine::LogWarning("companion sandbox: {}", built.message());
    return {};
  }
  engine::Scenes::KeepAcrossLoads(**built);
  return *built;
}

/// Centres the buttons in use as one row along the sheet's foot, each beside the next with the layout's gap.
void PlaceChoices(engine::Node& root, size_t count) {
  const float step = kChoiceWidth + kChoiceGap;
  for (size_t index = 0; index < count; ++index) {
    engine::Ref<engine::Node> button = root.FindDescendant(fmt::format("btn_choice_{}", index));
    if (!button) continue;
    button->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    button->SetPivot({0.5f, 0.5f});
    // Offsets are taken from the middle of the row: two buttons land at -144 and 144, three at
    // -288, 0 and 288. The count becomes a float before 1 is subtracted, which avoids unsigned
    // arithmetic.
    button->SetAnchoredPosition({(static_cast<float>(index) - (static_cast<float>(count) - 1) / 2) * step, 0});
  }
}

}  // namespace

engine::Ref<engine::Node> SandboxScreen::ShowSheet(const SandboxSheet& sheet, SandboxChoice choice, double seconds) {
  engine::Ref<engine::Node> screen = Build(kSheetLayout);
  engine::Node* root = screen.Get();
  if (!root) return {};
  // An empty icon keeps the one in the layout, while empty title, body and note texts replace
  // theirs.
  if (!sheet.icon.empty()) SetLabel(*root, "lb_icon", sheet.icon);
  SetLabel(*root, "lb_title", sheet.title);
  SetLabel(*root, "lb_body", sheet.body);
  SetLabel(*root, "lb_note", sheet.note);
  // Walks over the layout's buttons and not the sheet's choices, so unused buttons are hidden and
  // choices beyond kMostChoices are left out.
  for (size_t index = 0; index < kMostChoices; ++index) {
    engine::Ref<engine::Node> button_node = root->FindDescendant(fmt::format("btn_choice_{}", index));
    if (!button_node) continue;
    const bool used = index < sheet.choices.size();
    button_node->SetActive(used);
    if (!used) continue;
    const auto& [text, outcome] = sheet.choices[index];
    SetLabel(*button_node, "lb_text", text);
    if (engine::Button* button = button_node->GetComponent<engine::Button>().Get()) {
      // The outcome is copied into the handler, since the sheet may be gone by the time of the
      // click. The shared choice stays alive with it.
      button->on_click.Add(root, [choice, outcome = outcome] {
        // The first click wins; later ones change nothing.
        if (!*choice) *choice = outcome;
      });
    }
  }
  PlaceChoices(*root, std::min(sheet.choices.size(), kMostChoices));
  // With zero or negative seconds the sheet has no countdown and its note stays as it is.
  if (seconds > 0) {
    root->AddComponent<SandboxCountdown>()->Start(LabelOf(*root, "lb_note"), sheet.note, seconds);
  }
  return screen;
}

engine::Ref<engine::Node> SandboxScreen::ShowBanner(int height) {
  engine::Ref<engine::Node> screen = Build(kBannerLayout);
  // A height of zero or less keeps the strip's height from the layout.
  if (engine::Node* root = screen.Get(); root && height > 0) {
    if (engine::Ref<engine::Node> strip = root->FindDescendant("strip")) {
      strip->SetSizeWithCurrentAnchors(engine::Axis::Vertical, static_cast<float>(height));
    }
  }
  return screen;
}

engine::Ref<engine::Node> SandboxScreen::ShowNote(const std::string& text, double seconds) {
  engine::Ref<engine::Node> screen = Build(kNoteLayout);
  if (engine::Node* root = screen.Get()) {
    SetLabel(*root, "lb_text", text);
    root->AddComponent<SandboxLifetime>()->Start(seconds);
  }
  return screen;
}

void SandboxScreen::Close(engine::Ref<engine::Node> screen) {
  // An empty reference is accepted, so the result of a failed Show can be passed in.
  if (screen) engine::Destroy(screen);
}

}  // namespace desktop::companion
