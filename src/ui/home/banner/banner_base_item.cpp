/*
 * Fills the items of the home banner and answers their taps. SetItem stores the config, applies
 * its texts and button, and starts loading the background, which arrives later through a callback.
 * Derived handlers call the base handler first, which reports the click, and then do their own
 * action. Those that open a link or a picture also need a config and a loaded background, while
 * the tidy and divert items act at once. Whether the background is loaded is read from the image
 * itself, so there is no separate flag to keep in step.
 */
#include "ui/home/banner/banner_base_item.h"
#include "ui/popups/promotion/divert_hazelwick.h"

#include <algorithm>

#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "commerce/analytics/send_point_repeat_check.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "net/api/config_parser_util.h"
#include "picture/textures/cache_extension.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"
#include "ui/navigation/game_helper.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

// Optional fields may be unbound, so a null node is passed over here instead of at each call.
void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// Components are switched through their node. A reference to a Node matches the plain overload
// above, which is preferred over a template.
template <typename T>
void Activate(const engine::Ref<T>& component, bool active) {
  if (component) component->GetNode().SetActive(active);
}

}  // namespace

ENGINE_COMPONENT(BannerItem_Show);
ENGINE_COMPONENT(BannerItem_OutLink);
ENGINE_COMPONENT(BannerItem_InnerLink);
ENGINE_COMPONENT(BannerItem_OutWebLink);
ENGINE_COMPONENT(BannerItem_Picture);
ENGINE_COMPONENT(BannerPictureComp);
ENGINE_COMPONENT(BannerItem_TidyAvtivity);
ENGINE_COMPONENT(BannerItem_DivertHazelwick);

void BannerBaseItem::Bind(engine::Fields& fields) {
  // These fields are optional because banner layouts may lack some of them; code that uses one
  // must test it for null.
  fields.Optional("bg", bg).Optional("loadingObj", loadingObj).Optional("toppanel", toppanel);
  fields.Optional("totalBtn", totalBtn).Optional("title", title).Optional("des", des);
  fields.Optional("btn", btn).Optional("btnTxt", btnTxt);
}

void BannerBaseItem::OnInit() {
  Game::UI::BaseUIComponent::OnInit();
  // Either button, or both, may be present; they lead to the same click path.
  for (const auto& button : {btn, totalBtn}) {
    if (button) button->on_click.Add(this, [this] { OnBtnClick(); });
  }
}

void BannerBaseItem::OnDestroy() { ReleaseBackground(); }

bool BannerBaseItem::IsLoaded() const { return bg && bg->HasTexture(); }

void BannerBaseItem::SetItem(std::optional<NetBannerConfig> config, int order) {
  // Stored before SetContent, since the texts and the background are both read from m_config.
  m_config = std::move(config);
  m_order = order;
  SetContent();
}

void BannerBaseItem::SetContent() {
  SetBannerConfigUI();
  LoadBackground();
}

void BannerBaseItem::SetBannerConfigUI() {
  if (!m_config) return;
  auto text = [](const engine::Ref<LocalizationAgent>& agent, const std::string& key) {
    if (!agent) return;
    // The node is switched on as well as off, so an item given a new config shows a title again
    // after one without it.
    agent->GetNode().SetActive(!key.empty());
    if (!key.empty()) agent->SetText(key);
  };
  text(title, m_config->titleKey());
  text(des, m_config->descKey());
  // Both values are needed: a button text without a colour hides the button.
  const bool hasButton = !m_config->btnText().empty() && !m_config->btnColor().empty();
  Activate(btn, hasButton);
  if (!hasButton) return;
  if (btnTxt) btnTxt->SetText(m_config->btnText());
  if (btn) {
    if (auto image = btn->GetNode().GetComponent<engine::UIImage>()) {
      image->SetColor(ConfigParserUtil::StringToIntRGBAColor(m_config->btnColor()));
    }
  }
}

void BannerBaseItem::LoadBackground() {
  // Returning before OnBeforeLoadPic keeps the loading sign from being switched on for a picture
  // that was never requested.
  if (!m_config || m_config->picId().empty()) return;
  OnBeforeLoadPic();
  // The load can end after this item has gone, so the callback holds a reference and tests it
  // before use.
  engine::Ref<BannerBaseItem> self(this);
  CacheExtension::LoadPicture(bg, m_config->picId(), PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (self) self->OnFinishLoadPic(texture);
                              });
}

void BannerBaseItem::OnBeforeLoadPic() {
  // Dropping the old picture first makes IsLoaded false during the load, so link and picture taps
  // do nothing until the new one is in.
  ReleaseBackground();
  Activate(loadingObj, true);
  Activate(toppanel, false);
}

void BannerBaseItem::OnFinishLoadPic(engine::Ref<engine::Texture> texture) {
  // Without a texture the item stays in its loading state, because the switches at the end are not
  // reached.
  if (!texture || !bg) return;
  bg->SetTexture(texture);
  // Cover the whole banner in the picture's proportions, centred; the banner's mask clips what lies beyond. The
  // image is stretched to its banner, so its size is set as such and not as a difference to it.
  const glm::vec2 size = GetNode().Size();
  const glm::vec2 picture{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  // These tests prevent a division by zero and keep a banner that has no size yet from shrinking
  // the image to nothing.
  if (picture.x > 0 && picture.y > 0 && size.x > 0 && size.y > 0) {
    // The larger ratio covers both sides. A 400 x 200 picture in a 600 x 200 banner has ratios 1.5
    // and 1, so it becomes 600 x 300 and overhangs by 100 in height. The smaller ratio would leave
    // gaps at the sides.
    const float scale = std::max(size.x / picture.x, size.y / picture.y);
    bg->GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, picture.x * scale);
    bg->GetNode().SetSizeWithCurrentAnchors(engine::Axis::Vertical, picture.y * scale);
  }
  Activate(loadingObj, false);
  Activate(toppanel, true);
}

void BannerBaseItem::RefreshLoadedPicture() { LoadBackground(); }

void BannerBaseItem::ReleaseBackground() { CacheExtension::SetTexture(bg, {}); }

void BannerBaseItem::DestroyItem() {
  // With no config, GetBannerId returns nothing, so a late tap is not reported and the link and
  // picture handlers stop early.
  m_config.reset();
  ReleaseBackground();
}

std::optional<std::string> BannerBaseItem::GetBannerId() const {
  if (!m_config) return std::nullopt;
  return std::to_string(m_config->id());
}

void BannerBaseItem::OnBtnClickHandle() {
  const std::optional<std::string> id = GetBannerId();
  if (!id || id->empty()) return;
  // The list of clicked ids lives in a shared instance, not in the item, so a second tap on banner
  // 7 sends nothing even from another item with that id.
  if (SendPoint_RepeatCheck::AddIfAbsent(SendPoint_RepeatCheck::Instance()->bannersHaveClickList, *id)) {
    StatisticsHelper_New::Send_MainView_TopBannerEvent(StatisticsHelper_New::Action_MainView_TopBanner::click, *id);
  }
}

void BannerItem_OutLink::OnBtnClickHandle() {
  // Reporting comes before the checks, so a tap on a banner that is still loading counts as a
  // click although no link opens.
  BannerBaseItem::OnBtnClickHandle();
  if (!m_config || !IsLoaded()) return;
  GameHelper::OpenBannerOutLink(m_config->action());
  StatisticsHelper_New::Send_Social_Network(StatisticsHelper_New::Action_Social_Network::link_out,
                                            StatisticsHelper_New::Scene_Social_Network::link_out_banner, {});
}

void BannerItem_InnerLink::OnBtnClickHandle() {
  BannerBaseItem::OnBtnClickHandle();
  if (!m_config || !IsLoaded()) return;
  if (auto popups = CheckToShowPopWindowCtrl::Instance()) popups->OpenInnerLink(m_config->action());
}

void BannerItem_OutWebLink::OnBtnClickHandle() {
  BannerBaseItem::OnBtnClickHandle();
  // An empty address is also refused here, before it can reach the platform SDK.
  if (!m_config || !IsLoaded() || m_config->action().empty()) return;
  if (auto sdk = SDK::SDKManager::Instance()) sdk->OpenUrl(m_config->action());
}

void BannerPictureComp::OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) {
  m_picName = pictureName.value_or("");
  m_picTypeInUI = picTypeInUI;
  // Name and type are stored before the lookup, so they are up to date on both paths. Without data
  // the old picture is removed and hidden and the loading sign shown, so a reused item does not
  // display the previous picture.
  m_picData = DataHelper::GetPicDataWithType(m_picName, picTypeInUI);
  if (m_picData) {
    OnRefresh();
    return;
  }
  if (rawImage) {
    rawImage->SetTexture(engine::Ref<engine::Texture>());
    rawImage->GetNode().SetActive(false);
  }
  Activate(loadingObj, true);
}

void BannerPictureComp::OnRefresh() { LoadPicture(LoadPriority::Normal); }

void BannerItem_Picture::Bind(engine::Fields& fields) {
  BannerBaseItem::Bind(fields);
  fields("pictureComp", pictureComp);
}

void BannerItem_Picture::SetItem(std::optional<NetBannerConfig> config, int order) {
  BannerBaseItem::SetItem(std::move(config), order);
  // `config` has been moved from by now, so the picture name must come from m_config. The base
  // call has to run first to fill it.
  if (pictureComp && m_config) pictureComp->RefreshData(m_config->extraPic(), PicTypeInUI::baseType);
}

void BannerItem_Picture::RefreshLoadedPicture() {
  BannerBaseItem::RefreshLoadedPicture();
  // This item has two pictures, the background and the one to paint, and each is refreshed on its
  // own.
  if (pictureComp) pictureComp->Refresh();
}

void BannerItem_Picture::DestroyItem() {
  BannerBaseItem::DestroyItem();
  if (pictureComp) pictureComp->Release();
}

void BannerItem_Picture::OnBtnClickHandle() {
  BannerBaseItem::OnBtnClickHandle();
  if (!m_config || !IsLoaded() || m_config->extraPic().empty()) return;
  // The background can be ready before the thumbnail. The player then gets a message, whereas the
  // checks above end without a word.
  if (!pictureComp || !pictureComp->HasThumbnail()) {
    Panel_CommonTipView::CheckToShowView(LocalizationAgent::GetText("Picture will be ready soon"));
    return;
  }
  // Without a listener nobody would receive the arguments, so none are built.
  if (!UIBridge::onPictureItemClick.HasHandlers()) return;
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = m_config->extraPic();
  args->viewType = PicViewType::TopBanner;
  args->picTypeInUI = PicTypeInUI::baseType;
  UIBridge::onPictureItemClick(args);
}

void BannerItem_TidyAvtivity::OnBtnClickHandle() {
  BannerBaseItem::OnBtnClickHandle();
  // Neither config nor background is checked, so the tap works while the picture is loading. The
  // controller itself stops when there is no activity to open.
  TidyUILogicCtrl::Instance()->OpenTidyActivityFromEntrance(EntranceType::banner);
}

void BannerItem_TidyAvtivity::RefreshLoadedPicture() {
  BannerBaseItem::RefreshLoadedPicture();
  CheckSendShowEvent();
}

void BannerItem_TidyAvtivity::CheckSendShowEvent() {
  // An item that is inactive, itself or through a parent, is not on screen and must not count as
  // shown.
  if (!GetNode().ActiveInHierarchy()) return;
  TidyActivityStatisticsCtrl::Instance()->CheckToSendTidyBannerShow();
}

void BannerItem_DivertHazelwick::OnBtnClickHandle() {
  BannerBaseItem::OnBtnClickHandle();
  Hazelwick::DivertHazelwickControl::Instance()->ShowView();
}

}  // namespace Tessary::UI
