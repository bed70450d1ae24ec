/*
 * Shows a reward window with up to three counted rows and reports to its opener how it was closed.
 * ShowView packs the view data into the show context, and OnBeforeShow unpacks it and fills the
 * rows. Buttons and the back key go through HideView, whose flag reaches OnBeforeHide in the hide
 * context and is passed to onClickAction.
 */
#include "ui/widgets/feedback/reward_window_common.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(RewardWindow_Common);

engine::Ref<RewardWindow_Common> RewardWindow_Common::ShowView(std::shared_ptr<RewardWindow_Common_ViewData> data) {
  auto manager = Game::UI::UIManager::Instance();
  // With no data or no manager nothing opens, and onClickAction is not called.
  if (!data || !manager) return {};
  Game::UI::UIWindowContextData context;
  context.Add(kDataItem, std::move(data));
  return manager->ShowWindow<RewardWindow_Common>(std::move(context));
}

void RewardWindow_Common::HideView(bool suc) {
  if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) {
    manager->HideWindow(engine::Ref<Game::UI::BaseWindow>(this), true, Game::UI::UIWindowContextData("", suc));
  }
}

void RewardWindow_Common::ShowRow(engine::Node& row, engine::Label& text, int count) {
  // A count of 3 reads "x3"; zero or less hides the row.
  row.SetActive(count > 0);
  if (count > 0) text.SetText("x" + std::to_string(count));
}

void RewardWindow_Common::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const auto* found = showData.Find<std::shared_ptr<RewardWindow_Common_ViewData>>(kDataItem);
  viewData = found ? *found : nullptr;
  // All rows start hidden, so missing data leaves none from an earlier show.
  hint->SetActive(false);
  token->SetActive(false);
  bucket->SetActive(false);
  if (viewData) {
    ShowRow(*hint, *hintTxt, viewData->hint);
    ShowRow(*token, *tokenTxt, viewData->token);
    ShowRow(*bucket, *bucketTxt, viewData->bucket);
  }
  const bool easter = viewData && viewData->type == RewardWindow_Common_Type::EasterActivity;
  desTxt->SetText(easter ? "Completion Reward!" : "");
}

void RewardWindow_Common::OnBeforeHide(const Game::UI::UIWindowContextData& hideData) {
  const bool* claimed = std::any_cast<bool>(&hideData.data);
  // Taken out of the member before the action runs, so the action may set up new view data without
  // it being cleared here. Hide data that holds no bool counts as not claimed.
  const std::shared_ptr<RewardWindow_Common_ViewData> data = std::move(viewData);
  viewData.reset();
  if (data && data->onClickAction) data->onClickAction(claimed && *claimed);
}

void RewardWindow_Common::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == m_btn) {
    // Without view data there is nothing to claim, so the flag is false.
    HideView(viewData != nullptr);
  } else if (button == m_closeBtn) {
    HideView(false);
  }
}

void RewardWindow_Common::OnAndroidBackDown() {
  if (!IsLock()) HideView(false);
}

void RewardWindow_Common::Bind(engine::Fields& fields) {
  fields("m_rect", m_rect)("m_btn", m_btn)("m_closeBtn", m_closeBtn)("desTxt", desTxt)("hint", hint)(
      "hintTxt", hintTxt)("token", token)("tokenTxt", tokenTxt)("bucket", bucket)("bucketTxt", bucketTxt);
}

}  // namespace Tessary::UI
