#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "activities/flip_card/flip_card_activity_data.h"
#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class Label;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class LocalizationAgent;
class UIFlowLight;

/// The picture thumbnail of the flip-card views: the painted thumbnail, a loading state until it arrives, and a
/// decoration shown over a loaded picture.
class BasePictureComp_New : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void LoadPicture(const std::string& picName);
  void ReleaseTexture(bool showLoadingUI);
  void Release();
  /// The loading state is gone and the image has a texture.
  bool TextureIsReady() const;
  void SetFinishLoadTextureHandle(std::function<void(bool)> action) { onFinishLoadTexture = std::move(action); }

 protected:
  virtual void ShowOrHideLoadingObj(bool show, bool ani);
  virtual void OnFinishLoadPicture(engine::Ref<engine::Texture> texture);

 private:
  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<engine::Node> loadingObj;
  engine::Ref<engine::Node> topPanel;
  std::function<void(bool)> onFinishLoadTexture;
  std::string m_loadingName;
};

/// What one card of the board shows and does.
struct FlipPicItemData {
  int index = 0;
  FlipCardActivityPicData picData;
  bool hasPicData = false;
  engine::Ref<engine::Texture> texture;
  std::function<void(int, const FlipCardActivityPicData&)> clickHandle;
  /// x: the card's place among the face-down cards, y: how many are face down; 0, 0 for a face-up card.
  std::pair<int, int> cardAniData{0, 0};

  std::string GetPicName() const { return hasPicData ? picData.picName : std::string(); }
  bool IsUnlock() const { return hasPicData && picData.haveFlip; }
};

/// One card of the board: its back while face down, its picture and a finished tag once turned.
class FlipPicItemComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kSweepStep = 0.6f;

  void Bind(engine::Fields& fields) override;
  void SetData(FlipPicItemData data, engine::Ref<engine::Texture> texture);
  void Recycle();
  bool IsPicItem(const std::string& picName) const { return hasData && itemData.GetPicName() == picName; }
  void Refresh(bool dataChanged);
  void CheckToPlayCardLightAni();
  void StopCardLightAni();
  const FlipPicItemData* ItemData() const { return hasData ? &itemData : nullptr; }

  engine::Ref<engine::Node> btn;
  engine::Ref<engine::Node> guessContent;
  engine::Ref<engine::Node> normalContent;

 protected:
  void OnInit() override;
  void OnAfterHide() override;
  void OnDisable() override { StopCardLightAni(); }

 private:
  engine::Routine LightAfter(float delay, float interval);

  engine::Ref<engine::Node> picInfoPanel;
  engine::Ref<BasePictureComp_New> pictureItem;
  engine::Ref<engine::Node> finishTag;
  engine::Ref<engine::Node> backGroundPanel;
  engine::Ref<engine::RawImage> backgorundImage;
  std::string version;
  engine::Ref<UIFlowLight> card_flowLight;
  FlipPicItemData itemData;
  bool hasData = false;
  engine::Ref<engine::Texture> back_tex;
  engine::RoutineHandle m_lightRoutine;
};

/// The rectangle that gathers the cards while the first opening deals them out.
class GuideAniCtrl final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  /// None for an empty card list.
  std::optional<engine::Sequence> PlayGuideAni(engine::Ref<engine::Node> gridRect,
                                               const std::vector<engine::Ref<FlipPicItemComp>>& cards);

 private:
  engine::Ref<engine::Node> root;
};

/// The gift button at the top of the board, with the count of finished cards.
class FlipRewardBtn final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void SetData(bool claimed, std::pair<int, int> progress);

  engine::Ref<engine::Button> btn;

 private:
  engine::Ref<engine::Node> claimedObj;
  engine::Ref<engine::Node> notClaimObj;
  engine::Ref<engine::Label> text;
  bool claimed = false;
};

/// The reward picture below the board once it has been claimed.
class FlipRewardComp final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void ShowWithData(const std::string& picName);
  void RefreshPic();
  bool IsPic(const std::string& picName) const { return !pic.empty() && pic == picName; }
  engine::Ref<engine::Node> PictureRect() const;

  std::function<void(const std::string&)> clickHandle;

 protected:
  void OnInit() override;
  void OnAfterHide() override;
  void OnRelease() override;

 private:
  engine::Ref<BasePictureComp_New> picComp;
  engine::Ref<engine::Node> finishTag;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Button> picBtn;
  std::string pic;
};

/// The music switch of the board. A tap turns the activity's music over, stores it and announces the new setting
/// on `UIBridge::onAcitivityFlipBgmStatusChanged`, which the window applies.
class FlipSoundBtn final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void Refresh();

  engine::Ref<engine::Button> btn;

 protected:
  void OnInit() override;

 private:
  void OnClick();

  engine::Ref<engine::Node> closeObj;
  engine::Ref<engine::Node> openObj;
};

}  // namespace Tessary::UI
