#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Tessary {

/// What a service or a world may show the player without knowing any window: a short notice, a message with one
/// button, the input-blocking mask and the question for storage access. Start-up installs the app's windows behind
/// it; before that, or without them, a prompt shows nothing and storage access counts as granted.
///
///   Prompts::Current().ShowTip(DataHelper::GetLocalizationText("Purchase failed"), 1);
class Prompts {
 public:
  virtual ~Prompts() = default;

  /// A notice that leaves by itself after `seconds`.
  virtual void ShowTip(const std::string& text, float seconds) = 0;
  /// A message with one button; `onOk` runs when it is pressed.
  virtual void ShowMessage(const std::string& title, const std::string& content, std::function<void()> onOk) = 0;
  /// Blocks all input until as many `CloseTopMask` calls have come as openings, with a spinner or without.
  virtual void OpenTopMask(bool showLoading) = 0;
  virtual void CloseTopMask() = 0;
  /// Asks for storage access where the platform wants that; `onResult` hears whether it was granted.
  virtual void AskStorageAccess(std::function<void(bool)> onResult) = 0;

  /// The installed prompts, or ones that show nothing.
  static Prompts& Current();
  static void Install(std::unique_ptr<Prompts> prompts);
};

}  // namespace Tessary
