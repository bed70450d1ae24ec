#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/widgets/text/ui_text_tools.h"

namespace engine {
class Label;
}

namespace Tessary {
struct FinishLoadLanguageConfigArgs;
}

namespace Tessary::UI {

/// Keeps a label's text key beside it and writes the key's text in the player's language into it, again whenever
/// the server's language texts have loaded. The key is the English source text. A layout gives the key, or takes it
/// from the label's own text; code sets it with `SetLocalizationText`.
class LocalizationAgent : public engine::Component {
 public:
  void SetText(const std::string& key, const std::vector<std::string>& args = {});
  /// Stores all four and translates.
  virtual void SetText(const std::string& prefixText, const std::string& key, const std::string& suffixText,
                       const std::vector<std::string>& args);
  /// The key's text, without touching the label.
  static std::string GetText(const std::string& key);
  /// Translates the stored key again; an empty key does nothing.
  void DoLocalization();
  void CheckInit();
  void set_replaceSpace(bool replace) { m_replaceSpace = replace; }
  engine::Ref<engine::Label> LabelRef() const { return m_Label; }

  void Awake() override;
  void OnDestroy() override;
  void Bind(engine::Fields& fields) override;

  std::string textKey;
  bool useTextContentForKey = false;
  bool doOnAwake = false;
  TextStyle textStyle = TextStyle::None;
  std::string prefix;
  std::string suffix;
  std::vector<std::string> param;

 protected:
  /// Prefix and suffix around a translation, then the arguments and the style.
  std::string Compose(std::string text, bool replaceSpaces) const;
  /// Stores the four that `SetText` is given and answers the label they are for; none when there is no label.
  engine::Label* Store(const std::string& prefixText, const std::string& key, const std::string& suffixText,
                       const std::vector<std::string>& args);

  bool m_replaceSpace = false;
  engine::Ref<engine::Label> m_Label;
  bool m_IsInit = false;

 private:
  void OnLanguageLoaded(const std::shared_ptr<FinishLoadLanguageConfigArgs>& args);

  bool m_IsGetTextKeyOnLabel = false;
  bool m_IsDoneOnAwake = false;
};

/// The questionnaire's variant: it keeps a label's text when the key has no text, and aligns the label to the top
/// centre when the text fits its width, else to the top left.
class LocalizationAgentQuestionnaire : public LocalizationAgent {
 public:
  /// The font it measures with.
  static constexpr const char* kMeasuringFont = "UI/Fonts/BalooBhai2-Regular";
  static constexpr float kMeasuringSize = 50;

  using LocalizationAgent::SetText;
  void SetText(const std::string& prefixText, const std::string& key, const std::string& suffixText,
               const std::vector<std::string>& args) override;
  void Bind(engine::Fields& fields) override;

  std::string m_deafaultFont;
  engine::Ref<engine::Label> m_text;
};

}  // namespace Tessary::UI
