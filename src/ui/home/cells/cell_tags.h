#pragma once

#include <functional>
#include <memory>

#include "common/events/foreign_types.h"
#include "common/events/ui_enums.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary {
class IPicData;
}

namespace Tessary::UI {

/// The paint state laid over a cell: a finished mark, the progress in my works, or a "new" tag.
class PicPaintStatusComp final : public engine::Component {
 public:
  void SetPicStatus(const IPicData* picData, PicViewType viewType) { SetStatus(false, picData, viewType); }
  void SetJigsawPicStatus(bool isJigsawAllFinish, const IPicData* picData, PicViewType viewType) {
    SetStatus(isJigsawAllFinish, picData, viewType);
  }
  void Hide();
  /// The three marks off; the tag itself stays as it is.
  void HideAll();
  void ShowFinish();
  void ShowProgress(const std::string& text);
  void ShowNew();
  /// The tag with the finished mark only, for a finished jigsaw group.
  void OnlyShowFinsih();

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> finish;
  engine::Ref<engine::Node> progress;
  engine::Ref<engine::Label> progressTxt;
  engine::Ref<engine::Node> NewTag;

 private:
  void SetStatus(bool isJigsawAllFinish, const IPicData* picData, PicViewType viewType);
};

/// The corner icon that names a picture's kind; at most one shows.
class PicRightTopTagComp final : public engine::Component {
 public:
  void SetPicData(const IPicData* picData);
  void SetPicName(const std::string& picName, PicTypeInUI picTypeInUI);
  void HideAllTag();
  void OnlyShowJigsawTag();

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> specialObj;
  engine::Ref<engine::Node> jigsawObj;
  engine::Ref<engine::Node> blendObj;
  engine::Ref<engine::Node> animateObj;
  engine::Ref<engine::Node> faceBookIconObj;
  engine::Ref<engine::Node> wallPaperObj;
};

/// The video-unlock badge of a locked picture, and the effect that plays once the video unlocked it.
class CoinPriceComponent final : public engine::Component {
 public:
  /// How long the unlock effect holds the screen.
  static constexpr double kUnlockEffectSeconds = 1;

  /// `locked` is true while the picture still needs a rewarded video.
  void SetUIStatus(bool locked);
  void SetPicData(const IPicData* picData);
  void HideAdTag();
  void HideAllTag() {}
  engine::Ref<engine::Node> GetPropIconRectTrans() const { return {}; }
  void PlayADUnlockAnimation(std::function<void()> finishedAct);
  bool IsBadgeShown() const;

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> adPanel;
  engine::Ref<engine::Node> m_adUnlockEffect;
};

/// A compact tag: one kind flag at the upper right and the video badge at the lower left. No layout places it yet: it
/// waits for a picture cell that shows the compact tags.
class PicPaintStatusComp_New final : public engine::Component {
 public:
  enum class RightUpFlagEnum {
    NewFlag = 0,
    SpecialFlag = 1,
    FinishedFlag = 2,
    AnimatedFlag = 3,
    JigsawFlag = 4,
    blendFlag = 5,
    NoFlag = 6
  };
  enum class LeftDownFlagEnum { AdFlag = 0, AdFlagHideAnimation = 1, NoFlag = 2 };
  static constexpr double kHideAnimationSeconds = 1.2;
  /// True while any instance plays its hiding effect.
  static inline bool m_inAnimation = false;

  void SetAllTag(const IPicData* picData);
  void Hide();
  void SetRightUpFlag(RightUpFlagEnum value);
  void SetLeftDownFlag(LeftDownFlagEnum value);

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> m_newFlag;
  engine::Ref<engine::Node> m_finishedFlag;
  engine::Ref<engine::Node> m_specialFlag;
  engine::Ref<engine::Node> m_animatedFlag;
  engine::Ref<engine::Node> m_jigsawFlag;
  engine::Ref<engine::Node> m_blendFlag;
  engine::Ref<engine::Node> m_adFlag;
  engine::Ref<engine::Node> m_adFlagHideAnimation;
};

}  // namespace Tessary::UI
