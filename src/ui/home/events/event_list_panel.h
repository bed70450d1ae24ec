#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "net/themes/net_feature_config.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Button;
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Tessary {
struct FinishLoadEventConfigArgs;
enum class NetLoadResponseType : int;
}  // namespace Tessary

namespace Tessary::UI {

class PullRefresh;
class ScrollView;

/// One card of the event list.
struct NewsItemData {
  enum class NewsItemType { loading = 0, data = 1 };
  NewsItemType m_type = NewsItemType::data;
  std::optional<NetEventConfig> m_config;
};

/// An event card: picture, title, text and a button that opens the event's link.
class NewsItem final : public ScrollViewItem {
 public:
  void SetItemVerticalValue(float value);
  bool NewFlagShown() const;
  void OnClick();
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRecycle() override;

 private:
  engine::Ref<engine::Node> m_scaleRect;
  engine::Ref<engine::RawImage> m_rawimg;
  engine::Ref<engine::Node> m_loadingObj;
  engine::Ref<engine::Label> m_titleTex;
  engine::Ref<engine::Label> m_contentTex;
  engine::Ref<engine::Label> m_buttonTex;
  engine::Ref<engine::Button> m_btn;
  engine::Ref<engine::Node> m_newFlag;
  std::optional<NewsItemData> m_data;
};

/// The events page of the events tab: every event of the content store, one card each, asked for when there is
/// none and rebuilt when a new list has been loaded.
class EventListPanel final : public PageViewItem {
 public:
  void SetToTop();
  void CheckRefreshList();
  void RefreshList();
  void SetPullRefreshEnable(bool enable);
  void Adapt();
  void RecordContentAnchorPos(glm::vec2 position);
  bool IsDirty() const { return m_dirty; }
  const std::vector<NewsItemData>& DataList() const { return m_dataList; }
  bool LoadingMaskShown() const;
  engine::Ref<ScrollView> List() const { return m_scrollView; }

  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override { CheckRefreshList(); }
  void OnRecycle() override;

 private:
  void PanelInit();
  void OnPanelInitEnd();
  void RestoreContentAnchorPos();
  void OnListAnswer(NetLoadResponseType type);
  void OnEventListLoaded(const std::shared_ptr<FinishLoadEventConfigArgs>& args);

  bool m_hasRequestRecord = true;
  bool m_dirty = true;
  bool m_haveAdapt = false;
  std::optional<glm::vec2> m_recordData;
  std::vector<NewsItemData> m_dataList;
  engine::Ref<ScrollView> m_scrollView;
  engine::Ref<PullRefresh> m_pullRefresh;
  engine::Ref<engine::Node> m_loadingMask;
};

}  // namespace Tessary::UI
