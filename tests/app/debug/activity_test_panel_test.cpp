/*
 * Presses the activity form's button first with empty fields and then with an id, and follows that
 * id to MainListener_RK, where it stays pending.
 */
#include <gtest/gtest.h>

#include "app/debug/panel_activity_test.h"
#include "app/listeners/main_listener_rk.h"
#include "engine/ui/widgets/input_field.h"
#include "ui/widgets/feedback/feedback_fixture.h"

namespace Tessary::UI {
namespace {

TEST_F(FeedbackTest, TheActivityFormHandsOnAnIdAndIgnoresAnEmptyOne) {
  Manager().ShowWindow<Panel_ActivityTest>();
  Step();
  engine::Ref<Panel_ActivityTest> form = Manager().GetWindow<Panel_ActivityTest>();
  ASSERT_TRUE(form);
  Click(Find(*form, "okBtn"));
  Step();
  EXPECT_TRUE(Manager().IsWindowShown<Panel_ActivityTest>()) << "no id, nothing happens";

  Find(*form, "inputField_eventId")->GetComponent<engine::InputField>()->SetText("spring-42");
  Find(*form, "inputField_eventType")->GetComponent<engine::InputField>()->SetText("reward");
  Click(Find(*form, "okBtn"));
  Step(2);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_ActivityTest>());
  // No main view is entered in this test, so nothing takes the id out of the listener's slot.
  EXPECT_EQ(MainListener_RK::Instance()->PendingEventId(), "spring-42") << "kept until the home screen shows";
}

}  // namespace
}  // namespace Tessary::UI
