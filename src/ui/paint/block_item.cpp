/*
 * Shows one palette swatch for a room group and runs its selection, finish, close, slide and
 * flight animations. Init has to come first; Refresh then hands over the group from which the
 * colour, number, ring and finished look are derived. Two flags coordinate the animations:
 * m_isPlayingAnimation refuses clicks, and m_isCanLayout tells the palette not to place the swatch
 * but to park the wanted position in m_targetAnchorPos. Reset puts the flags and the stored
 * sequences back, so that the same swatch can serve another group.
 */
#include "ui/paint/block_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/util/game_util.h"
#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "framework/ui/frame_animation_player.h"
#include "framework/ui/scale_button.h"
#include "picture/paint/paint_runtime_data.h"
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"

namespace Tessary::UI {
namespace {

// Growing overshoots to 1.25 and settles at kSelectedScale, 1.2, so selecting takes 0.3 + 0.1 =
// 0.4 s; deselecting goes straight back to 1 in 0.3 s.
constexpr float kSelectGrowScale = 1.25f;
constexpr float kSelectGrowSeconds = 0.3f;
constexpr float kSelectSettleSeconds = 0.1f;
constexpr float kFinishFadeSeconds = 0.1f;
constexpr float kFinishBorderSeconds = 0.4f;
constexpr float kCloseSeconds = 0.25f;
constexpr float kPopRise = 200;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopScale = 0.65f;
// A flight lasts half a millisecond a unit, but never less than half a second nor more than two.
constexpr float kFlightSecondsPerUnit = 0.0005f;
constexpr float kFlightShortest = 0.5f;
constexpr float kFlightLongest = 2;
// Above this brightness the number is drawn black, else white.
constexpr float kLightSwatch = 0.5f;

void SetActive(const engine::Ref<engine::UIImage>& image, bool active) {
  if (engine::UIImage* graphic = image.Get()) graphic->GetNode().SetActive(active);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->SetAlpha(alpha);
}

}  // namespace

ENGINE_COMPONENT(BlockItem);

void BlockItem::Bind(engine::Fields& fields) {
  fields("adjustNode", adjustNode)("scaleNode", scaleNode)("img_selectedBg", img_selectedBg)("img_item", img_item)(
      "lb_index", lb_index)("img_finish", img_finish)("img_subColor", img_subColor)("img_progress", img_progress)(
      "img_border", img_border)("rect_particle", rect_particle)("particle", particle)("btn", btn);
}

void BlockItem::Init() {
  // A second call returns here; running the body again would add the click handler twice.
  if (std::exchange(m_isInit, true)) return;
  m_originSize = GetNode().Size();
  if (img_progress) m_uiFillAmount = img_progress->GetNode().GetComponent<UIFillAmount_RoundCorner>();
  if (img_finish) {
    m_animationPlayer = img_finish->GetNode().GetComponent<Game::UI::FrameAnimationPlayer>();
    // Kept before the frame animation has played, because SetFinishStatus puts this sprite back
    // afterwards.
    m_finishedSprite = img_finish->GetSprite();
  }
  if (btn) btn->on_click.Add(this, &BlockItem::OnBtnClick);
  Reset();
  const float p = GameUtil::GetProportion_DesignSizeAndCanvasSize();
  if (adjustNode) adjustNode->SetLocalScale({p, p, 1});
}

void BlockItem::Activate() { Reset(); }

// Kills the selection and flight sequences first, or they would go on changing the scale and
// position set up for the next use. Visibility and the group stay as they are; the palette follows
// with Refresh and then Show or Hide.
void BlockItem::Reset() {
  m_seq.Kill();
  m_seq_move.Kill();
  m_seq = {};
  m_seq_move = {};
  // Only the selected swatch shows the selection look; a fresh one starts without it.
  SetUnSelect();
  if (scaleNode) scaleNode->SetLocalScale({1, 1, 1});
  m_isPlayingAnimation = false;
  m_isCanLayout = true;
  m_isAnchorPosNeedSet = false;
  SetActive(img_progress, true);
  SetActive(img_item, true);
  SetActive(img_finish, false);
  SetActive(img_border, false);
  if (rect_particle) rect_particle->SetActive(false);
}

void BlockItem::groupId(int id) {
  m_groupId = id;
  if (lb_index) lb_index->SetText(std::to_string(id));
}

// Decided by the rooms the group has left, not by the ring's fraction. A swatch without a group
// counts as unfinished.
bool BlockItem::isFinish() const { return m_roomGroup && m_roomGroup->remainRooms.empty(); }

bool BlockItem::isShow() const { return GetNode().ActiveSelf(); }

// Reads the scale as it is at this moment, so a layout made on each step of the selection
// animation follows the growing swatch. An unscaled width of 100 with selection scale 1.2 and
// screen scale 0.9 gives 108.
glm::vec2 BlockItem::size() const {
  const float select = scaleNode ? scaleNode->LocalScale().x : 1.f;
  const float adjust = adjustNode ? adjustNode->LocalScale().x : 1.f;
  return m_originSize * select * adjust;
}

glm::vec2 BlockItem::pivot() const { return GetNode().Pivot(); }

// Only parks the position; the node moves there when FinishAnimationImmediately runs.
void BlockItem::targetAnchorPos(glm::vec2 position) {
  m_targetAnchorPos = position;
  m_isAnchorPosNeedSet = true;
}
void BlockItem::targetAnchorPosX(float x) { targetAnchorPos({x, m_targetAnchorPos.y}); }
void BlockItem::targetAnchorPosY(float y) { targetAnchorPos({m_targetAnchorPos.x, y}); }

void BlockItem::Refresh(std::shared_ptr<RuntimeRoomGroup> group) {
  if (!group) return;
  m_roomGroup = std::move(group);
  groupId(m_roomGroup->groupID);
  SetColor(m_roomGroup->color);
  if (particle) particle->SetStartColor(m_roomGroup->color);
  SetActive(img_item, true);
  RefreshFillAmount();
  const bool finished = isFinish();
  // Has to follow SetColor, which colours the number opaque again and would undo the hidden number
  // of a finished swatch.
  if (finished) SetFinishStatus();
  const bool hasSubColor = m_roomGroup->subColor.a > 0 && !finished;
  SetActive(img_subColor, hasSubColor);
  if (hasSubColor && img_subColor) img_subColor->SetColor(m_roomGroup->subColor);
}

void BlockItem::SetColor(engine::Color color) {
  if (img_finish) img_finish->SetColor(color);
  if (img_border) img_border->SetColor(color);
  if (img_item) img_item->SetColor(color);
  if (lb_index) lb_index->SetColor(NumberColor());
}

// Weighs the channels by how bright they look to the eye. Pure green gives 0.587, above 0.5, so
// its number is black; pure red gives 0.299 and a white number.
engine::Color BlockItem::NumberColor() const {
  if (!m_roomGroup) return engine::Color::kWhite;
  const engine::Color& c = m_roomGroup->color;
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > kLightSwatch ? m_blackColor : engine::Color::kWhite;
}

void BlockItem::RefreshFillAmount() {
  // Without this test a group with no rooms would divide by zero. Otherwise 3 painted rooms of 12
  // give 0.25.
  if (!m_roomGroup || m_roomGroup->allRooms.empty()) {
    progress(0);
    return;
  }
  progress(static_cast<float>(m_roomGroup->paintedRooms.size()) / static_cast<float>(m_roomGroup->allRooms.size()));
}

void BlockItem::progress(float value) {
  m_progress = value;
  if (m_uiFillAmount) m_uiFillAmount->set_fillAmount(RingFill());
  // An empty ring would still show its round cap as a dot.
  if (img_progress) img_progress->SetEnabled(RingFill() > 0);
}

// Affects only what is drawn; m_progress keeps the true value. With 197 of 200 rooms painted the
// progress is 0.985 and the ring shows 0.97, while 0.998 and above are shown unchanged.
float BlockItem::RingFill() const {
  return m_progress >= kRingHoldFrom && m_progress < kRingHoldUntil ? kRingHoldFrom : m_progress;
}

void BlockItem::SetFinishStatus() {
  // The template's own sprite of the finished image is the last frame of its animation.
  if (img_finish && m_finishedSprite) img_finish->SetSprite(m_finishedSprite);
  SetActive(img_selectedBg, false);
  SetActive(img_progress, false);
  SetActive(img_item, false);
  SetActive(img_finish, true);
  SetActive(img_border, true);
  // As at the end of the finish animation, which fades the number out: a swatch finished before the palette was
  // built shows its tick without a number under it. Colouring the swatch again gives the number back.
  SetAlpha(lb_index.Get(), 0);
}

void BlockItem::SetSelect() {
  m_isSelected = true;
  SetActive(img_selectedBg, true);
}

void BlockItem::SetUnSelect() {
  m_isSelected = false;
  SetActive(img_selectedBg, false);
}

// Replaces a selection animation still under way, so that growing and shrinking never pull at
// scaleNode together. The selected look switches at once, while the scale follows over time.
// onUpdate runs as the scale changes, which lets the palette move the neighbours along with it.
void BlockItem::PlaySelectAnimation(bool selected, std::function<void()> onUpdate) {
  if (m_seq.IsActive() && m_seq.IsPlaying()) m_seq.Kill();
  m_isPlayingAnimation = true;
  const engine::Ref<BlockItem> self(this);
  m_seq = engine::Sequence::Create(NodeRef());
  if (selected) {
    m_seq.Append(engine::Tween::Scale(scaleNode, kSelectGrowScale, kSelectGrowSeconds))
        .Append(engine::Tween::Scale(scaleNode, kSelectedScale, kSelectSettleSeconds));
    SetSelect();
  } else {
    m_seq.Append(engine::Tween::Scale(scaleNode, 1.f, kSelectGrowSeconds));
    SetUnSelect();
  }
  m_seq
      .OnUpdate([onUpdate = std::move(onUpdate)] {
        if (onUpdate) onUpdate();
      })
      .OnComplete([self] {
        if (self) self->m_isPlayingAnimation = false;
      });
}

// Fades the ring, disc and number out in the first 0.1 s, then plays the tick's frames once while
// the border turns from white to the group's colour over 0.4 s. The whole takes 0.5 s, and clicks
// are refused until it ends.
void BlockItem::PlayFinishAnimation(std::function<void()> onFinish) {
  m_isPlayingAnimation = true;
  SetActive(img_progress, false);
  SetActive(img_selectedBg, false);
  SetActive(img_finish, true);
  SetActive(img_border, true);
  if (img_border) img_border->SetColor(engine::Color::kWhite);
  const engine::Color colour = m_roomGroup ? m_roomGroup->color : engine::Color::kWhite;
  const engine::Ref<BlockItem> self(this);
  engine::Sequence::Create(NodeRef())
      .Insert(0, engine::Tween::Fade(img_progress, 0, kFinishFadeSeconds))
      .Insert(0, engine::Tween::Fade(img_item, 0, kFinishFadeSeconds))
      .Insert(0, engine::Tween::Fade(lb_index, 0, kFinishFadeSeconds))
      .InsertCallback(kFinishFadeSeconds,
                      [self] {
                        if (self && self->m_animationPlayer) self->m_animationPlayer->Play(1);
                      })
      .Insert(kFinishFadeSeconds, engine::Tween::ColorTo(img_border, colour, kFinishBorderSeconds))
      .OnComplete([self, onFinish = std::move(onFinish)] {
        if (!self) return;
        if (self->m_animationPlayer) self->m_animationPlayer->Stop(false);
        // The fade left these images transparent. Reset only activates them again, so without this
        // the ring would stay invisible when the swatch is reused.
        SetAlpha(self->img_progress.Get(), 1);
        SetAlpha(self->img_item.Get(), 1);
        self->SetFinishStatus();
        // Cleared before onFinish runs, so that the handler finds the swatch idle and may start
        // its next animation.
        self->m_isPlayingAnimation = false;
        if (onFinish) onFinish();
      });
}

void BlockItem::PlayCloseAnimation(std::function<void()> onFinish) {
  m_isPlayingAnimation = true;
  const engine::Ref<BlockItem> self(this);
  engine::Tween::Scale(NodeRef(), 0.f, kCloseSeconds).OnComplete([self, onFinish = std::move(onFinish)] {
    if (!self) return;
    self->m_isPlayingAnimation = false;
    // Reset restores the scale of scaleNode but not of this root node, so a reused swatch would
    // stay shrunk to nothing without this.
    self->GetNode().SetLocalScale({1, 1, 1});
    self->Hide();
    if (onFinish) onFinish();
  });
}

void BlockItem::PlayMoveToTargetPosAnimation(float x, float y, float seconds) {
  // While the slide runs the palette's layout must not set the position, or the two would fight
  // over the node.
  m_isCanLayout = false;
  const engine::Ref<BlockItem> self(this);
  engine::Tween::AnchorMove(NodeRef(), {x, y}, seconds).OnComplete([self] {
    if (self) self->m_isCanLayout = true;
  });
}

// 1600 units give 0.8 s; 600 would give 0.3 s and are raised to 0.5; 5000 would give 2.5 s and are
// cut to 2.
float BlockItem::FlightSeconds(float distance) {
  return std::clamp(distance * kFlightSecondsPerUnit, kFlightShortest, kFlightLongest);
}

// Three stages: 0.2 s rising by 200 and shrinking to 0.65, a level flight to x at steady speed,
// then 0.2 s dropping to y and growing back. A flight over 1600 units thus takes 0.2 + 0.8 + 0.2 =
// 1.2 s. The particles show from the start of the level flight until the end.
void BlockItem::PlayPopMoveToTargetPosAnimation(float x, float y, std::function<void()> onFinish) {
  m_isPlayingAnimation = true;
  m_isCanLayout = false;
  const glm::vec2 current = GetNode().AnchoredPosition();
  const float flight = FlightSeconds(x - current.x);
  const engine::Ref<BlockItem> self(this);
  m_seq_move =
      engine::Sequence::Create(NodeRef())
          .Insert(
              0,
              engine::Tween::AnchorMoveY(NodeRef(), current.y + kPopRise, kPopSeconds).SetEase(engine::Ease::OutQuart))
          .Insert(0, engine::Tween::Scale(NodeRef(), kPopScale, kPopSeconds))
          .Insert(kPopSeconds, engine::Tween::AnchorMoveX(NodeRef(), x, flight).SetEase(engine::Ease::Linear))
          .InsertCallback(kPopSeconds,
                          [self] {
                            if (self && self->rect_particle) self->rect_particle->SetActive(true);
                          })
          .Insert(kPopSeconds + flight,
                  engine::Tween::AnchorMoveY(NodeRef(), y, kPopSeconds).SetEase(engine::Ease::OutQuint))
          .Insert(kPopSeconds + flight, engine::Tween::Scale(NodeRef(), 1.f, kPopSeconds))
          .OnComplete([self, onFinish = std::move(onFinish)] {
            if (!self) return;
            self->m_isCanLayout = true;
            self->m_isPlayingAnimation = false;
            if (self->rect_particle) self->rect_particle->SetActive(false);
            if (onFinish) onFinish();
          });
}

void BlockItem::FinishAnimationImmediately() {
  // The flight is completed before the parked position is applied; in the other order its end
  // position would overwrite the parked one.
  if (m_seq_move) {
    m_seq_move.Complete();
    m_seq_move = {};
  }
  if (m_isAnchorPosNeedSet) {
    GetNode().SetAnchoredPosition(m_targetAnchorPos);
    m_isAnchorPosNeedSet = false;
  }
}

// A null parent is logged but still handed to SetParent. The swatch keeps its group and look until
// Activate and Refresh run again.
void BlockItem::Recycle(engine::Ref<engine::Node> parent) {
  if (!parent) engine::LogWarning("BlockItem Recycle, p is null");
  GetNode().SetParent(parent, false);
}

void BlockItem::Show() { GetNode().SetActive(true); }
void BlockItem::Hide() { GetNode().SetActive(false); }

void BlockItem::OnBtnClick() {
  // Clicks during the swatch's own animation are dropped, not queued.
  if (m_isPlayingAnimation) return;
  if (btnHandler) btnHandler(engine::Ref<BlockItem>(this));
}

}  // namespace Tessary::UI
