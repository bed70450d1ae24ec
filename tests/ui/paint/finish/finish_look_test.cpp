/*
 * Opens the loading, finish, replay, detail, jigsaw and recommendation screens on every device in
 * kLookDevices and takes named shots of them at chosen moments. A test first writes the pictures,
 * config or save its screen reads, then shows the window and steps time to the moment worth
 * capturing. Loading progress and server answers are raised by hand as GameResponse events, so
 * nothing is fetched. Where a picture alone would not catch a mistake, the helpers compare world
 * corners of named nodes, and they are called only once the animations have come to rest.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_load.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/load_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/records/temp_picture_records.h"
#include "engine/ui/events/pointer_event.h"
#include "net/config/server_config.h"
#include "net/language/language_proxy.h"
#include "painting/playback/paint_playback_helper.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/paint/detail/detail_btn_comp.h"
#include "ui/paint/detail/panel_paint_detail.h"
#include "ui/paint/detail/panel_wallpaper_detail.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/paint/finish/panel_paint_finish.h"
#include "ui/paint/finish/panel_wallpaper_finish.h"
#include "ui/paint/finish/video_create_comp.h"
#include "ui/paint/jigsaw/jigsaw_fixture.h"
#include "ui/paint/jigsaw/panel_jigsaw_finish.h"
#include "ui/paint/loading/panel_base_loading.h"
#include "ui/paint/loading/panel_load_faild.h"
#include "ui/paint/loading/panel_loading.h"
#include "ui/paint/recommend/recommend_panel.h"
#include "ui/paint/replay/panel_playback_view.h"
#include "ui/widgets/progress/finish_panel_slider.h"

namespace Tessary::UI {
namespace {

/// Shows the finish date on the finish screens made from now on.
void ShowFinishDates() {
  // The result is dropped on purpose: the call is there so that the config object exists before
  // the event below is raised.
  ServerConfig::Instance();
  auto config = std::make_shared<FinishLoadGroupConfigArgs>();
  config->globalConfig["complete_color_date"] = "B";
  GameResponse::NetLoad::onFinishLoadGroupConfig(config);
}

/// The finish date reads clear between the picture and the round buttons, and those clear of the continue button.
void ExpectDateBetweenPictureAndButtons(const Panel_FinishView& finish) {
  // Corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing upwards. So
  // picture[0].y is the picture's lower edge and date[1].y the date's upper one.
  const auto picture = finish.GetNode().FindDescendant("rect_picRoot")->WorldCorners();
  const auto date = finish.GetNode().FindDescendant("picDate")->WorldCorners();
  const auto buttons = finish.GetNode().FindDescendant("rect_btnPanel")->WorldCorners();
  const auto next = finish.GetNode().FindDescendant("btn_continue")->WorldCorners();
  // Edges that just touch pass, here and in the two checks below. Together they fix the order from
  // top to bottom: picture, date, round buttons, continue button.
  EXPECT_LE(date[1].y, picture[0].y) << "the date lies under the picture";
  EXPECT_GE(date[0].y, buttons[1].y) << "the round buttons stay below the date";
  EXPECT_GE(buttons[0].y, next[1].y) << "and above the continue button";
}

/// The paper's scattered dots lie beside the picture's card, none half behind it.
void ExpectDotsBesidePicture(const Panel_FinishView& finish) {
  const auto picture = finish.GetNode().FindDescendant("rect_picRoot")->WorldCorners();
  // The edge is scaled from the picture's own width, so it is right in world units on any device:
  // a picture 900 wide has an edge of 12, one 450 wide an edge of 6.
  const float frame = (picture[2].x - picture[0].x) * 12 / 900;  // the card's edge beyond the picture
  for (const char* name : {"dot_0", "dot_1", "dot_2", "dot_3"}) {
    const auto dot = finish.GetNode().FindDescendant(name)->WorldCorners();
    // Two boxes are apart as soon as one of the four sides separates them. With a picture from x =
    // 100 to 1000 the edge is 12, so a dot passes on the left if it ends at 88 or before, and on
    // the right if it starts at 1012 or later, whatever its height.
    const bool apart = dot[2].x <= picture[0].x - frame || dot[0].x >= picture[2].x + frame ||
                       dot[2].y <= picture[0].y - frame || dot[0].y >= picture[2].y + frame;
    EXPECT_TRUE(apart) << name << " lies behind the picture's card";
  }
}

/// The band at the top of a notched phone's screen, in canvas units, that a button must leave.
constexpr float kNotchBand = 88;

/// How far the top edge of a window's node lies below the top of the screen, in canvas units.
float UnitsBelowTop(const engine::Component& window, std::string_view node) {
  // The window's own node is taken as the screen, so this holds only for windows that fill it.
  const engine::Node& screen = window.GetNode();
  // Canvas units per world unit. A screen 2000 units high that spans 1000 in world space gives 2,
  // so a gap of 50 in world space counts as 100 units.
  const float units = screen.Size().y / (screen.WorldCorners()[1].y - screen.WorldCorners()[0].y);
  return (screen.WorldCorners()[1].y - screen.FindDescendant(node)->WorldCorners()[1].y) * units;
}

// Walks through the loading screens in one go. Each is hidden before the next kind is shown, so
// that no shot has an earlier screen in it.
TEST_P(PaintLookTest, Loading) {
  Game::UI::UIWindowContextData data;
  data.Add(Panel_Loading::kPicNameKey, std::string("pic_7"));
  engine::Ref<Panel_Loading> loading = Manager().ShowWindow<Panel_Loading>(std::move(data));
  ASSERT_TRUE(loading);
  loading->StartProgress(true);
  // No picture is being loaded here. The event alone tells the panel how far a load has come, so
  // it is raised after the window is up and its progress started.
  auto args = std::make_shared<ImageDataLoadProgressArgs>();
  args->progress = 0.55f;
  GameResponse::Load::onImageDataLoadProgress(args);
  StepSeconds(9);
  Shot("paint_loading");
  Manager().HideWindow<Panel_Loading>(false);
  Manager().ShowWindow<Panel_loadFaild>();
  StepSeconds(1);
  Shot("paint_load_failed");
  Manager().HideWindow<Panel_loadFaild>(false);
  // The mask is shown three times with other flags and hidden only after the last, so the later
  // two shots also cover a mask that changes while it is open. Of the first two flags, the second
  // keeps the notice.
  Panel_LoadingMask::ShowView(true, true, 1, 0);
  StepSeconds(1.2);
  Shot("paint_loading_mask");
  // What the saves and shares show: the notice alone, or nothing but the close button.
  Panel_LoadingMask::ShowView(false, true, 1, 0);
  StepSeconds(1.2);
  Shot("paint_loading_mask_notice");
  Panel_LoadingMask::ShowView(false, false, 1, 0);
  StepSeconds(1.2);
  Shot("paint_loading_mask_alone");
  Panel_LoadingMask::HideView();
  StepSeconds(0.5);
  engine::Ref<Panel_BaseLoading> cover = Manager().ShowWindow<Panel_BaseLoading>();
  cover->SetTargetProgress(60);
  StepSeconds(3);
  Shot("paint_base_loading");
}

// Shoots the finish screen while it comes in, once it is in with the daily task's card, and after
// that card has gone. The layout is measured only at the end.
TEST_P(PaintLookTest, PaintFinish) {
  // The daily task's card takes its text from these tables, where {0} is the place for the goal's
  // number. They are loaded before the window is made, as is the task itself.
  FD::DataManager::Instance()->languageProxy()->LoadBuiltinTables(
      R"({"English": {"finish pictures": "Finish {0} pictures", "finish area": "Paint {0} areas",
                      "finish colors": "Finish {0} colors"}})");
  FD::DataManager::Instance()->dailyTaskDataProxy()->Load();
  // The finish screen shows the painted picture in its high size, so that is the one size written.
  WritePaintedPicture("look_pic", PicTextureType::Paint_High, PicAspectType::Normal, 512, 512);
  ShowFinishDates();
  Game::UI::UIWindowContextData data;
  data.Add(Panel_FinishView::kPicNameKey, std::string("look_pic"));
  engine::Ref<Panel_PaintFinish> finish = Manager().ShowWindow<Panel_PaintFinish>(std::move(data));
  ASSERT_TRUE(finish);
  // Early enough to catch the entrance under way; the next shot comes at about 2.8 seconds.
  StepSeconds(0.8);
  Shot("paint_finish_entering");
  StepSeconds(2);
  Shot("paint_finish");
  // The daily task's card fills its bar and bursts at its end: both come from the shared card's layout.
  auto slider = finish->GetNode().FindDescendant("dailyTaskSlider")->GetComponent<FinishPanelSlider>();
  ASSERT_TRUE(slider);
  EXPECT_TRUE(slider->m_imageFrontRT) << "the bar's front";
  EXPECT_TRUE(slider->m_endingParticle) << "the burst at its end";
  StepSeconds(2);  // The daily task's card has slid away.
  Shot("paint_finish_settled");
  // About 4.8 seconds in, nothing moves any more. Measured during the entrance, the corners would
  // be those of nodes still on their way.
  ExpectDateBetweenPictureAndButtons(*finish);
  ExpectDotsBesidePicture(*finish);
}

// The tall picture, twice as high as wide, leaves less room below it, so the date's place is
// checked here as well. The dots are checked on the ordinary finish screen only.
TEST_P(PaintLookTest, WallpaperFinish) {
  WritePaintedPicture("look_wall", PicTextureType::Paint_High, PicAspectType::Wallpaper, 256, 512);
  ShowFinishDates();
  Game::UI::UIWindowContextData data;
  data.Add(Panel_FinishView::kPicNameKey, std::string("look_wall"));
  engine::Ref<Panel_WallpaperFinish> finish = Manager().ShowWindow<Panel_WallpaperFinish>(std::move(data));
  ASSERT_TRUE(finish);
  StepSeconds(3);
  Shot("wallpaper_finish");
  ExpectDateBetweenPictureAndButtons(*finish);
}

// Catches the picture on its way from where the canvas had it to its place in the replay view.
TEST_P(PaintLookTest, ReplayView) {
  WritePaintedPicture("look_pic", PicTextureType::Paint_Low, PicAspectType::Normal, 256, 256);
  // The finish window is loaded before the replay starts, as the replay hands over to it.
  Manager().PreLoadWindow<Panel_PaintFinish>();
  engine::Ref<Panel_PlaybackView> replay = Panel_PlaybackView::ShowView("look_pic", false);
  ASSERT_TRUE(replay);
  // The canvas showed the picture a little lower and larger than the finish screen will.
  engine::Ref<engine::Node> area = replay->GetPicRoot()->Parent();
  CornerInfo corners;
  // The two points span a square of 1000 by 1000 units centred on (0, -200) in the area's own
  // space. TransformPoint turns them into world positions, which is what SetPicPosAndSize is
  // given, so the start lies equally on every device.
  corners.bottomLeft = area->TransformPoint({-500, -700, 0});
  corners.topRight = area->TransformPoint({500, 300, 0});
  replay->SetPicPosAndSize(corners);
  replay->PlayAnimation();
  // A quarter of a second leaves the glide unfinished; a longer step would show the picture at
  // rest.
  StepSeconds(0.25);
  Shot("paint_replay_gliding");
}

// Shoots the detail page of a finished picture from the player's own works, first with its action
// buttons and then with the video card in their place.
TEST_P(PaintLookTest, Detail) {
  // The save has to be loaded before MarkFinished, which adds its record to the loaded player data
  // without checking that there is any.
  FreshPlayer();
  MarkFinished("look_pic");
  WritePaintedPicture("look_pic", PicTextureType::Paint_Low, PicAspectType::Normal, 256, 256);
  WritePaintedPicture("look_pic", PicTextureType::Paint_High, PicAspectType::Normal, 512, 512);
  Game::UI::UIWindowContextData data;
  data.Add(Panel_PaintDetail::kPicNameKey, std::string("look_pic"));
  data.Add(Panel_PaintDetail::kViewTypeKey, PicViewType::MyPaint);
  engine::Ref<Panel_PaintDetail> detail = Manager().ShowWindow<Panel_PaintDetail>(std::move(data));
  ASSERT_TRUE(detail);
  StepSeconds(2);
  Shot("paint_detail");
  // While a video is made its card stands where the action buttons were, which make room for it.
  auto video = detail->GetNode().FindDescendant("videoCreateComp")->GetComponent<VideoCreateComp>();
  ASSERT_TRUE(video);
  // The card is shown directly, without making a video, since only the change of layout matters
  // here.
  video->ShowComp();
  StepSeconds(0.5);
  Shot("paint_detail_video");
  EXPECT_FALSE(detail->GetNode().FindDescendant("old_small")->ActiveInHierarchy()) << "the round buttons";
  EXPECT_FALSE(detail->GetNode().FindDescendant("old_big")->ActiveInHierarchy()) << "the big button";
  video->HideComp();
  StepSeconds(0.5);
  EXPECT_TRUE(detail->GetNode().FindDescendant("old_small")->ActiveInHierarchy()) << "back after the video";
  // The band exists only on devices with a notch, so the others skip this. A button passes when
  // its top edge lies 88 units or more below the top of the screen.
  if (GetParam().notch) {
    EXPECT_GE(UnitsBelowTop(*detail, "old_close"), kNotchBand) << "the close button";
    EXPECT_GE(UnitsBelowTop(*detail, "btn_replay"), kNotchBand) << "the replay button";
  }
}

// Opens the wallpaper page with the same two keys as the ordinary detail page, but from the
// gallery, and then lays the tip with further actions over it.
TEST_P(PaintLookTest, WallpaperDetail) {
  WritePaintedPicture("look_wall", PicTextureType::Paint_Low, PicAspectType::Wallpaper, 128, 256);
  WritePaintedPicture("look_wall", PicTextureType::Paint_High, PicAspectType::Wallpaper, 256, 512);
  Game::UI::UIWindowContextData data;
  data.Add(Panel_PaintDetail::kPicNameKey, std::string("look_wall"));
  data.Add(Panel_PaintDetail::kViewTypeKey, PicViewType::Gallery);
  ASSERT_TRUE(Manager().ShowWindow<Panel_WallpaperDetail>(std::move(data)));
  StepSeconds(2);
  Shot("wallpaper_detail");
  // Only the look of the tip counts, so both of its callbacks do nothing and it is placed at the
  // origin.
  Panel_MoreBtnTipView::ShowView(
      {0, 0, 0}, [] {}, [] {});
  StepSeconds(1);
  Shot("more_tip");
}

// Shoots the same set of four twice: with three pieces painted and, after the third piece is
// finished too, as a whole.
TEST_P(PaintLookTest, Jigsaw) {
  auto owned = std::make_unique<JigsawCatalogue>();
  owned->AddJigsaw("look_set", 4);
  // The catalogue takes over ownership, so the set is added before the move; owned is empty
  // afterwards.
  PictureCatalogue::Use(std::move(owned));
  FreshPlayer();
  for (int i = 0; i < 4; ++i) {
    const std::string piece = "look_set_" + std::to_string(i);
    WritePaintedPicture(piece, PicTextureType::NoPaint_Low, PicAspectType::Normal, 128, 128, true);
    // Piece 2 gets its unpainted picture but no painted ones and no finished mark. That leaves
    // three of four finished, and the page shows progress instead of a whole set.
    if (i == 2) continue;
    WritePaintedPicture(piece, PicTextureType::Paint_Low, PicAspectType::Normal, 128, 128);
    WritePaintedPicture(piece, PicTextureType::Paint_High, PicAspectType::Normal, 256, 256);
    MarkFinished(piece);
  }
  Panel_JigsawFinish::ShowView("look_set_0", true, nullptr, {}, {});
  StepSeconds(1);
  Shot("jigsaw_progress");
  engine::Ref<Panel_JigsawFinish> page = Manager().GetWindow<Panel_JigsawFinish>();
  ASSERT_TRUE(page);
  if (GetParam().notch) {
    EXPECT_GE(UnitsBelowTop(*page, "closeBtn"), kNotchBand) << "the close button";
  }
  // The page is closed before piece 2 is finished, so the second ShowView opens it afresh and
  // reads the new state of the save.
  Manager().HideWindow<Panel_JigsawFinish>(false);
  WritePaintedPicture("look_set_2", PicTextureType::Paint_Low, PicAspectType::Normal, 128, 128);
  WritePaintedPicture("look_set_2", PicTextureType::Paint_High, PicAspectType::Normal, 256, 256);
  MarkFinished("look_set_2");
  Panel_JigsawFinish::ShowView("look_set_2", true, nullptr, {}, {});
  StepSeconds(1.5);
  Shot("jigsaw_complete");
  // The catalogue is shared by the whole program, so the set is taken out again before another
  // test looks for pictures.
  PictureCatalogue::Use(nullptr);
}

// Shoots the recommendations below the finish screen, first peeking in and then opened by a tap.
TEST_P(PaintLookTest, Recommendations) {
  // This has to come before the window is shown, as with the finish dates: the setting turns on
  // the variant with recommendations.
  ServerConfig::Instance();
  auto config = std::make_shared<FinishLoadGroupConfigArgs>();
  config->globalConfig["recommend_test"] = "B";
  GameResponse::NetLoad::onFinishLoadGroupConfig(config);
  WritePaintedPicture("look_pic", PicTextureType::Paint_High, PicAspectType::Normal, 512, 512);
  auto answer = std::make_shared<FinishLoadRecommendPictureArgs>();
  // The answer names 24 pictures, and each gets a stored unpainted image, so the list can fill
  // without a download.
  for (int i = 0; i < 24; ++i) {
    TempData_GalleryPicture picture;
    picture.picName = "look_rec_" + std::to_string(i);
    WritePaintedPicture(picture.picName, PicTextureType::NoPaint_Low, PicAspectType::Normal, 128, 128, true);
    answer->picList.push_back(picture);
  }
  Game::UI::UIWindowContextData data;
  data.Add(Panel_FinishView::kPicNameKey, std::string("look_pic"));
  engine::Ref<Panel_PaintFinish> finish = Manager().ShowWindow<Panel_PaintFinish>(std::move(data));
  ASSERT_TRUE(finish);
  StepSeconds(1);
  // The answer is prepared earlier but raised only once the screen is up, as a real answer would
  // come in while the player looks at it.
  GameResponse::NetLoad::onAfterFinishLoadRecommendPicture(answer);
  StepSeconds(2);
  Shot("recommend_peek");
  engine::PointerEventData tap;
  // The handler is called directly with an empty pointer event, so the shot does not depend on
  // where the peeking strip lies on a given device.
  Find(*finish, "dragComponent")->GetComponent<RecommendContentDragComponent>()->OnPointerClick(tap);
  StepSeconds(1);
  Shot("recommend_open");
}

// Runs every PaintLookTest once per device and puts the device's name into the test's name.
// GoogleTest wants these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, PaintLookTest, testing::ValuesIn(kLookDevices),
                         [](const testing::TestParamInfo<LookDevice>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tessary::UI
