/*
 * Builds three dialogs on a shared base that wires the buttons and ignores closing while the
 * window is locked. The rules window and the activity tip each load an asset from the Easter
 * package and keep the release function that came with it, to be called when the asset is no
 * longer shown. The rules content is kept from one showing to the next, while the tip's picture is
 * loaded for each showing. The unlock-all prompt carries its caller's action through the window's
 * context data and runs it on confirm.
 */
#include "ui/activities/easter/easter_popups.h"

#include "device/packages/ya_game_loader.h"
#include "engine/anim/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "framework/extensions/static_tool.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/easter_ui_logic.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {
namespace {

void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

ENGINE_COMPONENT(EasterInfoContent);
ENGINE_COMPONENT(Panel_EasterActivityInfo);
ENGINE_COMPONENT(Panel_EasterActivityTip);
ENGINE_COMPONENT(Panel_UnlockAllTip);

// ---- Rules drawing

void EasterInfoContent::Bind(engine::Fields& fields) {
  fields.Optional("skeletonPlayer", skeletonPlayer).Optional("eftObj", eftObj);
}

void EasterInfoContent::PlayAnimation() {
  // Ends a loop that may still be running; otherwise two loops would switch the same effect on and
  // off at different times.
  StopAnimation();
  if (skeletonPlayer) skeletonPlayer->Show();
  m_routine = StartRoutine(AnimationLoop());
}

void EasterInfoContent::StopAnimation() {
  if (skeletonPlayer) skeletonPlayer->Stop();
  Activate(eftObj, false);
  m_routine.Stop();
}

engine::Routine EasterInfoContent::AnimationLoop() {
  // The loop works on its own copies of the references, so it reads no member after a wait.
  engine::Ref<UISkeletonPlayer> clip = skeletonPlayer;
  engine::Ref<engine::Node> effect = eftObj;
  // One round takes 16 seconds: the clip starts at 0, the effect shows from 13 to 16, then the
  // clip starts over. The loop has no end of its own and runs until StopAnimation stops the
  // routine.
  for (;;) {
    if (clip) clip->Play(0, false, true);
    co_await engine::Seconds(kClipSeconds);
    Activate(effect, true);
    co_await engine::Seconds(kEffectSeconds);
    Activate(effect, false);
  }
}

// ---- Dialogs

void EasterPopupWindow::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("gotBtn", gotBtn);
}

void EasterPopupWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  PopupWindow::OnInitProperty(property);
  // Set after the base has filled in the property, so a given value wins; without one, the base's
  // value stands.
  if (maskAlpha_) property.bgMaskAlpha = *maskAlpha_;
}

void EasterPopupWindow::OnInit() {
  if (closeBtn) closeBtn->on_click.Add(this, &EasterPopupWindow::HideUnlessLocked);
  // OnGotClick is virtual, so a dialog that overrides it gets the tap in place of the plain close.
  if (gotBtn) gotBtn->on_click.Add(this, [this] { OnGotClick(); });
}

void EasterPopupWindow::HideUnlessLocked() {
  if (!IsLock()) Hide();
}

// ---- Rules window

void Panel_EasterActivityInfo::Bind(engine::Fields& fields) {
  EasterPopupWindow::Bind(fields);
  fields("contentRoot", contentRoot).Optional("easterInfoContent", easterInfoContent);
}

void Panel_EasterActivityInfo::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  LoadContent();
  if (easterInfoContent) easterInfoContent->PlayAnimation();
}

void Panel_EasterActivityInfo::LoadContent() {
  // Content that loaded is reused at later showings. A failed load is not repeated by this window,
  // which then shows without its drawing. A missing contentRoot returns before the attempt is
  // marked.
  if (easterInfoContent || m_contentTried || !contentRoot) return;
  m_contentTried = true;
  auto loaded = YAGameLoader::Instance()->LoadYAssetSync<engine::Node>(GameYAPackage::Easter, kContentAsset, true);
  if (!loaded || !*loaded) return;
  // Kept until OnDestroyWindow, because the node made from the asset stays in use across hiding
  // and showing.
  yAsset = loaded->Release;
  engine::Ref<engine::Node> node = loaded->Object;
  node->SetParent(contentRoot, false);
  // Scale, position and rotation are reset to neutral and the size is taken from contentRoot, so
  // the drawing fills its parent whatever transform it was saved with.
  node->SetLocalScale(glm::vec3(1));
  node->SetLocalPosition(glm::vec3(0));
  node->SetLocalRotation(glm::quat(1, 0, 0, 0));
  node->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, contentRoot->Size().x);
  node->SetSizeWithCurrentAnchors(engine::Axis::Vertical, contentRoot->Size().y);
  easterInfoContent = node->GetComponent<EasterInfoContent>();
  if (easterInfoContent) easterInfoContent->Init();
  // Comes last, so that the new node is already in the window's tree when the render order is
  // worked out.
  CFrameWork::StaticTool::ReCalcRenderOrder(NodeRef(), GetNode().GetComponent<engine::Canvas>(), MinPanelDepth());
}

void Panel_EasterActivityInfo::OnBeforeHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeHide(data);
  // Stops the endless loop while the window is hidden; the content itself stays for the next
  // showing.
  if (easterInfoContent) easterInfoContent->StopAnimation();
}

void Panel_EasterActivityInfo::OnDestroyWindow() {
  // The content is released before the package asset it came from, and both members are then
  // cleared so that neither is released twice.
  if (easterInfoContent) easterInfoContent->Release();
  easterInfoContent = {};
  if (yAsset) yAsset();
  yAsset = {};
}

engine::Tween Panel_EasterActivityInfo::Fade(float from, float to, Game::UI::Action onComplete) {
  engine::Ref<engine::CanvasGroup> group = GetNode().GetComponent<engine::CanvasGroup>();
  if (!group) group = GetNode().AddComponent<engine::CanvasGroup>();
  engine::Ref<UISkeletonPlayer> clip = easterInfoContent ? easterInfoContent->Clip() : engine::Ref<UISkeletonPlayer>();
  // The starting alpha is applied at once to the group and the clip, so neither stays at its old
  // alpha until the tween's first step.
  group->SetAlpha(from);
  if (clip) clip->SetAlpha(from);
  return engine::Tween::Float(group, from, to, kFadeSeconds,
                              [group, clip](float alpha) {
                                if (group) group->SetAlpha(alpha);
                                if (clip) clip->SetAlpha(alpha);
                              })
      .OnComplete(std::move(onComplete));
}

void Panel_EasterActivityInfo::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Fade(0, 1, std::move(onComplete));
}

void Panel_EasterActivityInfo::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Fade(1, 0, std::move(onComplete));
}

// ---- Activity tip

void Panel_EasterActivityTip::Bind(engine::Fields& fields) {
  EasterPopupWindow::Bind(fields);
  fields("rawImage", rawImage);
}

void Panel_EasterActivityTip::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  // OnAfterHide empties this, so each showing loads the picture again. After a failed load it
  // stays empty, and the next showing tries once more.
  if (!yAssetResult_bg) {
    auto loaded =
        YAGameLoader::Instance()->LoadYAssetSync<engine::Texture>(GameYAPackage::Easter, kPictureAsset, false);
    if (loaded && *loaded) {
      yAssetResult_bg = loaded->Release;
      if (rawImage) rawImage->SetTexture(loaded->Object);
    }
  }
  // Counts the showing even when the picture could not be loaded.
  NetDataHelper::AddEasterActivityShowRecord();
}

void Panel_EasterActivityTip::OnGotClick() {
  // This override replaces the base's close, so it has to check the lock itself; otherwise a tap
  // during the animation would open the detail view.
  if (IsLock()) return;
  EasterUIlogic::Instance()->ShowActivityDetailFormEnterance(EasterUIlogic::EnterType::billboard);
  Hide();
}

void Panel_EasterActivityTip::OnAfterHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnAfterHide(data);
  // Waits until the window is fully hidden, so the picture stays visible through the exit
  // animation.
  ReleasePicture();
}

void Panel_EasterActivityTip::ReleasePicture() {
  // The image lets go of the texture before the asset is released, so it never draws a released
  // one. Calling this again from OnDestroyWindow is harmless, since the release function is
  // cleared.
  if (rawImage) rawImage->SetTexture(engine::Ref<engine::Texture>());
  if (yAssetResult_bg) yAssetResult_bg();
  yAssetResult_bg = {};
}

// ---- Unlock-all prompt

engine::Ref<Panel_UnlockAllTip> Panel_UnlockAllTip::ShowView(std::function<void()> action) {
  auto manager = Game::UI::UIManager::Instance();
  // Without a window manager no prompt appears, the action is dropped and the caller gets an empty
  // reference.
  if (!manager) return {};
  Game::UI::UIWindowContextData context("unlock_all");
  // OnBeforeShow reads the action back under this same key, so the two strings must match.
  context.AddAction("action", std::move(action));
  return manager->ShowWindow<Panel_UnlockAllTip>(true, std::move(context));
}

void Panel_UnlockAllTip::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  onOkHandle = data.GetAction("action");
}

void Panel_UnlockAllTip::OnBeforeHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeHide(data);
  // Closing by any route drops the action, so whatever it captured is not held by a hidden window.
  onOkHandle = {};
}

void Panel_UnlockAllTip::OnGotClick() {
  if (IsLock()) return;
  // Taken first: hiding forgets it.
  std::function<void()> action = onOkHandle;
  // An empty action is allowed; confirming then just closes the prompt.
  if (action) action();
  Hide();
}

}  // namespace Tessary::UI
