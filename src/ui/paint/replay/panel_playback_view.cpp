/*
 * Runs the replay window from its opening to the exit event. ShowView packs the picture name and
 * wallpaper flag into the context data, and OnBeforeShow reads them back, loads the picture and
 * hides every visible part. SetPicPosAndSize then places the picture and PlayAnimation makes it
 * visible and moves it, so the placement has to come first. The end of that move starts the
 * preprocessing, whose callback starts the playback. Playback end, skip and failed preprocessing
 * all end in Hide, and OnBeforeHide sends the exit event.
 */
#include "ui/paint/replay/panel_playback_view.h"

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/textures/cache_extension.h"
#include "ui/paint/finish/panel_paint_finish.h"
#include "ui/paint/finish/panel_wallpaper_finish.h"
#include "ui/paint/replay/pic_paint_date_component.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_PlaybackView);

namespace {

constexpr float kBgFadeSeconds = 0.2f;
constexpr float kRevealDelay = 0.2f;
constexpr float kRevealSeconds = 0.5f;

}  // namespace

engine::Ref<Panel_PlaybackView> Panel_PlaybackView::ShowView(const std::string& picName, bool isWallPaper) {
  auto manager = Game::UI::UIManager::Instance();
  // Without a UI manager no window is opened and the caller gets an empty reference.
  if (!manager) return {};
  Game::UI::UIWindowContextData data;
  data.Add(kPicNameKey, picName);
  data.Add(kIsWallPaperKey, isWallPaper);
  return manager->ShowWindow<Panel_PlaybackView>(std::move(data));
}

void Panel_PlaybackView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Normal;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void Panel_PlaybackView::OnInitEnd() {
  if (btn_skip) {
    btn_skip->on_click.Add(this, &Panel_PlaybackView::OnSkip);
    canvasGroup_skipBtn = btn_skip->GetNode().GetComponent<engine::CanvasGroup>();
    // The fade in StartReplay works on a canvas group, so one is added when the button's node has
    // none.
    if (!canvasGroup_skipBtn) canvasGroup_skipBtn = btn_skip->GetNode().AddComponent<engine::CanvasGroup>();
  }
  s_instance = engine::Ref<Panel_PlaybackView>(this);
  if (PicPaintDateComponent* date = picDate.Get()) {
    date->Init();
    // When the test is off the date node stays inactive, and StartReplay then leaves its fade out.
    date->SetActive(ServerConfigHelper::GetCompleteDateABTest(), false);
  }
}

void Panel_PlaybackView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const std::string* picName = showData.Find<std::string>(kPicNameKey);
  m_picName = picName ? *picName : std::string();
  // A missing flag counts as false, so the target is then taken from the ordinary finish screen.
  const bool* wallpaper = showData.Find<bool>(kIsWallPaperKey);
  m_isWallPaper = wallpaper && *wallpaper;
  if (!m_picName.empty()) {
    // This still picture is what glides to the target; OnPreprocessed later swaps in the playback
    // texture on the same image.
    CacheExtension::LoadPictureSmart(rawImage, m_picName, LoadPriority::High, {});
  }
  if (PicPaintDateComponent* date = picDate.Get()) {
    date->SetDateByPicName(m_picName);
    date->SetAlpha(0);
  }
  PrepareAnimation();
}

void Panel_PlaybackView::PrepareAnimation() {
  auto manager = Game::UI::UIManager::Instance();
  engine::Ref<engine::Node> target;
  if (manager) {
    if (m_isWallPaper) {
      if (auto finish = manager->GetWindow<Panel_WallpaperFinish>()) target = finish->GetPicRoot();
    } else if (auto finish = manager->GetWindow<Panel_PaintFinish>()) {
      target = finish->GetPicRoot();
    }
  }
  // The finish window has to exist by now, because its picture area supplies both the end position
  // and the end size. An area at y 40 gives a target of y 140 through kTargetLift.
  if (const engine::Node* area = target.Get()) {
    m_targetPos = area->AnchoredPosition() + glm::vec2(0, kTargetLift);
    m_targetSize = area->Size();
  }
  if (picRoot) picRoot->SetActive(false);
  if (canvasGroup_skipBtn) canvasGroup_skipBtn->SetAlpha(0);
  if (img_bg) img_bg->SetAlpha(0);
  if (PicPaintDateComponent* date = picDate.Get()) date->SetAlpha(0);
}

void Panel_PlaybackView::SetPicPosAndSize(const CornerInfo& cornerInfo) {
  engine::Node* root = picRoot.Get();
  if (!root) return;
  engine::Ref<engine::Node> parent = root->Parent();
  if (!parent) return;
  // Both corners are brought into the parent's space before the position and size are set. Their
  // midpoint becomes the position and their difference the size: corners (-300, -200) and (300,
  // 400) give position (0, 100) and size 600 by 600.
  const glm::vec3 bottomLeft = parent->InverseTransformPoint(cornerInfo.bottomLeft);
  const glm::vec3 topRight = parent->InverseTransformPoint(cornerInfo.topRight);
  root->SetAnchoredPosition(glm::vec2(bottomLeft + topRight) * 0.5f);
  root->SetSizeDelta(glm::vec2(topRight - bottomLeft));
}

void Panel_PlaybackView::PlayAnimation() {
  if (picRoot) picRoot->SetActive(true);
  // An earlier run is killed first, so that two sequences never pull the same picture in different
  // directions.
  m_seq.Kill();
  // All three tweens start together. The background is opaque after 0.2 seconds, but the move
  // lasts 0.5, so StartReplay runs at 0.5.
  m_seq = engine::Sequence::Create(engine::Ref<engine::Object>(this))
              .Insert(0, engine::Tween::Fade(engine::Ref<engine::Graphic>(img_bg), 1, kBgFadeSeconds))
              .Insert(0, engine::Tween::SizeDelta(picRoot, m_targetSize, kMoveSeconds))
              .Insert(0, engine::Tween::AnchorMove(picRoot, m_targetPos, kMoveSeconds))
              .OnComplete(this, &Panel_PlaybackView::StartReplay);
}

void Panel_PlaybackView::StartReplay() {
  m_replaySeq.Kill();
  // The skip button fades in from 0.2 to 0.7 seconds after the move ends, independently of how
  // long the preprocessing takes.
  m_replaySeq = engine::Sequence::Create(engine::Ref<engine::Object>(this))
                    .Insert(kRevealDelay, engine::Tween::Fade(canvasGroup_skipBtn, 1, kRevealSeconds));
  if (PicPaintDateComponent* date = picDate.Get()) {
    if (date->GetNode().ActiveInHierarchy()) m_replaySeq.Insert(kRevealDelay, date->DOFade(1, kRevealSeconds));
  }
  // The helper is driven through static calls, so any playback left in it is broken off before
  // this picture is prepared.
  PaintPlaybackHelper::BreakAndResetPlayback();
  engine::Ref<Panel_PlaybackView> self(this);
  PaintPlaybackHelper::Preprocess(m_picName, PaintPlaybackType::OnPaintFinish, [self](bool success) {
    if (self) self->OnPreprocessed(success);
  });
}

void Panel_PlaybackView::OnPreprocessed(bool success) {
  // The answer can arrive after the player has skipped; a window that is hidden or locked ignores
  // it and starts no playback.
  if (!IsShown() || IsLock()) return;
  if (!success) {
    Hide();
    return;
  }
  // The texture is switched only after successful preprocessing, so the loaded picture stays
  // visible until then.
  if (rawImage) rawImage->SetTexture(PaintPlaybackHelper::GetPlaybackTexture());
  engine::Ref<Panel_PlaybackView> self(this);
  PaintPlaybackHelper::Play(m_picName, [self] {
    if (self) self->OnReplayFinished();
  });
}

void Panel_PlaybackView::OnReplayFinished() {
  // The same guard as in OnSkip, so a skip pressed just as the replay ends does not hide the
  // window a second time.
  if (IsShown() && !IsLock()) Hide();
}

void Panel_PlaybackView::OnSkip() {
  if (IsShown() && !IsLock()) Hide();
}

void Panel_PlaybackView::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  if (!UIBridge::onAfterPaintViewExit.HasHandlers()) return;
  auto args = std::make_shared<PaintViewExitArgs>();
  // The reason is the same whether the replay ran out, was skipped or could not be prepared, so
  // listeners cannot tell these cases apart.
  args->exitReason = PaintViewExitArgs::ExitReason::PaintFinish;
  args->picName = m_picName;
  args->isWallPaper = m_isWallPaper;
  UIBridge::onAfterPaintViewExit(args);
}

void Panel_PlaybackView::Bind(engine::Fields& fields) {
  fields("img_bg", img_bg)("picRoot", picRoot)("rawImage", rawImage)("btn_skip", btn_skip);
  // The date is optional in the layout, which is why each use of picDate tests it first.
  fields.Optional("picDate", picDate);
}

}  // namespace Tessary::UI
