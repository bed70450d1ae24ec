#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Tessary {

/// What a service may show the player without knowing any window: a short notice and a message with one button.
/// Start-up installs the app's windows behind it; before that, or without them, a prompt shows nothing.
///
///   Prompts::Current().ShowTip(DataHelper::GetLocalizationText("Purchase failed"), 1);
class Prompts {
 public:
  virtual ~Prompts() = default;

  /// A notice that leaves by itself after `seconds`.
  virtual void ShowTip(const std::string& text, float seconds) = 0;
  /// A message with one button; `onOk` runs when it is pressed.
  virtual void ShowMessage(const std::string& title, const std::string& content, std::function<void()> onOk) = 0;

  /// The installed prompts, or ones that show nothing.
  static Prompts& Current();
  static void Install(std::unique_ptr<Prompts> prompts);
};

}  // namespace Tessary
