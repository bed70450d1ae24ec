#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class UIImage;
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Tessary {
struct TidyActivityPropChangedArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Game::UI {
class ScaleButton;
}  // namespace Game::UI

namespace Tessary::UI {

class UISkeletonPlayer;

/// The bar over a running puzzle: the close button, the hint button with its price mark, the first-play tip and
/// the win burst that ends a solved puzzle.
class Storage_PlayWindow final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/StorageGame/Storage_PlayWindow");
  static constexpr float kTopHeight = 200;
  static constexpr float kTopHeightNotch = 288;
  /// The dimming behind the win burst: in, held, out; its clip lasts as long.
  static constexpr float kWinMaskAlpha = 0.7f;
  static constexpr float kWinMaskFadeSeconds = 0.5f;
  static constexpr float kWinMaskHoldSeconds = 2.1f;
  static constexpr int kHintCountCap = 99;

  /// Plays the win burst of the shown play window and runs `endAction` when it completes; false, and nothing
  /// runs, when no play window is shown.
  static bool OpenShownWinSkeleton(std::function<void()> endAction);

  /// The tidy-up level of the puzzle being played.
  static int GetCurrenStorageIndex();
  static std::string GetGamePrefSaveKey(int index);
  static bool HaveShowFirstTip(int index);
  static void SetFirstTipHaveShow(int index);
  static std::string GetTipWords(int index);

  /// Plays the win burst under the top mask and runs `endAction` when its clip completes.
  void WinSkeleton_Open(std::function<void()> endAction);
  void WinSkeleton_Hide();
  void RefreshHintCount();
  void OnBtnClick_Tip();
  void OnBtnClick_Close();
  void HideFirstTip();

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  void Adapt();
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnPropChanged(const std::shared_ptr<TidyActivityPropChangedArgs>& args);
  void OnWinComplete(const std::string& clip);
  void CheckToSend_TidyActivity_Funnel();
  void OpenHint();

  engine::Ref<Game::UI::ScaleButton> btn_close;
  engine::Ref<Game::UI::ScaleButton> btn_tip;
  engine::Ref<engine::Node> obj_playStatus;
  engine::Ref<engine::Node> obj_adTag;
  engine::Ref<engine::Node> obj_hintCount;
  engine::Ref<engine::Label> txt_hintCount;
  engine::Ref<engine::Node> obj_vipTag;
  engine::Ref<engine::Node> obj_firstTip;
  engine::Ref<engine::Label> txt_firstTip;
  engine::Ref<UISkeletonPlayer> skeleton_win;
  engine::Ref<engine::UIImage> img_SkeletonWinMask;
  engine::Ref<engine::Node> rect_top;
  bool haveAdapt = false;
  engine::Sequence m_maskSequence;
  std::function<void()> m_winEndAction;
  bool m_waitWinEnd = false;
};

/// The hint: the finished room of the current level's puzzle. Its first opening in a level makes every later
/// hint there free.
class Storage_TipWindow final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/StorageGame/Storage_TipWindow");

  static std::string GetCompletedTextureStr();
  bool FirstOpen() const { return firstOpen; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { Hide(); }
  void OnClickBgMask() override { Hide(); }

 private:
  void LoadRes();
  void ReleaseRes();
  void Refresh();

  bool firstOpen = false;
  engine::Ref<UISkeletonPlayer> skeletonPlayer;
  engine::Ref<Game::UI::ScaleButton> btn_return;
  engine::Ref<engine::RawImage> raw_tip;
  std::function<void()> m_release;
};

/// A chooser with one button per puzzle, which enters it directly.
class StorageGameSelectWindow final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/StorageGame/StorageGameSelectWindow");
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;

 private:
  engine::Ref<Game::UI::ScaleButton> btn_sortBook;
  engine::Ref<Game::UI::ScaleButton> btn_sortLeaf;
  engine::Ref<Game::UI::ScaleButton> btn_sortJar;
  engine::Ref<Game::UI::ScaleButton> btn_matchFruit;
  engine::Ref<Game::UI::ScaleButton> btn_matchCat;
  engine::Ref<Game::UI::ScaleButton> btn_matchCupboard;
};

}  // namespace Tessary::UI
