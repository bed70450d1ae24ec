#pragma once

#include "common/prompts/prompts.h"

namespace Tessary {

/// The services' prompts in the app's own windows: the common tip, the message box, the top mask and the storage
/// question of the game helper.
class AppPrompts final : public Prompts {
 public:
  void ShowTip(const std::string& text, float seconds) override;
  void ShowMessage(const std::string& title, const std::string& content, std::function<void()> onOk) override;
  void OpenTopMask(bool showLoading) override;
  void CloseTopMask() override;
  void AskStorageAccess(std::function<void(bool)> onResult) override;
};

}  // namespace Tessary
