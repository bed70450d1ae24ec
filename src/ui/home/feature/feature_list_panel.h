#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "net/themes/net_feature_config.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct FinishLoadFeatureConfigArgs;
enum class NetLoadResponseType : int;
}  // namespace Tessary

namespace Tessary::UI {

class ProgressBar;
class PullRefresh;
class ScrollView;

/// One card of the featured-theme list.
struct FeatureThemeUIData_New {
  NetFeatureConfig config;
  std::function<void(const NetFeatureConfig&)> totalClickHandle;
  glm::vec2 itemSize{0, 0};
};

/// The base of a theme card: its data and whether its cover has arrived.
class FeatureItem_BaseTheme_New : public ScrollViewItem {
 public:
  /// The theme unlocks today.
  static bool HasNewTag(const NetFeatureConfig& config);
  /// A picture of the theme opens to subscribers today.
  static bool HasUpdateTag(const NetFeatureConfig& config);

 protected:
  void OnRefreshData(int index, const std::any& data) override;
  void OnRecycle() override;

  std::optional<FeatureThemeUIData_New> uiData;
  bool isLoadCoverPicFinish = false;
};

/// A theme card: cover, title, author, progress and a tag for a new or updated theme.
class FeatureItem_BookTheme_New final : public FeatureItem_BaseTheme_New {
 public:
  static float GetItemWidth();
  static float GetItemHeight(const NetFeatureConfig& config);
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override { RefreshUI(); }
  void OnRecycle() override;

 private:
  void RefreshUI();
  void SetThemeName(const NetFeatureConfig& config);
  void SetTagActive(const NetFeatureConfig& config);
  void SetCoverStatus(const NetFeatureConfig& config);
  void SetAuthorInfo(const NetFeatureConfig& config);
  void SetProgresPanelStatus(const NetFeatureConfig& config);
  void AdjustItemSize();
  void OnBtnClick();
  void LoadCoverImage(const std::string& name);
  void LoadAuthorImage(const std::string& name);

  engine::Ref<Game::UI::ScaleButton> totalBtn;
  engine::Ref<Game::UI::ScaleButton> goBtn;
  engine::Ref<engine::Node> rect_CoverPanel;
  engine::Ref<engine::RawImage> picImg;
  engine::Ref<engine::Node> loading;
  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> updateTag;
  engine::Ref<engine::Node> newTag;
  engine::Ref<engine::Node> rect_AuthorPanel;
  engine::Ref<engine::RawImage> authorIcon;
  engine::Ref<engine::Label> authorName;
  engine::Ref<engine::Label> themeName;
  engine::Ref<engine::Node> progressPanel;
  engine::Ref<ProgressBar> progressBar;
};

/// The featured-theme page of the events tab: one card per theme, the first page asked for when there is none,
/// the next page on a pull up or near the end, and a theme's page opened on a tap.
class FeatureListPanel final : public PageViewItem {
 public:
  /// The key under which the gallery's run-long table keeps this list's position.
  static constexpr int kPositionKey = 998;

  void ScrollToTop(std::function<void()> onFinish);
  void RefreshUIList();
  std::optional<std::vector<FeatureThemeUIData_New>> GetData();
  void LoadDataWithPullDown();
  void DoPullUpLoad();
  void OnItemClick(const NetFeatureConfig& config) { ClickSubTheme(config); }
  void ClickSubTheme(const NetFeatureConfig& config);
  bool IsLoading() const { return m_isloading; }
  bool IsDataEnd() const { return data_IsEnd; }
  engine::Ref<ScrollView> List() const { return myScrollView; }

  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  void OnInit() override;
  void OnRefreshData(int, const std::any&) override { RefreshUIList(); }
  void OnRefresh() override { RefreshUIList(); }
  void OnRecycle() override;

 private:
  void InitWindowEnd();
  void OnListLoaded(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args);
  void OnPullDownAnswer(NetLoadResponseType type);
  void OnPullUpLoadFinish(NetLoadResponseType type);
  void CallCloseLoading();
  bool CallOpenLoading();

  engine::Ref<ScrollView> myScrollView;
  engine::Ref<PullRefresh> pullRefresh;
  bool hasRequestRecord = true;
  bool m_isloading = false;
  bool data_IsEnd = false;
};

}  // namespace Tessary::UI
