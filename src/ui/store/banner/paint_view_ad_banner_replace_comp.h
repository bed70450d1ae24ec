#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Tessary {

struct RefreshNetGlobalConfigArgs;
struct VipLevelChangedArgs;

namespace UI {

/// The painting screen's stand-in for a banner that has not loaded: it would lead to the store or to one of our
/// apps. Both of its content switches are off, so it stays hidden.
class PaintViewAdBannerReplaceComp final : public engine::Component {
 public:
  void Init();
  void UpdateServerConfigValue();
  void CheckToshowOrHide();

 protected:
  void OnDestroy() override;

 private:
  void OnAdBannerChanged(bool ready);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>& args);

  bool config_showAdApp = false;
  bool config_showStore = false;
  bool isInit = false;
};

}  // namespace UI
}  // namespace Tessary
