#pragma once

#include "framework/windows/ui_res_path.h"
#include "ui/popups/guide/basic_guide_panel.h"

namespace engine {
class CanvasGroup;
class Label;
class Node;
class Texture;
}  // namespace engine

namespace Tessary::UI {

/// The one-step guides that point at a control the player has not used yet. Each fades a pointer in over its
/// target; a tap on the target does what the control does, a tap elsewhere ends the guide.
class TutorialGuide : public BasicGuidePanel {
 protected:
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  /// Puts the pointer on the target as the step begins.
  virtual void PlacePointer(engine::Node& target) = 0;
  virtual void Adapt() {}
  /// The guide step recorded when the guide shows; empty for none.
  virtual const char* RecordKey() const { return nullptr; }
  virtual const char* TargetName() const = 0;

  engine::Ref<engine::CanvasGroup> cg;
  bool haveAdapt = false;
};

/// Points at the account block of the settings while the player is signed out.
class Guide_AccountBtn final : public TutorialGuide {
 public:
  UI_RES_PATH("UI/Prefabs/Guide_AccountBtn");
  static constexpr const char* kRecordKey = "AccountGuideRecordKey";
  static constexpr const char* kTarget = "SwitchRoot0";
  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void SetStages() override;
  void PlacePointer(engine::Node& target) override;
  void Adapt() override;
  const char* RecordKey() const override { return kRecordKey; }
  const char* TargetName() const override { return kTarget; }

 private:
  engine::Ref<engine::Label> txt_unlogined;
  engine::Ref<engine::Node> rect_switchRoot0;
};

/// Points at the events tab of the home screen after an update.
class Guide_ClickEventMenuItem final : public TutorialGuide {
 public:
  UI_RES_PATH("UI/Prefabs/Guide_ClickEventMenuItem");
  static constexpr const char* kRecordKey = "GalleryGuideClickEvent";
  static constexpr const char* kTarget = "Guide_Target_Feature";
  static constexpr float kTipAbove = 500;
  void Bind(engine::Fields& fields) override;

 protected:
  void SetStages() override;
  void PlacePointer(engine::Node& target) override;
  const char* RecordKey() const override { return kRecordKey; }
  const char* TargetName() const override { return kTarget; }

 private:
  engine::Ref<engine::Node> rect_target;
  engine::Ref<engine::Node> rect_tip;
};

/// Points at the switch to the event list inside the events tab after an update.
class Guide_ClickSubEventItem final : public TutorialGuide {
 public:
  UI_RES_PATH("UI/Prefabs/Guide_ClickSubEventItem");
  static constexpr const char* kTarget = "Guide_Target_EventSwitch";
  static constexpr float kTipBelow = 440;
  void Bind(engine::Fields& fields) override;

 protected:
  void SetStages() override;
  void PlacePointer(engine::Node& target) override;
  const char* TargetName() const override { return kTarget; }

 private:
  engine::Ref<engine::Node> rect_target;
  engine::Ref<engine::Node> rect_tip;
  engine::Ref<engine::Texture> tex;
};

}  // namespace Tessary::UI
