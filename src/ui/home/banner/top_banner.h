#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/base_ui_component.h"
#include "net/content/net_banner_config.h"
#include "ui/popups/scheduler/inner_link_helper.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

class BannerBaseItem;
class BannerItem_DivertHazelwick;
class BannerItem_TidyAvtivity;
class GalleryWindowBannersSr;
class TopBannerLight;

/// The banner carousel at the top of the gallery: builds one banner per server entry plus the two built-in ones,
/// decides from the player's state which of them are in the ring, and keeps the ring and its lights in step.
class TopBanner final : public Game::UI::BaseUIComponent {
 public:
  using GotoType = InnerLinkHelper::BannerInnerGotoType;

  /// The height that the gallery gives the carousel in its header.
  float TopBannerHeight() const;
  void ShowBanner(const engine::Ref<BannerBaseItem>& item);
  void HideBanner(const engine::Ref<BannerBaseItem>& item);
  engine::Ref<BannerBaseItem> GetInnerBanenrWithGotoType(GotoType gotoType, const std::string& extraParam1) const;
  void SetShowOrHideInnerBanenrsWithGotoType(bool show, GotoType gotoType, const std::string& extraParam1);
  /// Rebuilds every banner from the server's list; an empty list leaves the placeholder and the old banners.
  void InitBanners();
  void InitBannersByConfig(const std::vector<NetBannerConfig>& configs);
  void UpdateBannerStatus();

  const std::vector<engine::Ref<BannerBaseItem>>& ShowingBanners() const { return curShowingBannerItems; }
  const std::vector<engine::Ref<BannerBaseItem>>& AllBanners() const { return allBannersItems; }

  void Bind(engine::Fields& fields) override;
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  void OnInit() override;
  /// Every banner reloads its picture.
  void OnBeforeShow() override;

 private:
  void SetupTopView();
  void SetUpLightsByCount(int count);
  void SetLightsByChoosingIndex(int index);
  engine::Ref<BannerBaseItem> Create(const engine::Ref<engine::Node>& prefab);
  engine::Ref<engine::Node> TemplateOf(NetBannerType type) const;
  bool IsBuiltHere(const engine::Ref<BannerBaseItem>& item) const;
  bool IsShowing(const engine::Ref<BannerBaseItem>& item) const;
  void SetShown(const engine::Ref<BannerBaseItem>& item, bool show);
  void CheckToShowOrHideLogin();
  void CheckToHideDiscountBanner();
  void CheckToShowOrHidePurcharse();
  void CheckShowOrHideTidyActivityBanner();
  void CheckShowOrHideDivertHazelwickBanner();
  void CheckShowOrHideFlipActivityBanner();
  void CheckShowOrHideEasterActivityBanner();
  void CheckSendShowEvent();

  engine::Ref<GalleryWindowBannersSr> topSr;
  engine::Ref<engine::Node> allBannersRoot;
  engine::Ref<engine::Node> loadingObj;
  engine::Ref<engine::Node> showTemplate;
  engine::Ref<engine::Node> outLinkTemplate;
  engine::Ref<engine::Node> outWebLinkTemplate;
  engine::Ref<engine::Node> innerLinkTemplate;
  engine::Ref<engine::Node> pictureTemplate;
  engine::Ref<engine::Node> tidyTemplate;
  engine::Ref<engine::Node> hazelwickTemplate;
  engine::Ref<TopBannerLight> bannerLight;

  std::vector<engine::Ref<BannerBaseItem>> allBannersItems;
  std::vector<engine::Ref<BannerBaseItem>> curShowingBannerItems;
  bool m_choosingIndexDirty = false;
  int m_choosingIndex = -1;
  engine::Ref<BannerItem_TidyAvtivity> tidyBanner;
  engine::Ref<BannerItem_DivertHazelwick> hazelwickBanner;
};

}  // namespace Tessary::UI
