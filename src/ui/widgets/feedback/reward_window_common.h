#pragma once

#include <functional>
#include <memory>

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

class LocalizationAgent;

enum class RewardWindow_Common_Type { EasterActivity = 0 };

/// What a reward gave, and who hears whether the player claimed it (true) or closed the window (false).
struct RewardWindow_Common_ViewData {
  explicit RewardWindow_Common_ViewData(RewardWindow_Common_Type type) : type(type) {}

  RewardWindow_Common_Type type;
  int hint = 0;
  int token = 0;
  int bucket = 0;
  std::function<void(bool)> onClickAction;
};

/// The reward dialog: the hints, video tokens and buckets of a reward, a claim button and a close button. Its caller
/// learns exactly once which the player used, whatever hid the window.
class RewardWindow_Common final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Common/RewardWindow_Common");

  /// The context item that carries the record.
  static constexpr const char* kDataItem = "data";

  static engine::Ref<RewardWindow_Common> ShowView(std::shared_ptr<RewardWindow_Common_ViewData> data);
  void HideView(bool suc);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override;
  engine::Ref<engine::Node> PopupPanel() const override { return m_rect; }

 private:
  void ShowRow(engine::Node& row, engine::Label& text, int count);

  engine::Ref<engine::Node> m_rect;
  engine::Ref<engine::Node> m_btn;
  engine::Ref<engine::Node> m_closeBtn;
  engine::Ref<LocalizationAgent> desTxt;
  engine::Ref<engine::Node> hint;
  engine::Ref<engine::Label> hintTxt;
  engine::Ref<engine::Node> token;
  engine::Ref<engine::Label> tokenTxt;
  engine::Ref<engine::Node> bucket;
  engine::Ref<engine::Label> bucketTxt;
  std::shared_ptr<RewardWindow_Common_ViewData> viewData;
};

}  // namespace Tessary::UI
