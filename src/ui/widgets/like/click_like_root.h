#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class UISkeletonPlayer;

/// What both heart buttons share: the liked or not-liked look with its label, and a short burst when a like is
/// added. Taps closer together than half a second are ignored by the button, so a double tap does not undo a like.
class LikeToggleBase : public engine::Component {
 public:
  static constexpr float kClickInterval = 0.5f;

  bool isPraise() const { return m_isPraise; }
  void Show();
  void Hide();

  void Awake() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<Game::UI::ScaleButton> btn;
  engine::Ref<engine::Label> lb_count;
  engine::Ref<engine::Node> m_likeObj;
  engine::Ref<engine::Node> m_disLikeObj;
  engine::Ref<UISkeletonPlayer> like_skeleton;

 protected:
  virtual void OnClick() = 0;
  void SetLikeDisplay(bool liked, bool effect);
  virtual void SetLikeTxt();

  bool m_isPraise = false;

 private:
  void HideBurst(const std::string& clip);
};

/// The like button of the detail page and the finish view: it stores the like itself.
class ClickLikeRoot : public LikeToggleBase {
 public:
  virtual void Init(const std::string& picName);
  const std::string& picName() const { return m_picName; }

  /// Called after every toggle.
  Handler<void()> btnHandler;

 protected:
  void OnClick() override;
  virtual void OnAfterBtnClick() {}
  virtual void PlayTweener() { SetLikeDisplay(m_isPraise, true); }

 private:
  std::string m_picName;
};

/// The like button of the jigsaw finish page: it only reports the tap, with the state before it; the owner decides
/// and sets the new state back.
class ClickLikeRoot_New : public LikeToggleBase {
 public:
  virtual void SetPraise(bool isPraise, bool isAni);

  Handler<void(bool)> btnHandler;

 protected:
  void OnClick() override;
};

}  // namespace Tessary::UI
