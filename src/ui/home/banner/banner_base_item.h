#pragma once

#include <optional>
#include <string>

#include "framework/ui/base_ui_component.h"
#include "net/content/net_banner_config.h"
#include "ui/home/cells/picture_items.h"

namespace engine {
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class LocalizationAgent;

/// One wide banner of the top carousel: a background picture fetched by its id, with an optional title,
/// description and coloured button laid over it once the picture has arrived. The kinds decide what a tap does.
/// Built-in banners carry no server configuration and show what their template holds.
class BannerBaseItem : public Game::UI::BaseUIComponent {
 public:
  virtual void DestroyItem();
  virtual void SetItem(std::optional<NetBannerConfig> config, int order);
  virtual void SetContent();
  /// Loads the background again; the carousel asks each time it shows.
  virtual void RefreshLoadedPicture();
  virtual void SetBannerConfigUI();
  virtual void OnBeforeLoadPic();
  virtual void OnFinishLoadPic(engine::Ref<engine::Texture> texture);
  virtual void OnBtnClickHandle();
  /// The server id as decimal text; none for a banner without configuration.
  virtual std::optional<std::string> GetBannerId() const;

  const std::optional<NetBannerConfig>& config() const { return m_config; }
  int order() const { return m_order; }
  /// The background holds a picture.
  bool IsLoaded() const;

  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  void OnInit() override;
  void LoadBackground();
  void ReleaseBackground();
  void OnBtnClick() { OnBtnClickHandle(); }

  engine::Ref<engine::RawImage> bg;
  engine::Ref<engine::Node> loadingObj;
  engine::Ref<engine::Node> toppanel;
  engine::Ref<Game::UI::ScaleButton> totalBtn;
  engine::Ref<LocalizationAgent> title;
  engine::Ref<LocalizationAgent> des;
  engine::Ref<Game::UI::ScaleButton> btn;
  engine::Ref<LocalizationAgent> btnTxt;
  std::optional<NetBannerConfig> m_config;
  int m_order = 0;
};

/// A banner that only shows itself.
class BannerItem_Show final : public BannerBaseItem {};

/// A banner whose tap opens a social page link.
class BannerItem_OutLink final : public BannerBaseItem {
 public:
  void OnBtnClickHandle() override;
};

/// A banner whose tap follows a link into the app.
class BannerItem_InnerLink final : public BannerBaseItem {
 public:
  void OnBtnClickHandle() override;
};

/// A banner whose tap opens a web address in the browser.
class BannerItem_OutWebLink final : public BannerBaseItem {
 public:
  void OnBtnClickHandle() override;
};

/// The picture cell inside a picture banner.
class BannerPictureComp final : public BasePictureItem {
 protected:
  void OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) override;
  void OnRefresh() override;
};

/// A banner that opens a picture to paint.
class BannerItem_Picture final : public BannerBaseItem {
 public:
  void SetItem(std::optional<NetBannerConfig> config, int order) override;
  void RefreshLoadedPicture() override;
  void DestroyItem() override;
  void OnBtnClickHandle() override;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<BannerPictureComp> pictureComp;
};

/// The built-in banner of the tidy-up activity.
class BannerItem_TidyAvtivity final : public BannerBaseItem {
 public:
  static constexpr const char* kBannerId = "tidy_activity";
  std::optional<std::string> GetBannerId() const override { return std::string(kBannerId); }
  void OnBtnClickHandle() override;
  void RefreshLoadedPicture() override;
  void CheckSendShowEvent();
};

/// The built-in banner that points players at our sister game.
class BannerItem_DivertHazelwick final : public BannerBaseItem {
 public:
  static constexpr const char* kBannerId = "divert_hazelwick";
  std::optional<std::string> GetBannerId() const override { return std::string(kBannerId); }
  void OnBtnClickHandle() override;
};

}  // namespace Tessary::UI
