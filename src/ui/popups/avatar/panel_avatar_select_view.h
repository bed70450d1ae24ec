#pragma once

#include <optional>
#include <vector>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"
#include "ui/popups/avatar/avatar_items.h"

namespace engine {
class Node;
class ScrollRect;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class LocalizationAgent;

/// Where the player previews the avatar frames, locked ones too, and puts an unlocked one in use. Opened from the
/// head of the account block in the settings.
class Panel_AvatarSelectView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/AvatarView/Panel_AvatarSelectView");

  static constexpr const char* kDefaultFrameTip = "Default avatar frame.";

  static void ShowView();

  /// The list's entries: the no-frame cell, the unlocked frames in unlock order, then the locked ones in catalogue
  /// order.
  std::vector<AvatarListItemData> GetItemDatas();

  const std::vector<engine::Ref<AvatarListItem>>& ListItems() const { return listItems; }
  const std::optional<AvatarFrameConfig>& CurConfig() const { return curConfig; }
  bool ChangeEnabled() const;
  engine::Ref<AvatarBaseItem> Preview() const { return avatarBaseItem; }

  void OnItemClick(const std::optional<AvatarFrameConfig>& config);
  void OnChangeBtnClick();

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { OnCloseClick(); }

 private:
  void OnCloseClick();
  void RebuildList();
  void RecycleAll();
  engine::Ref<AvatarListItem> TakeCell();
  void SetCurrentSelectedUI();
  void RefreshChangeBtn();
  std::string PreviewedId() const { return curConfig ? curConfig->uuid : std::string(); }

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> topPanel;
  engine::Ref<AvatarBaseItem> avatarBaseItem;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<engine::Node> listPanel;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Node> bottomPanel;
  engine::Ref<Game::UI::ScaleButton> changeBtn;
  engine::Ref<LocalizationAgent> tip;
  std::vector<engine::Ref<AvatarListItem>> listItems;
  std::optional<AvatarFrameConfig> curConfig;
  engine::Ref<AvatarListItem> item_prefab;
  std::vector<engine::Ref<AvatarListItem>> cacheList;
};

}  // namespace Tessary::UI
