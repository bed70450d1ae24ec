#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Node;
class ParticleSystem;
class Sprite;
class UIImage;
}  // namespace engine

namespace Game::UI {
class FrameAnimationPlayer;
class ScaleButton;
}  // namespace Game::UI

namespace Tessary {
struct RuntimeRoomGroup;
}

namespace Tessary::UI {

class UIFillAmount_RoundCorner;

/// One colour swatch of the palette: the colour of one colour group with its number, a ring that fills as the
/// group's regions are painted, an optional second colour and the finished look. It animates its own selection,
/// its completion, its removal and its flight to the end of the palette, and reports clicks to the palette.
class BlockItem final : public engine::Component {
 public:
  /// A ring this full but not finished is shown held back, so that a nearly painted colour reads as unfinished.
  static constexpr float kRingHoldFrom = 0.97f;
  static constexpr float kRingHoldUntil = 0.998f;
  static constexpr float kSelectedScale = 1.2f;

  std::function<void(engine::Ref<BlockItem>)> btnHandler;

  void Init();
  void Refresh(std::shared_ptr<RuntimeRoomGroup> group);
  void RefreshFillAmount();
  void SetSelect();
  void SetUnSelect();
  void PlaySelectAnimation(bool selected, std::function<void()> onUpdate);
  void PlayFinishAnimation(std::function<void()> onFinish);
  void PlayCloseAnimation(std::function<void()> onFinish);
  void PlayMoveToTargetPosAnimation(float x, float y, float seconds);
  void PlayPopMoveToTargetPosAnimation(float x, float y, std::function<void()> onFinish);
  void FinishAnimationImmediately();
  void Recycle(engine::Ref<engine::Node> parent);
  /// The reset step, for an item taken again from the list or the pool.
  void Activate();
  void Show();
  void Hide();

  int groupId() const { return m_groupId; }
  void groupId(int id);
  const std::shared_ptr<RuntimeRoomGroup>& roomGroup() const { return m_roomGroup; }
  float progress() const { return m_progress; }
  void progress(float value);
  bool isFinish() const;
  bool isShow() const;
  bool isSelected() const { return m_isSelected; }
  bool isCanClickBtn() const { return !m_isPlayingAnimation; }
  bool isCanLayout() const { return m_isCanLayout; }
  /// The width the palette lays out: the unscaled size by the selection and screen scales.
  glm::vec2 size() const;
  glm::vec2 pivot() const;
  engine::Node& rectTransform() const { return GetNode(); }
  void targetAnchorPos(glm::vec2 position);
  void targetAnchorPosX(float x);
  void targetAnchorPosY(float y);
  /// The ring's fill as shown, and the number's colour, for what the player sees.
  float RingFill() const;
  engine::Color NumberColor() const;
  /// The flight's length in seconds for a move of `distance` units.
  static float FlightSeconds(float distance);

  void Bind(engine::Fields& fields) override;

 private:
  void Reset();
  void SetColor(engine::Color color);
  void SetFinishStatus();
  void OnBtnClick();

  engine::Ref<engine::Node> adjustNode;
  engine::Ref<engine::Node> scaleNode;
  engine::Ref<engine::UIImage> img_selectedBg;
  engine::Ref<engine::UIImage> img_item;
  engine::Ref<engine::Label> lb_index;
  engine::Ref<engine::UIImage> img_finish;
  engine::Ref<engine::UIImage> img_subColor;
  engine::Ref<engine::UIImage> img_progress;
  engine::Ref<engine::UIImage> img_border;
  engine::Ref<engine::Node> rect_particle;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<Game::UI::ScaleButton> btn;

  int m_groupId = 0;
  std::shared_ptr<RuntimeRoomGroup> m_roomGroup;
  engine::Ref<UIFillAmount_RoundCorner> m_uiFillAmount;
  engine::Ref<Game::UI::FrameAnimationPlayer> m_animationPlayer;
  engine::Ref<engine::Sprite> m_finishedSprite;
  float m_progress = 0;
  engine::Sequence m_seq;
  engine::Sequence m_seq_move;
  glm::vec2 m_originSize{0, 0};
  glm::vec2 m_targetAnchorPos{0, 0};
  bool m_isAnchorPosNeedSet = false;
  bool m_isPlayingAnimation = false;
  bool m_isSelected = false;
  bool m_isCanLayout = true;
  bool m_isInit = false;
  engine::Color m_blackColor{0, 0, 0, 1};
};

}  // namespace Tessary::UI
