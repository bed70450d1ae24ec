/*
 * Works buttons, a slider, toggles and a text field as a user would, with presses, moves, taps and
 * fed text and keys, and then checks the widgets' values, their looks and the events they raise.
 * Listeners append what they hear to vectors or count it, so a comparison also catches an event
 * that is missing, repeated or out of order. SliderTest builds one slider for its cases; the
 * others build their widgets on the spot. Changes that take effect over time or on a frame's
 * update are read after Step.
 */
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "engine/ui/widgets/toggle_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class UiWidgetsTest : public UiTest {};

/// A slider of 0 to 10 in whole steps across a 1000-wide track at the screen's centre.
class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Ref<Node> node = Box("slider", {540, 960}, {1000, 40});
    Ref<Node> area = Node::Create("handle_area", node);
    // Stretched over the whole track, so the handle's anchor is the same fraction of the track as
    // the normalized value.
    area->SetAnchors({0, 0}, {1, 1});
    handle = Box("handle", {540, 960}, {40, 40}, area);
    slider = node->AddComponent<Slider>();
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Added after the range and the whole steps are set, so heard starts out with what the tests
    // themselves cause.
    slider->on_value_changed.Add(slider.Get(), [&heard = heard](float value) { heard.push_back(value); });
  }
  Ref<Slider> slider;
  Ref<Node> handle;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValuesAreWholeStepsWithinRangeAndCodeChangesAreAnnounced) {
  struct Case {
    float set;
    float expected;
  };
  // The order matters: 25 is clamped to 10 and 9.5 then rounds to 10 as well, so the fifth case
  // changes nothing and four values are heard.
  for (const Case& c : {Case{3.4f, 3}, Case{3.6f, 4}, Case{-5, 0}, Case{25, 10}, Case{9.5f, 10}}) {
    slider->SetValue(c.set);
    EXPECT_EQ(slider->Value(), c.expected) << c.set;
  }
  EXPECT_EQ(heard, (std::vector<float>{3, 4, 0, 10})) << "setting the value it has raises nothing";
  // Skips the listeners but not the look: the handle still moves to 6 / 10 of the track.
  slider->SetValueWithoutNotify(6);
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.6f);
  EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.6f);
  // The value of 6 no longer fits. Being clamped to 5 counts as a change, so it is announced.
  slider->SetMaxValue(5);
  EXPECT_EQ(slider->Value(), 5) << "a smaller range clamps the value";
  EXPECT_EQ(heard.back(), 5);
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValue) {
  Press({40 + 720, 960});  // 72 % along: 7.2, rounded down.
  EXPECT_EQ(slider->Value(), 7);
  // 180 of 1000 is 1.8, which rounds to 2. The 20 points of upward movement play no part, as the
  // track runs across.
  MoveTo({40 + 180, 980});
  EXPECT_EQ(slider->Value(), 2) << "the slider follows at once, without a drag threshold";
  // Far past the track's right end at 1040, so the value stops at the maximum.
  MoveTo({2000, 960});
  Release({2000, 960});
  EXPECT_EQ(slider->Value(), 10);
  slider->SetInteractable(false);
  // One tenth along the track would give 1 if the slider still reacted.
  Tap({40 + 100, 960});
  EXPECT_EQ(slider->Value(), 10);
}

TEST_F(UiWidgetsTest, AButtonTintsByStateAndIgnoresClicksWhenNotInteractable) {
  Ref<Node> node = Box("ok", {540, 960}, {300, 120});
  Ref<Button> button = node->AddComponent<Button>();
  Selectable::ColorBlock colors;
  // Without a fade the tint reaches its target at once, so it can be compared right after each
  // press or release.
  colors.fade_duration = 0;
  button->SetColors(colors);
  int clicks = 0;
  button->on_click.Add(button.Get(), [&clicks] { ++clicks; });
  const Ref<Graphic> graphic = node->GetComponent<Graphic>();

  Press({540, 960});
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(graphic->Tint(), colors.pressed);
  // The vertices hold the graphic's own colour times the tint; with white as its own colour that
  // is the tint itself.
  EXPECT_EQ(graphic->Mesh().vertices.front().color, colors.pressed) << "the tint is in the mesh";
  EXPECT_EQ(graphic->GetColor(), Color::kWhite) << "the graphic's own colour stays";
  Release({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(graphic->Tint(), colors.highlighted) << "the mouse still hovers";

  button->SetInteractable(false);
  EXPECT_EQ(graphic->Tint(), colors.disabled);
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  // Sits on the canvas, above the button, so the button's own interactable flag stays true while
  // the group turns it off.
  Ref<CanvasGroup> group = canvas->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Step();
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
  Tap({540, 960});
  EXPECT_EQ(clicks, 1) << "the group above switched it off";
  group->SetInteractable(true);
  Tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiWidgetsTest, ASpriteSwapShowsEachStatesSpriteOnTheImageAndGivesItBack) {
  Ref<Node> node = Box<UIImage>("ok", {540, 960}, {300, 120});
  const Ref<UIImage> image = node->GetComponent<UIImage>();
  const Ref<Texture> texture = Texture::Create(4, 4);
  // All four share one texture, so the comparisons below tell them apart by which sprite object is
  // shown, not by its picture.
  const Ref<Sprite> own = Sprite::Create(texture), lit = Sprite::Create(texture), down = Sprite::Create(texture),
                    off = Sprite::Create(texture);
  image->SetSprite(own);
  Ref<Button> button = node->AddComponent<Button>();
  button->SetTransition(Selectable::Transition::SpriteSwap);
  button->SetSprites({.highlighted = lit, .pressed = down, .selected = {}, .disabled = off});
  EXPECT_EQ(image->GetColor(), Color::kWhite);
  EXPECT_EQ(image->Tint(), Color::kWhite) << "no tint under a sprite swap";

  struct Stage {
    std::function<void()> act;
    Ref<Sprite> shown;
    const char* what;
  };
  // The stages build on one another: the release needs the press before it, and the pointer has to
  // have been over the button before it can leave.
  for (const Stage& stage : {Stage{[] {
                                     MoveTo({540, 960});
                                   },
                                   lit, "hovered"},
                             Stage{[] {
                                     Press({540, 960});
                                   },
                                   down, "pressed"},
                             Stage{[] {
                                     Release({540, 960});
                                   },
                                   lit, "released under the mouse"},
                             Stage{[] {
                                     MoveTo({540, 100});
                                   },
                                   {},
                                   "left: the image's own sprite"},
                             Stage{[&] { button->SetInteractable(false); }, off, "disabled"}}) {
    stage.act();
    // The swap writes to the override, and an empty one lets the image's own sprite show. The own
    // sprite is therefore still there when the transition ends.
    EXPECT_TRUE(image->OverrideSprite() == stage.shown) << stage.what;
  }
  EXPECT_TRUE(image->GetSprite() == own) << "the image's own sprite never changes";
  button->SetTransition(Selectable::Transition::ColorTint);
  EXPECT_FALSE(image->OverrideSprite()) << "another transition takes the swapped sprite back";
}

TEST_F(UiWidgetsTest, AnAnimationTransitionPlaysTheStatesOfItsNodesAnimator) {
  Ref<Node> node = Box("ok", {540, 960}, {300, 120});
  Ref<Animator> animator = node->AddComponent<Animator>();
  std::vector<Ref<AnimationClip>> clips;
  // A single key at time 0 makes each clip a fixed pose. The clip names are the state names the
  // button asks for, and there is deliberately none for the hovered state.
  for (const char* json : {R"({"name": "Normal", "curves": [{"property": "localScale.x", "keys": [[0, 1]]}]})",
                           R"({"name": "Pressed", "curves": [{"property": "localScale.x", "keys": [[0, 0.9]]}]})"}) {
    Result<Ref<AnimationClip>> clip = AnimationClip::FromJson(json, "clip");
    ASSERT_TRUE(clip) << clip.message();
    clips.push_back(*clip);
  }
  // The clips go in before the button's transition is set, as choosing the animation transition
  // already puts the animator in its normal state.
  animator->SetClips(clips);
  Ref<Button> button = node->AddComponent<Button>();
  button->SetTransition(Selectable::Transition::Animation);
  EXPECT_EQ(animator->CurrentState(), "Normal");
  Press({540, 960});
  EXPECT_EQ(animator->CurrentState(), "Pressed");
  EXPECT_FLOAT_EQ(node->LocalScale().x, 0.9f) << "the state's pose shows at once";
  Release({540, 960});
  EXPECT_EQ(animator->CurrentState(), "Pressed") << "no \"Highlighted\" state: the look stays as it was";
  MoveTo({540, 100});
  // Leaving the button asks for a state that does have a clip, so the scale returns to 1.
  EXPECT_EQ(animator->CurrentState(), "Normal");
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
}

TEST_F(UiWidgetsTest, TintsFadeOverTheirDuration) {
  Ref<Node> node = Box("ok", {540, 960}, {300, 120});
  Ref<Button> button = node->AddComponent<Button>();
  const Ref<Graphic> graphic = node->GetComponent<Graphic>();
  Press({540, 960});
  const float fade = button->Colors().fade_duration;
  // Red starts at white's 1 and falls towards the pressed colour, so a higher value means the fade
  // is still under way.
  EXPECT_GT(graphic->Tint().r, button->Colors().pressed.r) << "not there yet";
  // The cast drops any part of a frame, and the extra frame makes up for it: a fade of 0.1 s,
  // about six frames, gets one to spare.
  Step(static_cast<int>(fade * 60) + 1);
  EXPECT_EQ(graphic->Tint(), button->Colors().pressed);
}

TEST_F(UiWidgetsTest, TogglesInAGroupKeepOneOn) {
  Ref<ToggleGroup> group = canvas->AddComponent<ToggleGroup>();
  std::vector<Ref<Toggle>> toggles;
  std::vector<std::string> heard;
  for (int i = 0; i < 3; ++i) {
    // The toggles stand at x = 200, 500 and 800, each 200 wide, so a tap at 500 reaches the middle
    // one alone.
    Ref<Node> node = Box("t" + std::to_string(i), {200.f + 300 * i, 960}, {200, 200});
    Ref<Node> check = Box("check", {200.f + 300 * i, 960}, {50, 50}, node);
    Ref<Toggle> toggle = node->AddComponent<Toggle>();
    toggle->SetCheckGraphic(check->GetComponent<Graphic>());
    toggle->SetGroup(group);
    // Records the toggle's index with + for on and - for off, so one list shows the order of
    // events across the whole group.
    toggle->on_value_changed.Add(toggle.Get(),
                                 [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(toggle);
  }
  // The group picks its first toggle during this frame, which is the first event heard, 0+.
  Step();
  EXPECT_TRUE(toggles[0]->IsOn()) << "a group that may not be empty turns its first one on";
  // The check mark is shown and hidden through the alpha of its tint: 1 when on, 0 when off.
  EXPECT_EQ(toggles[0]->CheckGraphic()->Tint().a, 1);
  EXPECT_EQ(toggles[1]->CheckGraphic()->Tint().a, 0);
  Tap({500, 960});
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Ref<Toggle>>{toggles[1]}));
  // A tap on the toggle that is already on changes nothing, and it raises no event either: the
  // list at the end has no entry for it.
  Tap({500, 960});
  EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on";
  // Once the group may be empty, code can switch off the last one, which is heard as 1-.
  group->SetAllowSwitchOff(true);
  toggles[1]->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  // The tap on the second toggle turned the first one off before it announced itself, hence 0-
  // ahead of 1+.
  EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "1+", "1-"}));
}

TEST_F(UiWidgetsTest, ATextFieldTakesTypingWhileSelectedWithinItsLimit) {
  Ref<Node> node = Box("name", {540, 960}, {600, 100});
  Ref<Node> placeholder = Node::Create("placeholder", node);
  Ref<Label> label = Node::Create("text", node)->AddComponent<Label>();
  Ref<InputField> field = node->AddComponent<InputField>();
  field->SetPlaceholder(placeholder);
  field->SetTextComponent(label);
  field->SetCharacterLimit(5);
  std::vector<std::string> ended;
  field->on_end_edit.Add(field.Get(), [&ended](const std::string& text) { ended.push_back(text); });

  // Fed before the field has focus. This text must not be kept for later either: after the tap the
  // field holds just what is typed from then on.
  Input::FeedText("ignored");
  Step();
  EXPECT_EQ(field->Text(), "") << "typing goes nowhere until the field is selected";
  Tap({540, 960});
  EXPECT_TRUE(field->IsFocused());
  Input::FeedText("Añna");
  Step();
  EXPECT_EQ(field->Text(), "Añna");
  EXPECT_EQ(label->Text(), "Añna") << "the label shows what was typed";
  EXPECT_FALSE(placeholder->ActiveSelf());
  // Four of the five places are taken, so the b fits and the rest of the word is dropped rather
  // than the whole of it.
  Input::FeedText("belle");
  Step();
  EXPECT_EQ(field->Text(), "Añnab") << "five characters, the ñ counting as one";
  // Down and up are both fed before the next frame, and the key still has to remove exactly one
  // character.
  Input::FeedKey(Key::Backspace, true);
  Input::FeedKey(Key::Backspace, false);
  Step(2);
  EXPECT_EQ(field->Text(), "Añna");
  // Return ends the edit: the focus goes, and the listener gets the finished text once.
  Input::FeedKey(Key::Return, true);
  Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Añna"}));

  field->SetText("<b>");
  // Three quads, one for each typed character; read as a tag, the text would have drawn none.
  EXPECT_EQ(label->Layout().quads.size(), 3u) << "markup that was typed shows as typed";
  field->SetText("");
  // The placeholder follows the text even when code sets it, with the field out of focus.
  EXPECT_TRUE(placeholder->ActiveSelf());
  EXPECT_EQ(label->Text(), "");
  Tap({540, 960});
  Tap({540, 100});  // A press elsewhere takes the keyboard away.
  EXPECT_FALSE(field->IsFocused());
  // Losing the focus to a press elsewhere ends the edit as Return does, this time with the empty
  // text.
  EXPECT_EQ(ended.back(), "");
}

}  // namespace
}  // namespace engine
