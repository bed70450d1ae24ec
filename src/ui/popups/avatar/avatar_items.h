#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/base_ui_component.h"
#include "net/avatars/avatar_frame_config.h"

namespace engine {
class Node;
class RawImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

/// The player's head with a frame around it: the sign-in provider's portrait when there is one, else the default
/// head.
class AvatarBaseItem final : public Game::UI::BaseUIComponent {
 public:
  /// The portrait of the signed-in player, over the default head once it has loaded.
  void LoadUserIcon();
  /// The frame picture of that name; an empty name shows no frame.
  void LoadAvatar(const std::string& avatarName);
  /// Gives both cached textures back.
  void ReleaseTexture();

  bool UserIconShown() const;
  bool FrameShown() const;

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Node> defaultIcon;
  engine::Ref<engine::RawImage> userIcon;
  engine::Ref<engine::RawImage> avatarFrame;
};

/// One cell of the frame list: the frame (none for the no-frame cell), whether it is new to the player and unlocked,
/// and what a tap on it does.
struct AvatarListItemData {
  AvatarListItemData(std::optional<AvatarFrameConfig> config, bool redTip, bool unlocked,
                     std::function<void(const std::optional<AvatarFrameConfig>&)> click)
      : config(std::move(config)), clickHandle(std::move(click)), redTip(redTip), isUnLock(unlocked) {}

  /// The frame's id; empty for the no-frame cell.
  std::string Id() const { return config ? config->uuid : std::string(); }

  std::optional<AvatarFrameConfig> config;
  std::function<void(const std::optional<AvatarFrameConfig>&)> clickHandle;
  bool redTip = false;
  bool isUnLock = false;
};

/// A cell of the frame list, with its marks: previewed, in use, locked and new.
class AvatarListItem final : public Game::UI::BaseUIComponent {
 public:
  void SetItemData(std::optional<AvatarListItemData> data);
  void RefreshUI();
  void RefreshItem() { RefreshUI(); }
  /// Shows the preview mark when `id` is this cell's frame.
  void SetSelect(const std::string& id);
  void Recycle();

  const std::optional<AvatarListItemData>& itemData() const { return m_itemData; }
  engine::Ref<Game::UI::ScaleButton> button() const { return btn; }
  bool Selected() const;
  bool Chosen() const;
  bool Locked() const;
  bool RedPointShown() const;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void OnClick();

  engine::Ref<AvatarBaseItem> avatarItem;
  engine::Ref<Game::UI::ScaleButton> btn;
  std::vector<engine::Ref<engine::Node>> selectObjs;
  engine::Ref<engine::Node> lockObj;
  std::vector<engine::Ref<engine::Node>> chooesObjs;
  engine::Ref<engine::Node> redPointObj;
  std::optional<AvatarListItemData> m_itemData;
};

}  // namespace Tessary::UI
