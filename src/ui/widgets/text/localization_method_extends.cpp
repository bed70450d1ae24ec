/*
 * Puts localised text on a label by way of the LocalizationAgent on the label's node. Each
 * overload stops at an empty label reference, then finds or adds the agent and hands it the text,
 * so the agent holds the key for later language loads. Repeated calls reuse the same agent.
 */
#include "ui/widgets/text/localization_method_extends.h"

#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

engine::Ref<LocalizationAgent> AgentOf(engine::Label& label) {
  engine::Ref<LocalizationAgent> agent = label.GetNode().GetComponent<LocalizationAgent>();
  return agent ? agent : label.GetNode().AddComponent<LocalizationAgent>();
}

}  // namespace

namespace LocalizationMethodExtends {

void SetLocalizationText(engine::Ref<engine::Label> label, const std::string& key, bool replaceSpace) {
  engine::Label* live = label.Get();
  if (!live) return;
  engine::Ref<LocalizationAgent> agent = AgentOf(*live);
  // The flag is set first because SetText reads it while composing; the other overloads leave it
  // as it was.
  agent->set_replaceSpace(replaceSpace);
  agent->SetText(key, {});
}

void SetLocalizationText(engine::Ref<engine::Label> label, const std::string& key,
                         const std::vector<std::string>& args) {
  engine::Label* live = label.Get();
  if (!live) return;
  AgentOf(*live)->SetText(key, args);
}

void SetLocalizationText(engine::Ref<engine::Label> label, const std::string& prefix, const std::string& key,
                         const std::string& suffix, const std::vector<std::string>& args) {
  engine::Label* live = label.Get();
  if (!live) return;
  AgentOf(*live)->SetText(prefix, key, suffix, args);
}

}  // namespace LocalizationMethodExtends

}  // namespace Tessary::UI
