/*
 * Animates a tab button with three sequences: press feedback, the change to the selected look, and
 * the way back. The first two are built once, kept alive after they finish and replayed; the way
 * back is built anew for each run. Building the selection sequence also records the resting
 * heights that the way back returns to, so it has to happen while the nodes are still at rest.
 * Press and release feedback are one sequence run forwards or backwards, with a single slot for
 * the callback that waits for its end.
 */
#include "ui/widgets/press/menu_item_tween.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"

namespace Tessary::UI {
namespace {

// Shared by the press feedback, which scales the parent, and by the dip of btn_root at the start
// of the selection.
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.1f;
// The way back has its own fixed length and does not follow m_tweenTime.
constexpr float kResetSeconds = 0.2f;
constexpr engine::Ease kOut = engine::Ease::OutQuad;

// Turns an unset graphic into an empty node reference, so the builders can pass the result on
// without dereferencing null.
engine::Ref<engine::Node> NodeOf(const engine::Ref<engine::Graphic>& graphic) {
  return graphic ? graphic->NodeRef() : engine::Ref<engine::Node>();
}

}  // namespace

ENGINE_COMPONENT(MenuItemTween);

void MenuItemTween::Start() {
  // PlayAmplifyScaleTween may have built the sequence already. Building again would take the
  // heights of nodes that may have moved as their resting heights.
  if (!m_AmplifySequence) BuildSelection();
}

void MenuItemTween::BuildFeedback() {
  // A node without a parent scales itself instead.
  const engine::Node* parent = GetNode().ParentPtr();
  m_feendBack = engine::Sequence::Create(NodeRef())
                    .Append(engine::Tween::Scale(parent ? GetNode().Parent() : NodeRef(), kPressedScale, kPressSeconds))
                    .SetAutoKill(false)
                    .OnComplete(this, &MenuItemTween::OnFeedbackForward)
                    .OnRewind(this, &MenuItemTween::OnFeedbackBack);
  // Building must not start the motion; the click and reset calls choose the direction.
  m_feendBack.Pause();
}

void MenuItemTween::ClickFeedBackTween(Action finish) {
  if (!m_feendBack) BuildFeedback();
  // Replaces a callback that is still waiting, which is then dropped uncalled. A release during
  // the 0.1 second press therefore cancels the press's callback.
  m_feedbackFinish = std::move(finish);
  m_feendBack.PlayForward();
}

void MenuItemTween::ResetFeedBackTween(Action finish) {
  if (!m_feendBack) BuildFeedback();
  m_feedbackFinish = std::move(finish);
  m_feendBack.PlayBackwards();
}

void MenuItemTween::OnFeedbackForward() {
  // The slot is emptied before the call, so a callback that starts another feedback can store a
  // new one there without losing it, and none runs twice.
  if (Action finish = std::exchange(m_feedbackFinish, nullptr)) finish();
}

void MenuItemTween::OnFeedbackBack() {
  if (Action finish = std::exchange(m_feedbackFinish, nullptr)) finish();
}

void MenuItemTween::BuildSelection() {
  // These reads come before any tween moves the nodes. The targets below are offsets from them,
  // such as 10 above for enabel_root, and PlayResetScaleTween goes back to the plain values.
  if (enabel_root) orginalEableRootPosY = enabel_root->LocalPosition().y;
  if (disable_root) orginalDisableRootPosY = disable_root->LocalPosition().y;
  if (choosedImg) orginalChoosedImgPosY = choosedImg->GetNode().LocalPosition().y;
  // With the default 0.3, btn_root shrinks until 0.15 and grows back from 0.16 to 0.31, while
  // chooseImgBg reaches full size at 0.2 and pulses from 0.22 to 0.32. The start offsets are
  // literals tuned to each other, so a change of m_tweenTime shifts the ends but not the starts.
  const float half = m_tweenTime / 2;
  m_AmplifySequence =
      engine::Sequence::Create(NodeRef())
          .Insert(0, engine::Tween::Scale(btn_root, kPressedScale, half).SetEase(kOut))
          .Insert(0.16f, engine::Tween::Scale(btn_root, 1, half).SetEase(kOut))
          .Insert(0, engine::Tween::LocalMoveY(enabel_root, orginalEableRootPosY + 10, m_tweenTime).SetEase(kOut))
          .Insert(0, engine::Tween::Scale(enabel_root, 1, m_tweenTime).SetEase(kOut))
          .Insert(0.08f, engine::Tween::Fade(choosedImg, 1, 0.24f).SetEase(kOut))
          .Insert(0,
                  engine::Tween::LocalMoveY(NodeOf(choosedImg), orginalChoosedImgPosY + 23, m_tweenTime).SetEase(kOut))
          .Insert(0, engine::Tween::LocalMoveY(disable_root, orginalDisableRootPosY + 5, m_tweenTime).SetEase(kOut))
          .Insert(0, engine::Tween::Scale(disable_root, 1.2f, m_tweenTime).SetEase(kOut))
          .Insert(0, engine::Tween::Fade(normalImg, 0, 0.24f).SetEase(kOut))
          .Insert(0, engine::Tween::ColorTo(text, choosedColor, m_tweenTime))
          .Insert(0, engine::Tween::Scale(text ? text->NodeRef() : engine::Ref<engine::Node>(), 1.08f, m_tweenTime))
          .Insert(0, engine::Tween::Scale(chooseImgBg, 1, m_tweenTime - 0.1f))
          .Insert(0.22f, engine::Tween::Scale(chooseImgBg, 1.08f, 0.05f).SetEase(kOut))
          .Insert(0.27f, engine::Tween::Scale(chooseImgBg, 1, 0.05f).SetEase(kOut))
          .SetAutoKill(false);
  m_AmplifySequence.Pause();
}

void MenuItemTween::PlayAmplifyScaleTween(Action) {
  if (!m_AmplifySequence) BuildSelection();
  if (engine::Label* label = text.Get()) label->SetColor(nomalColor);
  if (disable_root) disable_root->SetActive(true);
  // OnResetDone leaves this node inactive, so it has to be switched on again before it can be
  // seen.
  if (enabel_root) enabel_root->SetActive(true);
  // From here on the unselected look is set directly: chosen image transparent, normal image
  // opaque, background and enabel_root small. The sequence grows and fades from there.
  if (engine::Graphic* chosen = choosedImg.Get()) chosen->SetAlpha(0);
  if (engine::Graphic* normal = normalImg.Get()) normal->SetAlpha(1);
  if (chooseImgBg) chooseImgBg->SetLocalScale(glm::vec3(0.5f, 0.5f, 1));
  if (enabel_root) enabel_root->SetLocalScale(glm::vec3(0.77f, 0.77f, 1));
  // The sequence stays at its end after a run, so it must go back to the start to play again.
  m_AmplifySequence.Rewind();
  m_AmplifySequence.PlayForward();
}

void MenuItemTween::PlayResetScaleTween(Action) {
  // Starts the unselected part small, so that it grows from 0.77 to 1 during the way back.
  if (disable_root) disable_root->SetLocalScale(glm::vec3(0.77f, 0.77f, 1));
  // An earlier way back that is still running would drive the same nodes.
  m_reset.Kill();
  m_reset =
      engine::Sequence::Create(NodeRef())
          .Insert(0, engine::Tween::Scale(btn_root, 1, kResetSeconds).SetEase(kOut))
          .Insert(0, engine::Tween::LocalMoveY(enabel_root, orginalEableRootPosY, kResetSeconds).SetEase(kOut))
          .Insert(0, engine::Tween::Scale(enabel_root, 0.77f, kResetSeconds).SetEase(kOut))
          .Insert(0.08f, engine::Tween::Fade(choosedImg, 0, 0.14f).SetEase(kOut))
          .Insert(0, engine::Tween::LocalMoveY(NodeOf(choosedImg), orginalChoosedImgPosY, kResetSeconds).SetEase(kOut))
          .Insert(0, engine::Tween::LocalMoveY(disable_root, orginalDisableRootPosY, kResetSeconds).SetEase(kOut))
          .Insert(0, engine::Tween::Scale(disable_root, 1, kResetSeconds).SetEase(kOut))
          .Insert(0, engine::Tween::Fade(normalImg, 1, 0.14f).SetEase(kOut))
          .Insert(0, engine::Tween::ColorTo(text, nomalColor, kResetSeconds))
          .Insert(0, engine::Tween::Scale(text ? text->NodeRef() : engine::Ref<engine::Node>(), 1, kResetSeconds))
          .Insert(0, engine::Tween::Scale(chooseImgBg, 0.5f, kResetSeconds))
          .OnComplete(this, &MenuItemTween::OnResetDone);
}

void MenuItemTween::OnResetDone() {
  // Done only at the end, so that the selected part stays visible while it shrinks and fades.
  if (enabel_root) enabel_root->SetActive(false);
}

void MenuItemTween::OnDestroy() {
  m_AmplifySequence.Kill();
  m_feendBack.Kill();
}

void MenuItemTween::Bind(engine::Fields& fields) {
  fields.Optional("disable_root", disable_root).Optional("enabel_root", enabel_root).Optional("btn_root", btn_root);
  fields.Optional("choosedImg", choosedImg).Optional("chooseImgBg", chooseImgBg).Optional("normalImg", normalImg);
  fields.Optional("text", text);
  fields("tween_time", m_tweenTime)("chosen_color", choosedColor)("normal_color", nomalColor);
}

}  // namespace Tessary::UI
