#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "framework/time/date_time.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Graphic;
}  // namespace engine

namespace Tessary {
class IPicData;
}

namespace Tessary::UI {

class CircleImage;

/// The mask over a featured picture that is listed but not yet open to every player: it shows the day it opens.
/// For players with VIP or unlimited hints it opens from the centre, once per picture in a run.
class FeaturePicLockMaskComp final : public Game::UI::BaseUIComponent {
 public:
  /// The radius at which the hole clears the cell's corners.
  static constexpr float kOpenRadius = 0.708f;

  /// A featured picture before its general unlock date that the player has not started.
  static bool IsFeaturePicLocked(const IPicData* picture);
  static void AddPicToHash(const std::string& name);
  static bool HashContainsPic(const std::string& name);
  static std::optional<std::string> GetMonthLocalTxt(YTime::DateTime date) { return GetMonthLocalTxt(date.Month()); }
  static std::optional<std::string> GetMonthLocalTxt(int month);

  void Init();
  void SetData(std::shared_ptr<IPicData> picData, bool checkVip);
  void CheckToPlayHideAni();
  void PlayHideAni();
  void StopAni();
  void SetTip(YTime::DateTime date);
  bool IsPlaying() const { return static_cast<bool>(hideAni); }
  std::string TipText() const;

  void Bind(engine::Fields& fields) override;

 private:
  static inline std::set<std::string> picHashSet;

  engine::Ref<CircleImage> Bg;
  engine::Ref<engine::Graphic> icon;
  engine::Ref<engine::Label> tip;
  engine::Ref<engine::Label> tip1;
  glm::vec2 orgin_localPos_tip{0, 0};
  glm::vec2 orgin_localPos_tip1{0, 0};
  glm::vec3 origin_localScale_icon{1, 1, 1};
  engine::Sequence hideAni;
  std::shared_ptr<IPicData> storyPic;
  bool m_measured = false;
};

}  // namespace Tessary::UI
