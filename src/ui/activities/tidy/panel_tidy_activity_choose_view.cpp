/*
 * Fills and drives the popup for one tidy level, offering to replay its puzzle or paint its
 * picture. ShowView passes only the level id through the window's context data; OnBeforeShow keeps
 * it in `levelId`, and Refresh, OnReplay and OnPaint each look the level up again through Level().
 * A click reports a funnel event and then hands the level to TidyUILogicCtrl. OnAfterHide forgets
 * the id and lets go of the images, so each showing starts from the context data again.
 */
#include "ui/activities/tidy/panel_tidy_activity_choose_view.h"

#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "picture/textures/cache_extension.h"
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

using Funnel = TidyActivityStatisticsCtrl::Action;
// ShowView stores an int under this key and OnBeforeShow asks for an int, so both sides must
// change type together.
constexpr const char* kViewDataKey = "viewData";

}  // namespace

ENGINE_COMPONENT(Panel_TidyActivityChooseView);

void Panel_TidyActivityChooseView::ShowView(int levelId) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(kViewDataKey, levelId);
  manager->ShowWindow<Panel_TidyActivityChooseView>(std::move(data));
}

void Panel_TidyActivityChooseView::Bind(engine::Fields& fields) {
  fields("content", content)("topPanel", topPanel)("closeBtn", closeBtn)("replayObj", replayObj)(
      "replayTitle", replayTitle)("replayBtn", replayBtn)("replayImage", replayImage)("paintObj", paintObj)(
      "paintTitle", paintTitle)("paintPicBtn", paintPicBtn)("paintImage", paintImage)("paintFinishObj", paintFinishObj)(
      "paintFinishTitle", paintFinishTitle)("paintFinishPicBtn", paintFinishPicBtn)("paintFinishImage",
                                                                                    paintFinishImage);
}

void Panel_TidyActivityChooseView::OnInit() {
  closeBtn->on_click.Add(this, [this] { HideUnlessLocked(); });
  replayBtn->on_click.Add(this, &Panel_TidyActivityChooseView::OnReplay);
  paintPicBtn->on_click.Add(this, &Panel_TidyActivityChooseView::OnPaint);
  // Both paint buttons share one handler, because Refresh shows just one of their two groups at a
  // time.
  paintFinishPicBtn->on_click.Add(this, &Panel_TidyActivityChooseView::OnPaint);
  if (GameUtil::IsIPhoneX() && topPanel) {
    // Adds to the present height, so this belongs in one-time setup: a panel 200 high becomes 288,
    // and a second run would make it 376.
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotch);
  }
}

void Panel_TidyActivityChooseView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  if (topPanel) topPanel->SetActive(true);
  const int* id = showData.Find<int>(kViewDataKey);
  // Context data without an id leaves `levelId` empty, which Refresh turns into a popup with no
  // choices.
  levelId = id ? std::optional<int>(*id) : std::nullopt;
  Refresh();
}

// Null when no id is set or the lookup finds nothing, so callers test the result before using it.
const LevelInfo* Panel_TidyActivityChooseView::Level() const {
  return levelId ? NetDataHelper::GetTidyActivityLevelInfo(*levelId) : nullptr;
}

void Panel_TidyActivityChooseView::Refresh() {
  const LevelInfo* levelInfo = Level();
  if (!levelInfo) {
    for (const auto& part : {replayObj, paintObj, paintFinishObj}) part->SetActive(false);
    return;
  }
  replayObj->SetActive(true);
  replayTitle->SetText(levelInfo->GetLevelDesc());
  // The texture is named after the level: level 12 loads "12_completed". When the load yields
  // nothing, the image is left as it was.
  if (engine::Ref<engine::Texture> texture = replayTexture.Load(std::to_string(levelInfo->levleId) + "_completed")) {
    replayImage->SetTexture(texture);
  }
  const std::string picName = levelInfo->GetPicName();
  // The finished state picks the group, and the title and thumbnail below must go to that same
  // group, since the other one is hidden.
  const bool finished = DataHelper::IsPictureHasFinished(picName);
  paintFinishObj->SetActive(finished);
  paintObj->SetActive(!finished);
  (finished ? paintFinishTitle : paintTitle)->SetText(levelInfo->GetPicDesc());
  LoadThumbnail(finished ? paintFinishImage : paintImage, picName);
}

// Sets the picture from the load callback and, on the first successful load, reports the picture
// as shown. The callback holds its own copies of the image reference and the name, so it doesn't
// depend on the arguments outliving this call.
void Panel_TidyActivityChooseView::LoadThumbnail(const engine::Ref<engine::RawImage>& image,
                                                 const std::string& picName) {
  CacheExtension::LoadPictureSmart(
      image, picName, LoadPriority::Normal, [image, picName](engine::Ref<engine::Texture> texture, auto) {
        if (!texture) return;
        if (image) image->SetTexture(texture);
        // The insert comes first and enters the name even if a later check stops the report, so
        // each picture gets this far once per run of the program.
        if (!shownPictures.insert(picName).second || !FD::DataManager::InstanceNotAutoCreate()) return;
        if (StatisticsHelper_New::IsPicExistOperation(picName, StatisticsImageFunnelOperationNormalType::show)) return;
        if (engine::Ref<Statisticser> statistics = Statisticser::Instance()) {
          statistics->SendImageFunnelNormalEvent(picName, StatisticsImageFunnelOperationNormalType::show,
                                                 StatisticsHelper_New::ImageFunnel_Scenes::kitty_apartment);
        }
      });
}

void Panel_TidyActivityChooseView::OnReplay() {
  const LevelInfo* levelInfo = Level();
  if (IsLock() || !levelInfo) return;
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(
      Funnel::clk_level, NetDataHelper::GetTidyActivityInfo(false, true), levelInfo->levleId, levelInfo->status);
  TidyUILogicCtrl::Instance()->PlayLevel(*levelInfo);
}

void Panel_TidyActivityChooseView::OnPaint() {
  const LevelInfo* levelInfo = Level();
  if (IsLock() || !levelInfo) return;
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(
      Funnel::clk_pic, NetDataHelper::GetTidyActivityInfo(false, true),
      TidyActivityStatisticsCtrl::GetLevelObjStr(levelInfo->levleId), std::string{});
  TidyUILogicCtrl::Instance()->PaintPic(*levelInfo);
}

void Panel_TidyActivityChooseView::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  // Paired with OnBeforeShow, which turns the panel on again.
  if (topPanel) topPanel->SetActive(false);
}

void Panel_TidyActivityChooseView::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // With the id gone, Level() gives null and both click handlers return early.
  levelId.reset();
  CacheExtension::SetTexture(paintImage, engine::Ref<engine::Texture>{});
  CacheExtension::SetTexture(paintFinishImage, engine::Ref<engine::Texture>{});
  replayTexture.Release();
  replayImage->SetTexture(engine::Ref<engine::Texture>{});
}

}  // namespace Tessary::UI
