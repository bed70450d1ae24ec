/*
 * Declares the rating prompt, its stars and the note that follows a low rating. The prompt owns
 * the choice, while a star knows only its number and the handler it was given, so stars do not
 * depend on the prompt's type. The prompt and the note are separate windows: the first hides
 * itself before it asks for the second, and no rating is passed between them.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_listener.h"

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
class UIImage;
}  // namespace engine

namespace Tessary::UI {

/// One star of the rating prompt.
class StarItem final : public Game::UI::WindowListener {
 public:
  void OnWindowInit() override;

  engine::Ref<engine::UIImage> StarImage() const { return _image; }
  engine::Ref<engine::Button> Btn() const { return _btn; }
  int Id() const { return _id; }
  int Suffix() const { return _suffix; }
  // Replaces the number and the handler together; the handler receives the star that was tapped.
  void Setup(int id, int suffix, std::function<void(StarItem&)> handler);

 private:
  void OnBtnClick();

  engine::Ref<engine::UIImage> _image;
  engine::Ref<engine::Button> _btn;
  // Counts from 1 once Setup has run in the prompt; 0 means not yet set up.
  int _id = 0;
  // The zero-based place in the row, one less than the id.
  int _suffix = 0;
  std::function<void(StarItem&)> BtnHandler;
};

/// Asks the player to rate the game with one to five stars: five lead to the store's rating page, fewer to a note
/// that offers to write to us.
class Panel_Comment final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_Comment/Panel_Comment");

  // The height the card lacks while the rate button is hidden. It is subtracted before the show
  // and added at the first tap, so both places must use the same value.
  static constexpr float offsetHeight = 120;
  // The texts go in pairs, title and line: the first pair for no stars, the second for some and
  // the third for all. They are lookup keys for the translations, so changing one changes which
  // entry is found.
  static constexpr const char* languageKey1 = "DO YOU LIKE OUR GAME?";
  static constexpr const char* languageKey2 = "Show your love";
  static constexpr const char* languageKey3 = "Your Opinioin Matters!";
  static constexpr const char* languageKey4 = "Leave us a review to let us know";
  static constexpr const char* languageKey5 = "Thank You!";
  static constexpr const char* languageKey6 = "How about a rating on Google Play, then?";
  // Holds the last rating confirmed with the rate button, not one merely tapped.
  static constexpr const char* kStarCountKey = "CommentStarCount";
  static constexpr const char* kShownKey = "IsShownCommentWindow";

  int StarCount() const { return _starCount; }
  const std::vector<engine::Ref<StarItem>>& Stars() const { return _starItems; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void SetStarCount(int count);
  void OnRateClick();

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> bg;
  engine::Ref<engine::Node> starGroup;
  engine::Ref<engine::Label> lb_describe1;
  engine::Ref<engine::Label> lb_describe2;
  engine::Ref<engine::Node> rateBtn;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Label> lb_btn;
  engine::Ref<engine::Sprite> sprite_star;
  engine::Ref<engine::Sprite> sprite_emptyStar;
  // 0 until a star is tapped, and set back to 0 before each show.
  int _starCount = 0;
  // In the order of the group's children; its size is what counts as a full rating.
  std::vector<engine::Ref<StarItem>> _starItems;
  float bg_originHeight = 0;
  // Kept as a member so that it can be killed when the window hides before the growth has ended.
  engine::Sequence m_growSequence;
};

/// After a rating below five stars: offers to write to us.
class Panel_CommentTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_Comment/Panel_CommentTip");

  void Bind(engine::Fields& fields) override;

 protected:
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  // The note has no separate panel node, so its background serves as the popup's panel.
  engine::Ref<engine::Node> PopupPanel() const override { return bg; }

 private:
  engine::Ref<engine::Node> bg;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> laterBtn;
  engine::Ref<engine::Node> okBtn;
};

}  // namespace Tessary::UI
