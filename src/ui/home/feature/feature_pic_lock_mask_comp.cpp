/*
 * Covers a locked feature picture with a mask that tells its unlock date, and plays an opening
 * animation once the player is entitled. SetData decides whether the mask shows, and
 * CheckToPlayHideAni later removes it, animated the first time for a picture name and at once
 * after that. Init must run before either, because StopAni resets the parts to the layout Init
 * measured.
 */
#include "ui/home/feature/feature_pic_lock_mask_comp.h"

#include <array>

#include "data/records/base_picture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "ui/widgets/effects/circle_image.h"

namespace Tessary::UI {
namespace {

constexpr std::array<const char*, 12> kMonthsKey = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr float kTextDrop = 10;
constexpr float kFadeSeconds = 0.3f;
constexpr float kOpenSeconds = 0.7f;
constexpr float kIconScale = 0.2f;

bool Entitled() { return DataHelper::IsVipOrSuperVip(); }

}  // namespace

ENGINE_COMPONENT(FeaturePicLockMaskComp);

void FeaturePicLockMaskComp::Bind(engine::Fields& fields) { fields("Bg", Bg)("icon", icon)("tip", tip)("tip1", tip1); }

// Null and other kinds of picture count as unlocked because the cast fails. A picture the player
// has already painted stays open even if its record is still locked.
bool FeaturePicLockMaskComp::IsFeaturePicLocked(const IPicData* picture) {
  const auto* feature = dynamic_cast<const FeaturePicture*>(picture);
  return feature && feature->IsLocked() && !DataHelper::IsPictureHasPainted(feature->GetPicNameID());
}

void FeaturePicLockMaskComp::AddPicToHash(const std::string& name) {
  if (!name.empty()) picHashSet.insert(name);
}

bool FeaturePicLockMaskComp::HashContainsPic(const std::string& name) { return picHashSet.contains(name); }

// Months count from 1 and the table from 0, so 9 reads index 8, "Sep". Values outside 1 to 12 give
// nullopt instead of reading past the table.
std::optional<std::string> FeaturePicLockMaskComp::GetMonthLocalTxt(int month) {
  if (month < 1 || month > 12) return std::nullopt;
  return DataHelper::GetLocalizationText(kMonthsKey[static_cast<size_t>(month - 1)]);
}

void FeaturePicLockMaskComp::Init() {
  // Measures once only; a later call could catch the parts in mid-animation and store shifted
  // values as their origin.
  if (m_measured) return;
  m_measured = true;
  if (tip) orgin_localPos_tip = tip->GetNode().AnchoredPosition();
  if (tip1) orgin_localPos_tip1 = tip1->GetNode().AnchoredPosition();
  if (icon) origin_localScale_icon = icon->GetNode().LocalScale();
}

// Any running animation is stopped first, since the mask may be reused for another picture. With
// checkVip false the mask stays up for an entitled player too, which leaves CheckToPlayHideAni
// something to animate.
void FeaturePicLockMaskComp::SetData(std::shared_ptr<IPicData> picData, bool checkVip) {
  StopAni();
  storyPic = std::move(picData);
  if (!IsFeaturePicLocked(storyPic.get()) || (checkVip && Entitled())) {
    GetNode().SetActive(false);
    return;
  }
  GetNode().SetActive(true);
  // storyPic cannot be null here, as a null picture counts as not locked and has returned above.
  SetTip(storyPic->GetUnlockDate());
}

void FeaturePicLockMaskComp::SetTip(YTime::DateTime date) {
  if (!tip) return;
  const std::string month = GetMonthLocalTxt(date).value_or("");
  tip->SetText(Game::FormatText(DataHelper::GetLocalizationText("Update des"), month, date.Day()));
}

std::string FeaturePicLockMaskComp::TipText() const { return tip ? tip->Text() : std::string(); }

void FeaturePicLockMaskComp::CheckToPlayHideAni() {
  if (!GetNode().ActiveSelf()) return;
  if (!storyPic) {
    GetNode().SetActive(false);
    return;
  }
  if (!Entitled()) return;
  if (!HashContainsPic(storyPic->GetPicNameID())) {
    PlayHideAni();
  } else {
    GetNode().SetActive(false);
  }
}

void FeaturePicLockMaskComp::PlayHideAni() {
  StopAni();
  // Recorded before the animation starts, so a later check for the same picture hides the mask
  // directly, even if this run is cut short.
  if (storyPic) AddPicToHash(storyPic->GetPicNameID());
  engine::Ref<engine::Node> self = NodeRef();
  engine::Sequence sequence = engine::Sequence::Create(self);
  if (icon) {
    sequence.Insert(0, engine::Tween::Scale(icon->NodeRef(), kIconScale, kFadeSeconds).SetEase(engine::Ease::InQuad));
    sequence.Insert(0, engine::Tween::Fade(icon, 0, kFadeSeconds).SetEase(engine::Ease::InQuad));
  }
  // The target is taken from the measured origin, not the current place: a label at y 40 ends at
  // 30 however often this plays.
  auto dropAndFade = [&](const engine::Ref<engine::Label>& label, glm::vec2 origin, float at) {
    if (!label) return;
    sequence.Insert(
        at,
        engine::Tween::AnchorMoveY(label->NodeRef(), origin.y - kTextDrop, kFadeSeconds).SetEase(engine::Ease::InQuad));
    sequence.Insert(
        at,
        engine::Tween::Fade(engine::Ref<engine::Graphic>(label.Get()), 0, kFadeSeconds).SetEase(engine::Ease::InQuad));
  };
  dropAndFade(tip, orgin_localPos_tip, 0.1f);
  if (Bg) {
    engine::Ref<CircleImage> bg = Bg;
    sequence.Insert(0.1f, engine::Tween::Float(bg, 0, 1, kOpenSeconds, [bg](float value) {
                            if (bg) bg->set_radius(value * kOpenRadius);
                          }).SetEase(engine::Ease::OutQuad));
  }
  dropAndFade(tip1, orgin_localPos_tip1, 0.2f);
  // Runs after the longest tween. With Bg present that is the opening, which starts at 0.1 and
  // lasts 0.7 seconds, so the node goes inactive at about 0.8.
  sequence.AppendCallback([self] {
    if (self) self->SetActive(false);
  });
  hideAni = sequence;
}

// Kills the sequence before restoring anything, or its tweens would overwrite the values set
// below. Scale, position, alpha and radius all need resetting because the animation leaves the
// parts shrunk, lowered, transparent and the background opened.
void FeaturePicLockMaskComp::StopAni() {
  hideAni.Kill();
  hideAni = {};
  if (icon) {
    icon->GetNode().SetLocalScale(origin_localScale_icon);
    engine::Color color = icon->GetColor();
    color.a = 1;
    icon->SetColor(color);
  }
  for (auto [label, origin] : {std::pair{tip, orgin_localPos_tip}, std::pair{tip1, orgin_localPos_tip1}}) {
    if (!label) continue;
    engine::Color color = label->GetColor();
    color.a = 1;
    label->SetColor(color);
    label->GetNode().SetAnchoredPosition(origin);
  }
  if (Bg) Bg->set_radius(0);
}

}  // namespace Tessary::UI
