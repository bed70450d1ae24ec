#include "common/prompts/prompts.h"

#include "framework/singleton/installed.h"

namespace Tessary {

namespace {

/// Before start-up has installed the windows there is nothing to show a prompt in.
class NoPrompts final : public Prompts {
 public:
  void ShowTip(const std::string&, float) override {}
  void ShowMessage(const std::string&, const std::string&, std::function<void()>) override {}
  void OpenTopMask(bool) override {}
  void CloseTopMask() override {}
  void AskStorageAccess(std::function<void(bool)> onResult) override {
    if (onResult) onResult(true);
  }
};

}  // namespace

Prompts& Prompts::Current() { return Game::Installed<Prompts, NoPrompts>::Current(); }

void Prompts::Install(std::unique_ptr<Prompts> prompts) {
  Game::Installed<Prompts, NoPrompts>::Install(std::move(prompts));
}

}  // namespace Tessary
