/*
 * Scales a badge in and out and passes taps on it to the handler given to Init. Show and Hide
 * share one tween, and two flags tell which way it runs; the tween's end callbacks clear the flag,
 * and a close deactivates the node only then. So isShown stays true through the whole of an
 * animated close.
 */
#include "ui/paint/finish/water_mark_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "net/config/server_config_helper.h"

namespace Tessary::UI {

ENGINE_COMPONENT(WaterMarkPanel);

void WaterMarkPanel::Init(Handler handler, bool hide) {
  if (engine::Button* button = btn.Get()) button->on_click.Add(this, &WaterMarkPanel::OnClick);
  btnHandler = std::move(handler);
  if (hide) Hide(false);
}

bool WaterMarkPanel::isShown() const { return GetNode().ActiveSelf(); }

void WaterMarkPanel::Show(WaterMarkType type, bool animate) {
  // A close still waiting or shrinking must be stopped here, or its OnClosed would deactivate the
  // badge just shown. A badge that is up and not closing keeps its type and scale.
  if (m_isPlayingAnimationClose) {
    m_tweener.Kill();
    m_isPlayingAnimationClose = false;
  } else if (isShown()) {
    return;
  }
  m_currentType = type;
  engine::Node& node = GetNode();
  node.SetActive(true);
  if (animate) {
    node.SetLocalScale({0, 0, 1});
    m_isPlayingAnimationOpen = true;
    m_tweener = engine::Tween::Scale(engine::Ref<engine::Node>(&node), glm::vec3(1, 1, 1), kScaleSeconds)
                    .OnComplete(this, &WaterMarkPanel::OnOpened);
  } else {
    node.SetLocalScale({1, 1, 1});
    m_seq.Kill();
  }
}

void WaterMarkPanel::OnOpened() {
  m_isPlayingAnimationOpen = false;
  m_seq.Kill();
  m_tweener = {};
}

void WaterMarkPanel::Hide(bool animate) {
  if (!isShown()) return;
  m_seq.Kill();
  // A growth still running ends here, so that its end never drops the close that follows.
  m_tweener.Kill();
  m_isPlayingAnimationOpen = false;
  engine::Node& node = GetNode();
  if (!animate) {
    node.SetActive(false);
    return;
  }
  // With the delay of 0.5 s and the scaling of 0.2 s the node goes inactive about 0.7 s after the
  // call, and OnClick drops taps until then.
  m_isPlayingAnimationClose = true;
  m_tweener = engine::Tween::Scale(engine::Ref<engine::Node>(&node), glm::vec3(0, 0, 1), kScaleSeconds)
                  .SetDelay(kHideDelay)
                  .OnComplete(this, &WaterMarkPanel::OnClosed);
}

void WaterMarkPanel::OnClosed() {
  m_isPlayingAnimationClose = false;
  GetNode().SetActive(false);
  m_tweener = {};
}

void WaterMarkPanel::OnClick() {
  if (IsAnimating()) return;
  if (btnHandler) btnHandler(m_currentType);
}

void WaterMarkPanel::Bind(engine::Fields& fields) {
  fields("btn", btn).Optional("rect_close", rect_close).Optional("img_mark", img_mark);
}

}  // namespace Tessary::UI
