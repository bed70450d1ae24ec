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
#include "ui/home/feature/feature_theme_items.h"
#include "ui/home/shell/i_game_main_panel.h"
#include "ui/home/shell/i_picture_window_agent.h"

namespace engine {
class Button;
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Tessary {
struct FinishLoadFeatureConfigArgs;
}

namespace Tessary::UI {

class GridView;
class ScrollView;

/// The strip of theme cards of the older featured tab. Themes that are not open yet get a lock card and cannot be
/// chosen; the chosen one is framed.
class FeatureThemePanel final : public Game::UI::BaseUIComponent {
 public:
  static constexpr glm::vec2 itemSize{300, 310};

  void Refresh(bool isReset);
  void MarkDirty() { m_isDirty = true; }
  /// Chooses an open theme of the strip and jumps to it.
  void SelectItem(const std::string& featureId);
  const std::string& SelectedId() const { return m_selectFeatureId; }
  const std::vector<FeatureThemeUIData>& Items() const { return m_itemDataList; }

  std::function<void(const NetFeatureConfig&)> onSelectFeatureConfig;
  std::function<void()> onTriggerLoadConfig;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void Select(const std::string& featureId);
  void OnCardClick(FeatureThemeListItem& item);
  void CheckTail();
  void OpenAllThemes();

  engine::Ref<engine::Button> btn_moreTheme;
  engine::Ref<ScrollView> myScrollView;
  std::string m_selectFeatureId;
  std::vector<FeatureThemeUIData> m_itemDataList;
  bool m_isDirty = true;
};

/// The picture grid of the chosen theme in the older featured tab, closed by the theme's description.
class FeaturePicPanel final : public Game::UI::BaseUIComponent, public IPictureWindowAgent {
 public:
  static constexpr float kDescribeHeight = 200;

  void Refresh(std::optional<NetFeatureConfig> config);
  void RebindCells();
  void ScrollToTop();
  const std::optional<NetFeatureConfig>& Config() const { return m_config; }
  engine::Ref<GridView> Grid() const { return myGridView; }

  engine::Ref<engine::Node> GetPictureRectTransform(const std::string& picName) override;
  PicViewType GetPicViewType() const override { return PicViewType::Featured; }
  engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string& picName) override;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void OnClickPicture(const std::string& picName, bool isTextureLoad);
  engine::Ref<FeaturePicListItem> FindCell(const std::string& picName);

  engine::Ref<GridView> myGridView;
  engine::Ref<engine::Node> rect_authorInfo;
  engine::Ref<engine::Node> rect_authorPicRoot;
  engine::Ref<engine::RawImage> img_author;
  engine::Ref<engine::Label> lb_title;
  engine::Ref<engine::Label> lb_author;
  engine::Ref<engine::Label> lb_describe;
  std::optional<NetFeatureConfig> m_config;
  glm::vec2 itemSize{0, 0};
};

/// The older form of the featured tab: a strip of themes above the grid of the chosen one. The home window uses
/// the events tab instead; this one is kept whole for the layouts that still name it.
class FeatureWindow final : public engine::Component, public IGameMainPanel {
 public:
  void PanelInit() override {}
  void SetToTop() override;
  void OnPanelInitEnd() override;
  void OnBeforeShow() override;
  void OnAfterShow() override {}
  void OnBeforeHide() override;
  void OnAfterHide() override { m_isActive = false; }
  void OnPanelDestory() override;
  void RefreshOnClearCache() override {}
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Feature; }

  engine::Ref<FeatureThemePanel> Themes() const { return themePanel; }
  engine::Ref<FeaturePicPanel> Pictures() const { return picPanel; }
  void Bind(engine::Fields& fields) override;

 private:
  void LoadFirstPage();
  void LoadNextPage();
  void OnListLoaded(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args);

  engine::Ref<FeatureThemePanel> themePanel;
  engine::Ref<FeaturePicPanel> picPanel;
  engine::Ref<engine::Node> loading;
  bool m_isNeedRequestData = false;
  bool m_isLoading = false;
  bool m_isDataEnd = false;
  bool m_isActive = false;
};

/// The page of every open theme, opened from the older strip; a tap chooses a theme there.
class Panel_FeatureTheme final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Home/Feature/Panel_FeatureTheme");
  static constexpr glm::vec2 itemSize{470, 520};

  /// Marks the cached page for a rebuild at its next show.
  static void MarkWindowDirty();
  void MarkDirty() { m_isDirty = true; }
  engine::Ref<GridView> Grid() const { return myGridView; }

  std::function<void(const NetFeatureConfig&)> onClickThemeHandler;

  void EnterAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnAndroidBackDown() override { Hide(true); }
  void OnDestroyWindow() override;

 private:
  void Rebuild();
  void OnScrolled();

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> topPanel;
  engine::Ref<GridView> myGridView;
  engine::Ref<engine::Button> btn_close;
  bool m_isDirty = true;
  bool m_isLoading = false;
  bool m_isDataEnd = false;
};

}  // namespace Tessary::UI
