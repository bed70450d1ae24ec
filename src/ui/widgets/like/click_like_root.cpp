/*
 * Drives two like buttons that share one look and differ in who owns the state. A tap reaches
 * OnClick through the button bound in Awake. One variant flips the flag, stores the like and then
 * tells its listener; the other reports the tap and waits for SetPraise. Both end in
 * SetLikeDisplay and SetLikeTxt, which draw the flag.
 */
#include "ui/widgets/like/click_like_root.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ClickLikeRoot);
ENGINE_COMPONENT(ClickLikeRoot_New);

void LikeToggleBase::Awake() {
  Game::UI::ScaleButton* button = btn.Get();
  if (!button) return;
  button->on_click.Add(this, &LikeToggleBase::OnClick);
  button->clickIntervalEnable(true);
  button->clickInterval(kClickInterval);
}

void LikeToggleBase::Show() {
  if (btn) btn->GetNode().SetActive(true);
}

void LikeToggleBase::Hide() {
  if (btn) btn->GetNode().SetActive(false);
}

// Changes nothing unless the skeleton and both heart nodes are bound. The burst hides itself
// through its completion handler, so the handler is set before Play; the other branch clears it
// and hides a burst still running.
void LikeToggleBase::SetLikeDisplay(bool liked, bool effect) {
  UISkeletonPlayer* burst = like_skeleton.Get();
  if (!burst || !m_likeObj || !m_disLikeObj) return;
  m_likeObj->SetActive(liked);
  m_disLikeObj->SetActive(!liked);
  if (liked && effect) {
    burst->Show();
    burst->completeHandler.Set(this, [this](const std::string& clip) { HideBurst(clip); });
    burst->Play(false, true);
  } else {
    burst->completeHandler.Clear();
    burst->Hide();
  }
}

void LikeToggleBase::HideBurst(const std::string&) {
  if (UISkeletonPlayer* burst = like_skeleton.Get()) burst->Hide();
}

void LikeToggleBase::SetLikeTxt() { SetLocalizationText(lb_count, m_isPraise ? "Liked" : "Like"); }

void LikeToggleBase::Bind(engine::Fields& fields) {
  fields.Optional("btn", btn).Optional("lb_count", lb_count).Optional("m_likeObj", m_likeObj);
  fields.Optional("m_disLikeObj", m_disLikeObj).Optional("like_skeleton", like_skeleton);
}

void ClickLikeRoot::Init(const std::string& picName) {
  m_picName = picName;
  m_isPraise = DataHelper::IsPicMyLike(picName);
  SetLikeTxt();
  SetLikeDisplay(m_isPraise, false);
}

void ClickLikeRoot::OnClick() {
  if (m_isPraise) {
    DataHelper::UnAddLike(m_picName);
    m_isPraise = false;
  } else {
    DataHelper::AddLike(m_picName);
    m_isPraise = true;
  }
  // The flag must be flipped by now, because PlayTweener and SetLikeTxt read it and the listener
  // may ask isPraise.
  PlayTweener();
  SetLikeTxt();
  btnHandler();
  OnAfterBtnClick();
}

void ClickLikeRoot_New::SetPraise(bool isPraise, bool isAni) {
  m_isPraise = isPraise;
  SetLikeDisplay(isPraise, isAni);
  SetLikeTxt();
}

// Passes the state before the tap and leaves the look alone until SetPraise comes back.
void ClickLikeRoot_New::OnClick() { btnHandler(m_isPraise); }

}  // namespace Tessary::UI
