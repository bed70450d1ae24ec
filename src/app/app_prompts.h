#pragma once

#include "common/prompts/prompts.h"

namespace Tessary {

/// The services' prompts in the app's own windows: the common tip and the message box.
class AppPrompts final : public Prompts {
 public:
  void ShowTip(const std::string& text, float seconds) override;
  void ShowMessage(const std::string& title, const std::string& content, std::function<void()> onOk) override;
};

}  // namespace Tessary
