/*
 * Draws a player's portrait inside an avatar frame and wraps that picture as an entry in a list of
 * avatars. Both images load asynchronously and stay hidden until a texture arrives, with a default
 * icon standing in for the portrait. The list entry takes its data through SetItemData, which
 * starts the loads and sets the marks, and gives data and textures back in Recycle. The in-use
 * mark and the selection mark are separate: RefreshUI sets the first, SetSelect the second.
 */
#include "ui/popups/avatar/avatar_items.h"

#include "data/records/login_types.h"
#include "data/records/picture_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "picture/textures/cache_extension.h"

namespace Tessary::UI {
namespace {

void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// A missing node counts as inactive.
bool Active(const engine::Ref<engine::Node>& node) { return node && node->ActiveSelf(); }

}  // namespace

ENGINE_COMPONENT(AvatarBaseItem);
ENGINE_COMPONENT(AvatarListItem);

// ---- AvatarBaseItem -----------------------------------------------------------------------------------------------

void AvatarBaseItem::Bind(engine::Fields& fields) {
  fields("defaultIcon", defaultIcon)("userIcon", userIcon)("avatarFrame", avatarFrame);
}

// Uses the account's portrait when the player is logged in; a logged-out player, missing account
// data or an empty address all end with the default icon. Needs userIcon bound, while defaultIcon
// may be absent.
void AvatarBaseItem::LoadUserIcon() {
  std::string portrait;
  if (DataHelper::IsPlayerLogined()) {
    if (std::shared_ptr<PlayerLoginData> account = DataHelper::GetPlayerLoginData()) portrait = account->portraitUrl;
  }
  userIcon->GetNode().SetActive(false);
  // The default icon goes up before the request, so it also remains when the load brings no
  // texture.
  Activate(defaultIcon, true);
  if (portrait.empty()) {
    CacheExtension::SetTexture(userIcon, {});
    return;
  }
  const engine::Ref<AvatarBaseItem> self(this);
  CacheExtension::LoadPicture(userIcon, portrait, PicTextureType::NetImageIcon, PicAspectType::Normal,
                              PicSourceType::ThirdpartPortrait, LoadPriority::Normal,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                AvatarBaseItem* item = self.Get();
                                // The item may be gone by the time the picture arrives, so it is
                                // tested along with the texture.
                                if (!item || !texture) return;
                                CacheExtension::SetTexture(item->userIcon, texture);
                                item->userIcon->GetNode().SetActive(true);
                                Activate(item->defaultIcon, false);
                              });
}

void AvatarBaseItem::LoadAvatar(const std::string& avatarName) {
  avatarFrame->GetNode().SetActive(false);
  if (avatarName.empty()) {
    CacheExtension::SetTexture(avatarFrame, {});
    return;
  }
  const engine::Ref<AvatarBaseItem> self(this);
  CacheExtension::LoadPicture(avatarFrame, avatarName, PicTextureType::NetImageIcon, PicAspectType::Normal,
                              PicSourceType::Default, LoadPriority::Normal,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                AvatarBaseItem* item = self.Get();
                                if (!item || !texture) return;
                                CacheExtension::SetTexture(item->avatarFrame, texture);
                                item->avatarFrame->GetNode().SetActive(true);
                              });
}

void AvatarBaseItem::ReleaseTexture() {
  CacheExtension::SetTexture(userIcon, {});
  // An empty texture takes the place of the loaded one, but the nodes keep their active state
  // until the next load.
  CacheExtension::SetTexture(avatarFrame, {});
}

bool AvatarBaseItem::UserIconShown() const { return userIcon && userIcon->GetNode().ActiveSelf(); }
bool AvatarBaseItem::FrameShown() const { return avatarFrame && avatarFrame->GetNode().ActiveSelf(); }

// ---- AvatarListItem -----------------------------------------------------------------------------------------------

void AvatarListItem::Bind(engine::Fields& fields) {
  fields("avatarItem", avatarItem)("btn", btn)("selectObjs", selectObjs)("lockObj", lockObj)("chooesObjs", chooesObjs)(
      "redPointObj", redPointObj);
}

void AvatarListItem::OnInit() {
  avatarItem->Init();
  btn->on_click.Add(this, &AvatarListItem::OnClick);
}

void AvatarListItem::OnClick() {
  if (m_itemData && m_itemData->clickHandle) m_itemData->clickHandle(m_itemData->config);
}

// Takes the entry's data and starts both loads. An empty optional clears the data and leaves
// images and marks as they were; Recycle is what drops the textures.
void AvatarListItem::SetItemData(std::optional<AvatarListItemData> data) {
  m_itemData = std::move(data);
  if (m_itemData) {
    avatarItem->LoadUserIcon();
    // Data without a configuration passes an empty name, which clears the frame.
    avatarItem->LoadAvatar(m_itemData->config ? m_itemData->config->avatarName : std::string());
  }
  RefreshUI();
}

void AvatarListItem::RefreshUI() {
  if (!m_itemData) return;
  // Compares with the avatar the player currently uses, not with the one tapped in the list.
  const bool inUse = NetDataHelper::GetCurrentAvatar() == m_itemData->Id();
  for (const engine::Ref<engine::Node>& mark : chooesObjs) Activate(mark, inUse);
  Activate(lockObj, !m_itemData->isUnLock);
  Activate(redPointObj, m_itemData->redTip);
}

void AvatarListItem::SetSelect(const std::string& id) {
  // An entry without data is never selected, even for an empty id.
  const bool selected = m_itemData && m_itemData->Id() == id;
  for (const engine::Ref<engine::Node>& mark : selectObjs) Activate(mark, selected);
}

void AvatarListItem::Recycle() {
  // With the data gone, OnClick finds no handler and does nothing until SetItemData fills the
  // entry again.
  m_itemData.reset();
  avatarItem->ReleaseTexture();
}

// The first mark can speak for the others, since SetSelect gives them all the same state; Chosen
// relies on RefreshUI in the same way.
bool AvatarListItem::Selected() const { return !selectObjs.empty() && Active(selectObjs.front()); }
bool AvatarListItem::Chosen() const { return !chooesObjs.empty() && Active(chooesObjs.front()); }
bool AvatarListItem::Locked() const { return Active(lockObj); }
bool AvatarListItem::RedPointShown() const { return Active(redPointObj); }

}  // namespace Tessary::UI
