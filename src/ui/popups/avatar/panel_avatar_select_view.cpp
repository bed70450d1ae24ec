/*
 * Runs the popup where the player previews avatar frames and puts one in use. Each showing reads
 * the frame in use into curConfig, fills one cell per list entry, then sets the marks, the tip,
 * the large preview and the change button from curConfig. A tap on a cell only moves curConfig;
 * the change button is what saves the choice and reports it to the statistics. Cells are pooled in
 * cacheList, so a rebuild reuses them before it clones item_prefab.
 */
#include "ui/popups/avatar/panel_avatar_select_view.h"

#include <algorithm>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "facades/content/net_data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

// A notch takes this much more of the top and of the bottom band.
constexpr float kNotchHeight = 88;

// A null list counts as empty, so the pointers from NetDataHelper can be passed in unchecked.
bool Contains(const std::vector<std::string>* list, const std::string& id) {
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

// Returns a copy, so the result does not lean on the pointer staying valid. An id without a config
// gives nullopt, which in this window also stands for the no-frame choice.
std::optional<AvatarFrameConfig> ConfigOf(const std::string& id) {
  if (const AvatarFrameConfig* config = NetDataHelper::GetAvatarConfig(id)) return *config;
  return std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(Panel_AvatarSelectView);

void Panel_AvatarSelectView::ShowView() {
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->ShowWindow<Panel_AvatarSelectView>();
  }
}

void Panel_AvatarSelectView::Bind(engine::Fields& fields) {
  fields("content", content)("topPanel", topPanel)("avatarBaseItem", avatarBaseItem)("closeBtn", closeBtn)(
      "listPanel", listPanel)("scrollRect", scrollRect)("bottomPanel", bottomPanel)("changeBtn", changeBtn)("tip", tip)(
      "item_prefab", item_prefab);
}

void Panel_AvatarSelectView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_AvatarSelectView::OnInit() {
  closeBtn->on_click.Add(this, &Panel_AvatarSelectView::OnCloseClick);
  changeBtn->on_click.Add(this, &Panel_AvatarSelectView::OnChangeBtnClick);
  avatarBaseItem->Init();
  // The prefab is only the template for TakeCell, so it stays hidden; RebuildList switches each
  // cell on.
  item_prefab->GetNode().SetActive(false);
}

void Panel_AvatarSelectView::OnInitEnd() {
  if (GameUtil::IsIPhoneX()) {
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchHeight);
    bottomPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, bottomPanel->Size().y + kNotchHeight);
  }
  // The insets use the final band heights, so this has to follow the notch growth. With a top band
  // of 200 the list's upper offset is -200, or -288 on a notched phone.
  listPanel->SetOffsetMax({listPanel->OffsetMax().x, -topPanel->Size().y});
  listPanel->SetOffsetMin({listPanel->OffsetMin().x, bottomPanel->Size().y});
}

void Panel_AvatarSelectView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  BaseWindow::OnBeforeShow(showData);
  // A leftover fling is stopped first, or it could carry the list away from the position set next.
  scrollRect->StopMovement();
  scrollRect->SetVerticalNormalizedPosition(1);
  curConfig = ConfigOf(NetDataHelper::GetCurrentAvatar());
  avatarBaseItem->LoadUserIcon();
  RebuildList();
  SetCurrentSelectedUI();
}

// Ids without a config are left out. With b and a unlocked and a catalogue of a, b, c, the entries
// are no-frame, b, a, c.
std::vector<AvatarListItemData> Panel_AvatarSelectView::GetItemDatas() {
  const engine::Ref<Panel_AvatarSelectView> self(this);
  auto click = [self](const std::optional<AvatarFrameConfig>& config) {
    if (self) self->OnItemClick(config);
  };
  const std::vector<std::string>* unlocked = NetDataHelper::GetAllUnlockAvatar();
  const std::vector<std::string>* fresh = NetDataHelper::GetNewUnlockAvatar();
  std::vector<AvatarListItemData> datas;
  // The no-frame cell is added unconditionally, counts as unlocked and is not marked new, so the
  // list has at least one entry.
  datas.emplace_back(std::nullopt, false, true, click);
  if (unlocked) {
    for (const std::string& id : *unlocked) {
      if (std::optional<AvatarFrameConfig> config = ConfigOf(id)) {
        datas.emplace_back(std::move(config), Contains(fresh, id), true, click);
      }
    }
  }
  const std::vector<std::string>* catalogue = NetDataHelper::GetAvatarIdList();
  if (!catalogue) return datas;
  for (const std::string& id : *catalogue) {
    // Unlocked frames were handled above; without this test they would show up a second time, as
    // locked.
    if (Contains(unlocked, id)) continue;
    if (std::optional<AvatarFrameConfig> config = ConfigOf(id)) {
      datas.emplace_back(std::move(config), Contains(fresh, id), false, click);
    }
  }
  return datas;
}

// Moves the shown cells to the pool, hidden but not destroyed. Null cells are dropped on the way.
void Panel_AvatarSelectView::RecycleAll() {
  for (const engine::Ref<AvatarListItem>& cell : listItems) {
    if (!cell) continue;
    cell->Recycle();
    cell->GetNode().SetActive(false);
    cacheList.push_back(cell);
  }
  listItems.clear();
}

// Skips null entries in the pool, then falls back to a clone. Only a fresh clone needs Init, as a
// pooled cell has had it. The result is null when the clone has no AvatarListItem, and RebuildList
// then leaves that entry out.
engine::Ref<AvatarListItem> Panel_AvatarSelectView::TakeCell() {
  while (!cacheList.empty()) {
    engine::Ref<AvatarListItem> cell = cacheList.front();
    cacheList.erase(cacheList.begin());
    if (cell) return cell;
  }
  engine::Ref<engine::Node> node = item_prefab->GetNode().Clone(scrollRect->Content(), false);
  engine::Ref<AvatarListItem> cell = node ? node->GetComponent<AvatarListItem>() : engine::Ref<AvatarListItem>();
  if (cell) cell->Init();
  return cell;
}

void Panel_AvatarSelectView::RebuildList() {
  RecycleAll();
  for (AvatarListItemData& data : GetItemDatas()) {
    engine::Ref<AvatarListItem> cell = TakeCell();
    if (!cell) continue;
    cell->GetNode().SetActive(true);
    cell->SetItemData(std::move(data));
    listItems.push_back(cell);
  }
}

// An empty id marks the no-frame cell; its empty frame name also clears the frame from the
// preview.
void Panel_AvatarSelectView::SetCurrentSelectedUI() {
  const std::string id = PreviewedId();
  for (const engine::Ref<AvatarListItem>& cell : listItems) {
    if (cell) cell->SetSelect(id);
  }
  RefreshChangeBtn();
  tip->SetText(curConfig ? curConfig->desc : std::string(kDefaultFrameTip));
  avatarBaseItem->LoadAvatar(curConfig ? curConfig->avatarName : std::string());
}

// No frame needs no unlock. With a in use, the button is off for a and for a locked c, and on for
// an unlocked b or for no frame.
bool Panel_AvatarSelectView::ChangeEnabled() const {
  const std::string id = PreviewedId();
  return (id.empty() || NetDataHelper::GetAvatarIsUnlock(id)) && id != NetDataHelper::GetCurrentAvatar();
}

void Panel_AvatarSelectView::RefreshChangeBtn() {
  const bool enabled = ChangeEnabled();
  changeBtn->SetInteractable(enabled);
  // The image's own grey keeps its rounded corners.
  if (engine::Ref<engine::UIImage> image = changeBtn->GetNode().GetComponent<engine::UIImage>()) {
    image->SetGrey(!enabled);
  }
}

// Nothing is saved here, so locked frames can be tapped and previewed as well.
void Panel_AvatarSelectView::OnItemClick(const std::optional<AvatarFrameConfig>& config) {
  if (IsLock()) return;
  curConfig = config;
  SetCurrentSelectedUI();
}

void Panel_AvatarSelectView::OnChangeBtnClick() {
  if (IsLock()) return;
  const std::string id = PreviewedId();
  if (id == NetDataHelper::GetCurrentAvatar()) return;
  // The button is greyed for a locked frame, but a press may still reach it.
  if (!ChangeEnabled()) return;
  // Saved before the refreshes, because ChangeEnabled compares the preview with the saved id; once
  // they are equal the button turns grey.
  NetDataHelper::SetCurrentAvatar(id);
  for (const engine::Ref<AvatarListItem>& cell : listItems) {
    if (cell) cell->RefreshItem();
  }
  RefreshChangeBtn();
  StatisticsHelper_New::Send_Avatar_Frame(StatisticsHelper_New::Action_Avatar_Frame::change_avater, id);
  StatisticsHelper_New::SendProperty_AvatarFrame(id);
}

// The Android back key takes this path too, so it is also ignored while the window is locked.
void Panel_AvatarSelectView::OnCloseClick() {
  if (!IsLock()) Hide();
}

void Panel_AvatarSelectView::OnAfterHide(const Game::UI::UIWindowContextData& hideData) {
  BaseWindow::OnAfterHide(hideData);
  RecycleAll();
  avatarBaseItem->ReleaseTexture();
  // The new marks are cleared only after hiding, so a rebuild during the showing would still find
  // them.
  NetDataHelper::ClearNewUnlockAvatar();
}

void Panel_AvatarSelectView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(content, BgMask(), std::move(onComplete));
}

void Panel_AvatarSelectView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(content, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
