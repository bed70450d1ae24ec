/*
 * Declares the popup that offers replaying or painting a tidy level. It keeps the level's id
 * rather than a pointer, and swaps between two paint groups depending on whether the picture is
 * finished.
 */
#pragma once

#include <optional>
#include <set>
#include <string>

#include "ui/activities/tidy/tidy_list_parts.h"
#include "ui/activities/tidy/tidy_tip_views.h"

namespace engine {
class RawImage;
}  // namespace engine

namespace Tessary::UI {

class LocalizationAgent;

/// A finished room's choice: play its puzzle again, or paint its picture.
class Panel_TidyActivityChooseView final : public TidyPopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/TidyActivity/Panel_TidyActivityChooseView");
  // Extra height given to `topPanel` when GameUtil::IsIPhoneX() holds.
  static constexpr float kNotch = 88;

  Panel_TidyActivityChooseView() : TidyPopupWindow(0.75f) {}
  static void ShowView(int levelId);
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  // A tap on the mask closes the popup by the same route as `closeBtn`.
  void OnClickBgMask() override { HideUnlessLocked(); }

 private:
  // Use the pointer at once and don't keep it; call again for each use.
  const LevelInfo* Level() const;
  void Refresh();
  void LoadThumbnail(const engine::Ref<engine::RawImage>& image, const std::string& picName);
  void OnReplay();
  void OnPaint();

  engine::Ref<engine::Node> topPanel;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<engine::Node> replayObj;
  engine::Ref<LocalizationAgent> replayTitle;
  engine::Ref<Game::UI::ScaleButton> replayBtn;
  engine::Ref<engine::RawImage> replayImage;
  // This group is for a picture still to be painted and `paintFinishObj` for a finished one.
  // Refresh shows exactly one of them, or neither when there is no level.
  engine::Ref<engine::Node> paintObj;
  engine::Ref<LocalizationAgent> paintTitle;
  engine::Ref<Game::UI::ScaleButton> paintPicBtn;
  engine::Ref<engine::RawImage> paintImage;
  engine::Ref<engine::Node> paintFinishObj;
  engine::Ref<LocalizationAgent> paintFinishTitle;
  engine::Ref<Game::UI::ScaleButton> paintFinishPicBtn;
  engine::Ref<engine::RawImage> paintFinishImage;
  /// The level shown, looked up in the store whenever it is wanted.
  std::optional<int> levelId;
  // Owns the texture shown in `replayImage`; OnAfterHide releases it.
  TidyTextureHandle replayTexture;
  /// Pictures whose show has been reported, once each.
  static inline std::set<std::string> shownPictures;
};

}  // namespace Tessary::UI
