#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/themes/net_feature_config.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/feature/feature_picture_cells.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Button;
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Tessary::UI {

class FeatureThemeListItem;
class ProgressBar;

/// One card of the older theme strip and of the all-themes page.
struct FeatureThemeUIData {
  bool isSelected = false;
  std::function<void(FeatureThemeListItem&)> totalClickHandle;
  NetFeatureConfig config;
};

/// A theme card: cover, title, author and how many of its pictures are finished; a frame while it is selected.
class FeatureThemeListItem : public ScrollViewItem {
 public:
  /// The finished and total counts in two greys.
  static std::string ProgressText(int finished, int total);
  const std::optional<NetFeatureConfig>& Config() const { return m_config; }
  bool IsSelected() const { return m_isSelected; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRecycle() override;
  virtual void RefreshUI();

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> border;
  engine::Ref<engine::Label> lb_title;
  engine::Ref<engine::RawImage> img_cover;
  engine::Ref<engine::Node> loading_cover;
  engine::Ref<engine::Label> lb_author;
  engine::Ref<engine::Node> go_author;
  engine::Ref<engine::RawImage> img_author;
  engine::Ref<engine::Label> lb_progress;
  bool m_isSelected = false;
  std::optional<FeatureThemeUIData> m_uiData;
  std::optional<NetFeatureConfig> m_config;
};

/// The card of the all-themes page, with a progress bar.
class FeatureThemeDetailItem final : public FeatureThemeListItem {
 public:
  static constexpr float kTitleHeightWithAuthor = 100;
  static constexpr float kTitleHeightAlone = 200;
  void Bind(engine::Fields& fields) override;

 protected:
  void RefreshUI() override;

 private:
  engine::Ref<ProgressBar> progressBar;
};

/// The card of a theme that is not open yet: its cover and the day it opens.
class FeatureThemeLockListItem final : public ScrollViewItem {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  void OnRefreshData(int index, const std::any& data) override;

 private:
  engine::Ref<engine::RawImage> img_cover;
  engine::Ref<engine::Label> lb_tip;
  std::optional<FeatureThemeUIData> m_uiData;
  std::optional<NetFeatureConfig> m_config;
};

/// The last line of the older theme grid: the theme's description.
class FeatureSpaceListItem final : public ScrollViewItem {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  void OnRefreshData(int index, const std::any& data) override;

 private:
  engine::Ref<engine::Label> lb_describe;
};

/// The picture cell of the older theme grid: it has no long-press menu of its own.
class FeaturePictureItem final : public BaseFeaturePictureItem {
 protected:
  void OnRefresh() override;
  void ShowItemData() override;
  bool MayLongPressLocked() const override;
};

/// The grid item that holds one older picture cell.
class FeaturePicListItem final : public FeatureCellListItem<FeaturePictureItem> {
 public:
  bool IsMatch(const std::any& para) override;
  std::string picName() const;
  engine::Ref<engine::Node> picRect() const;
  engine::Ref<CoinPriceComponent> coinPriceComponent() const;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRecycle() override;
};

}  // namespace Tessary::UI
