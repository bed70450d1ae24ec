#pragma once

#include <functional>
#include <memory>

#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace Tessary {
enum class PropType : int;
struct PropCountChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class BasePropInfoComp;
class HintPropInfoComp;

/// Splits the props a player of an earlier version may take between hints and buckets: the slider's value is the
/// number of hints, the rest are buckets.
class ConvertSliderComp final : public Game::UI::BaseUIComponent {
 public:
  void SetConvertTotolCount(int count);
  int GetCurSliderHint() const;
  void OnValueChange(float value);
  void OnLeftClick();
  void OnRightClick();
  int totalCount() const { return m_totalCount; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Button> hintBtn;
  engine::Ref<engine::Label> hintTxt;
  engine::Ref<engine::Button> backetBtn;
  engine::Ref<engine::Label> backetTxt;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Button> leftBtn;
  engine::Ref<engine::Button> rightBtn;

 protected:
  void OnInit() override;

 private:
  int m_totalCount = 0;
};

/// The hint and bucket counters of a conversion: converted amounts fly in from the screen's centre and count up.
class ConvertPropsComp final : public Game::UI::BaseUIComponent {
 public:
  void OnPropNumChanged(const std::shared_ptr<PropCountChangedArgs>& args);
  void OnRefreshCount(PropType type, int count);
  void PlayIconMoveAniFromScreenCenter(PropType type, int count, std::function<void()> onFinish);
  void PlayIconMoveAni_Add(PropType type, int start, int count, std::function<void()> onFinish);
  void PlayCountTextAni(PropType type, int start, int end, std::function<void()> onFinish);
  static glm::vec3 GetScreenCenterWorldPos();
  void OnDestroy() override;

  void Bind(engine::Fields& fields) override;

  engine::Ref<BasePropInfoComp> backet;
  engine::Ref<HintPropInfoComp> hint;
  std::function<void()> onAniFinish;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnBeforeHide() override;

 private:
  engine::Ref<BasePropInfoComp> CounterOf(PropType type) const;
  void OnFinish();

  int m_countingUp = 0;  // converted amounts still flying in or counting up
};

}  // namespace Tessary::UI
