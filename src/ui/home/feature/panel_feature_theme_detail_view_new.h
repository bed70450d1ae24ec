#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/singleton/singleton.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"
#include "net/themes/net_feature_config.h"
#include "ui/home/shell/i_picture_window_agent.h"

namespace engine {
class Button;
class Label;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Tessary {
class IPicData;
}

namespace Tessary::UI {

class GridView;
class PicPaintStatusComp;
class ProgressBar;
class ScrollViewItemData;

/// The header of a theme's page: cover, title, author, description and progress. It stretches as the grid below
/// is pulled down.
class FeatureTopPanelComp final : public Game::UI::BaseUIComponent {
 public:
  void SetConfig(std::optional<NetFeatureConfig> theme) { config = std::move(theme); }
  void RefreshTopPanel();
  /// Fits the text block to the theme and answers the header's height.
  float GetAndSetTopPanelHeight();
  void AdJustCoverImg(float width, float height);
  void UpdateRectSizeWithContentPos(glm::vec2 position);
  void ReleaseCoverTexture();
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void RefreshPayInfo();
  void LoadAuthorImage();
  void LoadCoverImage();
  void SetProgresPanelStatus();

  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> topContentPanel;
  engine::Ref<engine::Node> coverPanel;
  engine::Ref<engine::Node> coverLoading;
  engine::Ref<engine::RawImage> coverImg;
  engine::Ref<engine::Node> authorePanel;
  engine::Ref<engine::RawImage> authorIcon;
  engine::Ref<engine::Node> txtLayout;
  engine::Ref<engine::Label> titleTxt;
  engine::Ref<engine::Label> authorTxt;
  engine::Ref<engine::Label> tipTxt;
  engine::Ref<engine::Node> progressPanel;
  engine::Ref<ProgressBar> progressBar;
  glm::vec2 orgin_topPanel_Size{0, 0};
  float orgin_topContentPanel_Height = 0;
  float orgin_tipTxtl_Height = 0;
  glm::vec2 orgin_txtLayout_pos{0, 0};
  std::optional<NetFeatureConfig> config;
};

/// The page of one featured theme: its header over a grid of its pictures. Locked pictures carry their mask and
/// open only for players with VIP or unlimited hints.
class Panel_FeatureThemeDetailView_New final : public Game::UI::BaseWindow,
                                               public Game::UI::IWindowAnimation,
                                               public IPictureWindowAgent {
 public:
  UI_RES_PATH("UI/Prefabs/Home/Feature/Panel_FeatureThemeDetailView_New");

  static inline engine::Ref<Panel_FeatureThemeDetailView_New> Instance;
  static inline std::string curFeatureId;
  static inline bool isSameData = false;

  static void ShowView(bool ani, const std::string& featureId, std::function<void()> OnShowComplete);

  engine::Ref<engine::Node> GetPictureRectTransform(const std::string& picName) override;
  PicViewType GetPicViewType() const override { return PicViewType::Featured; }
  engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string& picName) override;
  engine::Ref<PicPaintStatusComp> GetPicturePPSC(const std::string& picName);

  void OnClickPicture(const std::string& picName, bool isTextureLoad);
  const std::optional<NetFeatureConfig>& Config() const { return config; }
  engine::Ref<GridView> Grid() const { return mGridView; }

  void EnterAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& data) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& data) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& data) override;
  void OnAndroidBackDown() override { OnBackClick(); }

 private:
  void OnBackClick();
  void RefreshDataAndUI();
  void ShowFeatureInfo();
  void InitWindow();
  void RefreshUIList();
  /// The theme's pictures that the list may show, in the theme's order.
  std::vector<std::shared_ptr<IPicData>> GetCanShowFeaturePisList() const;
  std::shared_ptr<ScrollViewItemData> GetThemeSubData(const std::shared_ptr<IPicData>& picture);
  void OnScollrRect();
  void RebindWhenShown();
  engine::Ref<engine::Node> FindSinglePictureItem(const std::string& picName);

  engine::Ref<engine::Node> contentPanel;
  engine::Ref<engine::Node> backAndCoinPanel;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<FeatureTopPanelComp> featureTopPanelComp;
  engine::Ref<engine::Node> listPanel;
  engine::Ref<GridView> mGridView;
  engine::Ref<engine::Node> loadingPanel;
  /// The paper under the grid's rows, from the first row down, which covers the header's texts as the rows slide
  /// over them.
  engine::Ref<engine::Node> gridSheet;
  glm::vec2 pictureTheme_Size{0, 0};
  std::optional<NetFeatureConfig> config;
};

/// The ways other screens open a theme's page.
class UIController_Feature final : public Game::Singleton<UIController_Feature> {
 public:
  void BannerLinkToFeature(const std::string& featureId);
  void ActivityRewardToFeature(const std::string& featureId);

 private:
  friend class Game::Singleton<UIController_Feature>;
  UIController_Feature() = default;
};

}  // namespace Tessary::UI
