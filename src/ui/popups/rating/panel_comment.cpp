/*
 * Lets the player pick a number of stars and sends them on according to the choice. OnInitEnd
 * numbers the stars and gives each a handler, so a tap travels from the button through StarItem to
 * SetStarCount, which redraws the stars, the texts and, at the first tap, the rate button.
 * OnRateClick then compares the choice with the number of stars found: a full rating goes to
 * GotoComment, a lower one to Panel_CommentTip. Both windows are destroyed after they hide.
 */
#include "ui/popups/rating/panel_comment.h"

#include "common/prefs/game_prefs.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/navigation/game_helper.h"

namespace Tessary::UI {
namespace {

constexpr float kGrowTime = 0.2f;

}  // namespace

ENGINE_COMPONENT(StarItem);
ENGINE_COMPONENT(Panel_Comment);
ENGINE_COMPONENT(Panel_CommentTip);

// --- a star ---

void StarItem::OnWindowInit() {
  _image = GetNode().GetComponent<engine::UIImage>();
  _btn = GetNode().GetComponent<engine::Button>();
  if (_btn) _btn->on_click.Add(this, &StarItem::OnBtnClick);
}

void StarItem::Setup(int id, int suffix, std::function<void(StarItem&)> handler) {
  _id = id;
  _suffix = suffix;
  BtnHandler = std::move(handler);
}

void StarItem::OnBtnClick() {
  // A tap before Setup, or after a Setup with an empty handler, does nothing.
  if (BtnHandler) BtnHandler(*this);
}

// --- the prompt ---

void Panel_Comment::OnInitEnd() {
  _starItems.clear();
  if (starGroup) {
    for (size_t i = 0; i < starGroup->ChildCount(); ++i) {
      engine::Ref<engine::Node> child = starGroup->Child(i);
      engine::Ref<StarItem> star = child ? child->GetComponent<StarItem>() : engine::Ref<StarItem>();
      // Children without a StarItem are skipped and leave no gap, since the position is taken from
      // the stars collected so far.
      if (!star) continue;
      const int position = static_cast<int>(_starItems.size());
      // The id is one more than the index, so it equals the number of stars to light: the third
      // star has index 2 and id 3.
      star->Setup(position + 1, position, [self = engine::Ref<Panel_Comment>(this)](StarItem& tapped) {
        if (self) self->SetStarCount(tapped.Id());
      });
      _starItems.push_back(star);
    }
  }
  // Taken before OnBeforeShow shortens the card, which always works from this full height.
  if (bg) bg_originHeight = bg->Size().y;
  // The rate button's label is the shared button's own.
  if (!lb_btn && rateBtn) {
    if (engine::Ref<engine::Node> text = rateBtn->FindDescendant("lb_text"))
      lb_btn = text->GetComponent<engine::Label>();
  }
}

void Panel_Comment::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // A count of 0 empties the stars and sets the opening texts without starting the growth, which
  // needs a positive count.
  SetStarCount(0);
  if (rateBtn) rateBtn->SetActive(false);
  // Leaves out the room for the hidden rate button: a card of 700 opens at 580, and the first tap
  // adds the 120 back.
  if (bg) bg->SetSizeWithCurrentAnchors(engine::Axis::Vertical, bg_originHeight - offsetHeight);
}

void Panel_Comment::SetStarCount(int count) {
  _starCount = count;
  for (size_t i = 0; i < _starItems.size(); ++i) {
    engine::Ref<engine::UIImage> image = _starItems[i] ? _starItems[i]->StarImage() : engine::Ref<engine::UIImage>();
    // With a count of 3, indices 0 to 2 get the full star and the rest the empty one.
    if (image) image->SetSprite(static_cast<int>(i) < count ? sprite_star : sprite_emptyStar);
  }
  const int total = static_cast<int>(_starItems.size());
  const char* title = languageKey1;
  const char* text = languageKey2;
  // The inactive button marks the first tap. Later taps find it active and skip this block, so the
  // card does not grow again.
  if (count > 0 && rateBtn && !rateBtn->ActiveSelf()) {
    rateBtn->SetActive(true);
    // Starts from nothing, so that the scale steps below make the button pop up.
    rateBtn->SetLocalScale(glm::vec3(0, 0, 1));
    m_growSequence.Kill();
    m_growSequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
    if (bg) {
      const glm::vec2 size = bg->SizeDelta();
      m_growSequence.Append(engine::Tween::SizeDelta(bg, {size.x, size.y + offsetHeight}, kGrowTime));
    }
    // The button overshoots to 1.1 and then settles at 1 in half the time.
    m_growSequence.Append(engine::Tween::Scale(rateBtn, glm::vec3(1.1f, 1.1f, 1), kGrowTime));
    m_growSequence.Append(engine::Tween::Scale(rateBtn, glm::vec3(1, 1, 1), kGrowTime / 2));
  }
  // The test for a positive count comes first because an empty star group would otherwise match 0
  // with 0 and show the thanks.
  if (count > 0 && count == total) {
    title = languageKey5;
    text = languageKey6;
  } else if (count > 0) {
    title = languageKey3;
    text = languageKey4;
  }
  if (lb_describe1) lb_describe1->SetText(DataHelper::GetLocalizationText(title));
  if (lb_describe2) lb_describe2->SetText(DataHelper::GetLocalizationText(text));
}

void Panel_Comment::OnRateClick() {
  // Stored before the branch, so a low rating is kept as well as a full one.
  Game::GamePrefs::SetInt(kStarCountKey, _starCount);
  if (_starCount < static_cast<int>(_starItems.size())) {
    Hide(true);
    Game::UI::UIManager::Instance()->ShowWindow<Panel_CommentTip>();
    return;
  }
  GameHelper::GotoComment();
  Hide(true);
}

void Panel_Comment::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == rateBtn) {
    OnRateClick();
  } else if (button == closeBtn) {
    Hide(true);
  }
}

void Panel_Comment::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // The growth is ended before the window goes, because its tweens act on the window's own nodes.
  m_growSequence.Kill();
  Game::UI::UIManager::Instance()->DestroyWindow(engine::Ref<Game::UI::BaseWindow>(this));
}

void Panel_Comment::Bind(engine::Fields& fields) {
  fields("panel", panel)("bg", bg)("starGroup", starGroup)("lb_describe1", lb_describe1)("lb_describe2", lb_describe2)(
      "rateBtn", rateBtn)("closeBtn", closeBtn)("sprite_star", sprite_star)("sprite_emptyStar", sprite_emptyStar);
  // Optional because OnInitEnd looks for the label under the rate button when the field is
  // missing.
  fields.Optional("lb_btn", lb_btn);
}

// --- the feedback note ---

void Panel_CommentTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == okBtn) {
    // The mail is opened first, then the note hides; the other two buttons only hide it.
    GameHelper::GotoEmail_ContactUs();
    Hide(true);
  } else if (button == laterBtn || button == closeBtn) {
    Hide(true);
  }
}

void Panel_CommentTip::OnAfterHide(const Game::UI::UIWindowContextData&) {
  Game::UI::UIManager::Instance()->DestroyWindow(engine::Ref<Game::UI::BaseWindow>(this));
}

void Panel_CommentTip::Bind(engine::Fields& fields) {
  fields("bg", bg)("closeBtn", closeBtn)("laterBtn", laterBtn)("okBtn", okBtn);
}

}  // namespace Tessary::UI
