/*
 * Decides which small marks lie over a picture cell: its paint state, its kind, its video badge,
 * or a compact mix of these. The methods that take a picture clear the old marks and then switch
 * on what the picture's data and the player's record call for, so a cell given another picture
 * starts afresh. The exception is the badge of the compact tag, which stays untouched while a
 * shared flag says that a hiding effect is running. Both timed effects end in a delayed action
 * that uses no instance member, so the ending does not depend on the component.
 */
#include "ui/home/cells/cell_tags.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/global/global_data.h"
#include "common/util/game_util.h"
#include "data/records/pic_data.h"
#include "data/records/player_save_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/routines/coroutine_controller.h"
#include "ui/widgets/core/set_shown.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PicPaintStatusComp);
ENGINE_COMPONENT(PicRightTopTagComp);
ENGINE_COMPONENT(CoinPriceComponent);
ENGINE_COMPONENT(PicPaintStatusComp_New);

// The paint-status tag.

void PicPaintStatusComp::Bind(engine::Fields& fields) {
  fields("finish", finish)("progress", progress)("progressTxt", progressTxt)("NewTag", NewTag);
}

void PicPaintStatusComp::Hide() { GetNode().SetActive(false); }

void PicPaintStatusComp::HideAll() {
  SetShown(finish, false);
  SetShown(progress, false);
  SetShown(NewTag, false);
}

void PicPaintStatusComp::ShowFinish() { SetShown(finish, true); }

void PicPaintStatusComp::ShowProgress(const std::string& text) {
  SetShown(progress, true);
  if (engine::Label* label = progressTxt.Get()) label->SetText(text);
}

void PicPaintStatusComp::ShowNew() { SetShown(NewTag, true); }

void PicPaintStatusComp::OnlyShowFinsih() {
  GetNode().SetActive(true);
  HideAll();
  ShowFinish();
}

void PicPaintStatusComp::SetStatus(bool isJigsawAllFinish, const IPicData* picData, PicViewType viewType) {
  // Hiding comes before the null check, so a cell without a picture shows no tag at all.
  Hide();
  if (!picData) return;
  GetNode().SetActive(true);
  HideAll();
  const MyPictureInfo* record = DataHelper::GetMyPic(picData->GetPicNameID());
  if (record && record->isFinished) {
    // A finished picture stops here either way. When the whole jigsaw is finished the tag node
    // stays active but carries no mark.
    if (!isJigsawAllFinish) ShowFinish();
    return;
  }
  const bool myWorks = viewType == PicViewType::MyPaint;
  if (record && myWorks) {
    // A started picture never reads 0 %, nor 100 % before it is finished.
    const int percent = std::max(static_cast<int>(std::floor(record->paintProgress * 100)), 1);
    // A progress of 0.004 floors to 0 and is raised to 1%, while 0.999 gives 99%.
    ShowProgress(fmt::format("{}%", percent));
    return;
  }
  // In my works, a picture without a record gets no mark. In other views a started but unfinished
  // picture also goes on to the test for "new".
  if (!record && myWorks) return;
  const YTime::DateTime unlockDate = picData->GetUnlockDate();
  // New means unlocked today or later than the cached last login. With a last login on the 3rd and
  // today the 6th, a picture of the 5th is tagged and one of the 2nd is not.
  if (GameUtil::IsSameDay(unlockDate, DataHelper::GetDate()) || unlockDate > GlobalData::lastLoginDateTimeCache.Get()) {
    ShowNew();
  }
}

// The corner tag.

void PicRightTopTagComp::Bind(engine::Fields& fields) {
  fields.Optional("specialObj", specialObj)
      .Optional("jigsawObj", jigsawObj)
      .Optional("blendObj", blendObj)
      .Optional("animateObj", animateObj)
      .Optional("faceBookIconObj", faceBookIconObj)
      .Optional("wallPaperObj", wallPaperObj);
}

void PicRightTopTagComp::HideAllTag() {
  for (const auto* node : {&specialObj, &jigsawObj, &blendObj, &animateObj, &faceBookIconObj, &wallPaperObj}) {
    SetShown(*node, false);
  }
}

void PicRightTopTagComp::OnlyShowJigsawTag() { SetShown(jigsawObj, true); }

void PicRightTopTagComp::SetPicName(const std::string& picName, PicTypeInUI picTypeInUI) {
  // The local shared pointer keeps the data alive while SetPicData works with the raw one.
  std::shared_ptr<IPicData> data = DataHelper::GetPicDataWithType(picName, picTypeInUI);
  SetPicData(data.get());
}

void PicRightTopTagComp::SetPicData(const IPicData* picData) {
  HideAllTag();
  if (!picData) return;
  // Tested first, so an event picture keeps its icon even when it is finished, and no other kind
  // can replace it.
  if (picData->IsEventPic()) {
    SetShown(faceBookIconObj, true);
    return;
  }
  const bool animated = picData->GetIsAPPic();
  // A finished picture loses its kind icon, except an animated one, which keeps it.
  if (DataHelper::IsPictureHasFinished(picData->GetPicNameID()) && !animated) return;
  // The order of the branches is the priority: a picture that is both jigsaw and special shows the
  // jigsaw icon.
  if (animated) {
    SetShown(animateObj, true);
  } else if (picData->IsJigsawPic()) {
    SetShown(jigsawObj, true);
  } else if (picData->IsSpecialPic()) {
    SetShown(specialObj, true);
  } else if (picData->GetIsWallpaper()) {
    SetShown(wallPaperObj, true);
  }
}

// The price tag.

void CoinPriceComponent::Bind(engine::Fields& fields) {
  fields("adPanel", adPanel).Optional("m_adUnlockEffect", m_adUnlockEffect);
}

void CoinPriceComponent::HideAdTag() {
  SetShown(adPanel, false);
  SetShown(m_adUnlockEffect, false);
}

void CoinPriceComponent::SetUIStatus(bool locked) {
  // Also switches off an unlock effect that is still showing, so the badge and the effect are not
  // seen together.
  HideAdTag();
  SetShown(adPanel, locked);
}

void CoinPriceComponent::SetPicData(const IPicData* picData) { SetUIStatus(!DataHelper::GetPicUnlokData(picData)); }

bool CoinPriceComponent::IsBadgeShown() const { return adPanel && adPanel->ActiveSelf(); }

void CoinPriceComponent::PlayADUnlockAnimation(std::function<void()> finishedAct) {
  // Without an effect node the callback runs inside this call and the badge is left as it was.
  // Otherwise it runs after the delay, so a caller must be ready for both.
  if (!m_adUnlockEffect) {
    if (finishedAct) finishedAct();
    return;
  }
  SetShown(adPanel, false);
  SetShown(m_adUnlockEffect, true);
  Panel_TopMaskWindow::OpenTopMask(false);
  // The delayed action carries its own reference to the effect node instead of `this`, so closing
  // the mask and calling back need nothing from the component.
  engine::Ref<engine::Node> effect = m_adUnlockEffect;
  // The mask is closed however the wait ends, so that every open is matched by one close.
  Game::CoroutineController::DelayDoAction(static_cast<float>(kUnlockEffectSeconds),
                                           [effect, finishedAct = std::move(finishedAct)] {
                                             Panel_TopMaskWindow::CloseTopMask();
                                             SetShown(effect, false);
                                             if (finishedAct) finishedAct();
                                           });
}

// The compact tag.

void PicPaintStatusComp_New::Bind(engine::Fields& fields) {
  fields.Optional("m_newFlag", m_newFlag)
      .Optional("m_finishedFlag", m_finishedFlag)
      .Optional("m_specialFlag", m_specialFlag)
      .Optional("m_animatedFlag", m_animatedFlag)
      .Optional("m_jigsawFlag", m_jigsawFlag)
      .Optional("m_blendFlag", m_blendFlag)
      .Optional("m_adFlag", m_adFlag)
      .Optional("m_adFlagHideAnimation", m_adFlagHideAnimation);
}

void PicPaintStatusComp_New::Hide() {
  SetRightUpFlag(RightUpFlagEnum::NoFlag);
  SetLeftDownFlag(LeftDownFlagEnum::NoFlag);
}

void PicPaintStatusComp_New::SetAllTag(const IPicData* picData) {
  Hide();
  if (!picData) return;
  const std::string name = picData->GetPicNameID();
  RightUpFlagEnum upper = RightUpFlagEnum::NoFlag;
  const YTime::DateTime unlock = picData->GetUnlockDate();
  const YTime::DateTime today = DataHelper::GetDate();
  // The first match wins, and the order differs from the corner tag: here a finished animated
  // picture shows the finished flag. "New" comes last, so a special picture unlocked today shows
  // only the special flag.
  if (DataHelper::IsPictureHasFinished(name)) {
    upper = RightUpFlagEnum::FinishedFlag;
  } else if (picData->GetIsAPPic()) {
    upper = RightUpFlagEnum::AnimatedFlag;
  } else if (picData->IsJigsawPic()) {
    upper = RightUpFlagEnum::JigsawFlag;
  } else if (picData->IsSpecialPic()) {
    upper = RightUpFlagEnum::SpecialFlag;
  } else if (picData->IsBlendPic()) {
    upper = RightUpFlagEnum::blendFlag;
  } else if (unlock.Year() == today.Year() && unlock.Month() == today.Month() && unlock.Day() == today.Day()) {
    upper = RightUpFlagEnum::NewFlag;
  }
  SetRightUpFlag(upper);
  SetLeftDownFlag(DataHelper::GetPicUnlokData(picData) ? LeftDownFlagEnum::NoFlag : LeftDownFlagEnum::AdFlag);
}

void PicPaintStatusComp_New::SetRightUpFlag(RightUpFlagEnum value) {
  const std::pair<RightUpFlagEnum, engine::Ref<engine::Node>*> flags[] = {
      {RightUpFlagEnum::NewFlag, &m_newFlag},           {RightUpFlagEnum::SpecialFlag, &m_specialFlag},
      {RightUpFlagEnum::FinishedFlag, &m_finishedFlag}, {RightUpFlagEnum::AnimatedFlag, &m_animatedFlag},
      {RightUpFlagEnum::JigsawFlag, &m_jigsawFlag},     {RightUpFlagEnum::blendFlag, &m_blendFlag}};
  // Everything goes off before the match goes on. NoFlag has no row in the table, so it simply
  // leaves all flags off.
  for (const auto& [flag, node] : flags) SetShown(*node, false);
  for (const auto& [flag, node] : flags) {
    if (flag == value) SetShown(*node, true);
  }
}

void PicPaintStatusComp_New::SetLeftDownFlag(LeftDownFlagEnum value) {
  // The flag is static: while one instance plays its hiding effect, calls on every instance return
  // here, including those made through Hide and SetAllTag.
  if (m_inAnimation || !m_adFlag) return;
  if (value == LeftDownFlagEnum::AdFlagHideAnimation) {
    SetShown(m_adFlag, false);
    SetShown(m_adFlagHideAnimation, true);
    m_inAnimation = true;
    // Only the flag is reset when the time is up. The effect node stays active until a later call
    // with another value reaches the end of this method.
    Game::CoroutineController::DelayDoAction(static_cast<float>(kHideAnimationSeconds), [] { m_inAnimation = false; });
    return;
  }
  SetShown(m_adFlag, value == LeftDownFlagEnum::AdFlag);
  SetShown(m_adFlagHideAnimation, false);
}

}  // namespace Tessary::UI
