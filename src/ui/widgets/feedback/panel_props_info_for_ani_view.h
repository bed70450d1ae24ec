#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/ease.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "ui/widgets/feedback/prop_change_ani_data.h"

namespace Tessary::UI {

class BasePropInfoComp;

/// The prop fly-in overlay: a bar of prop counters on the top layer. When props are granted it shows the counters
/// concerned at their old values, flies reward icons into them, counts them up and closes itself. A request made
/// while another runs is refused, and its finish is called at once.
class Panel_PropsInfoForAniView final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/PropView/Panel_PropsInfoForAniView");

  using Action = std::function<void()>;

  static engine::Ref<Panel_PropsInfoForAniView> ShowView();
  /// The overlay exists, is shown and animates.
  static bool IsAnimationIng();
  /// The screen's centre on the UI canvas, where icons start that come from no screen object.
  static glm::vec3 GetScreenCenterWorldPos();

  bool PlayContentShowAndOnePropAddMoveAni(std::shared_ptr<PropChangeAniData> args, float delayMove, float moveTime,
                                           Action onfinish);
  /// With `sankai` the icons burst out before they gather.
  bool PlayContentShowAndOnePropMultIconAddMoveAni(std::shared_ptr<PropChangeAniData> args, bool sankai,
                                                   Action onfinish);
  bool PlayOnePropAddMoveAni(std::shared_ptr<PropChangeAniData> args, float delayMove, float moveTime, Action onfinish);
  bool PlayMultPropOneIconAddMoveAni(std::shared_ptr<MultPropChangeAniData> args, Action onfinish);

  /// The bar slides or a counter animates.
  bool AnimationgIng() const;
  engine::Ref<BasePropInfoComp> GetPropInfoComp(PropAniViewType type) const;
  static int GetPropCountWithPropAniViewType(PropAniViewType type);
  void HideAllProps();
  void HideView();
  void PlayContentMoveDownAni(Action onFinish);
  void PlayContentMoveUpAni(Action onFinish);
  bool TopMaskShown() const;

  void Bind(engine::Fields& fields) override;

  float MoveAni_Distance_Y = 200;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;

 private:
  bool Refuse(const Action& onfinish) const;
  /// A request that started nothing: its finish runs, and an idle overlay goes, so that it does not keep the top of
  /// the screen (and the back key) from the screens below.
  bool EndUnstarted(const Action& onfinish);
  void PlayOnePropIconAddMoveAni(const std::shared_ptr<PropChangeAniData>& args, float delayMove, float moveTime,
                                 Action onDone);
  void PlayOnePropMultIconAddMoveAni(const std::shared_ptr<PropChangeAniData>& args, bool sankai, Action onDone);
  void ShowCounter(BasePropInfoComp& counter, int count);
  /// Slides the bar from `from` to `to`, then puts it back at its own place.
  void SlideBar(glm::vec2 from, glm::vec2 to, engine::Ease ease, Action onFinish);
  /// What runs once the overlay's flights are over: it hides, then `onfinish` runs.
  Action HideThen(Action onfinish);
  /// The bar slides in, `flights` runs and calls the step it is given when it ends, and the bar slides out; then
  /// the overlay hides and `onfinish` runs.
  void PlayInSlides(std::function<void(Action)> flights, Action onfinish);

  engine::Ref<engine::Node> content;
  engine::Ref<BasePropInfoComp> bucket;
  engine::Ref<BasePropInfoComp> hint;
  engine::Ref<BasePropInfoComp> videoToken;
  engine::Ref<BasePropInfoComp> tidyKey;
  engine::Ref<engine::Node> m_topMask;
  glm::vec3 orgin_Content_Pos{0, 0, 0};
  bool animationIng = false;
};

}  // namespace Tessary::UI
