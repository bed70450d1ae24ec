#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tessary::UI {
class UISkeletonPlayer;
}

namespace Tessary {

/// The splash of the launch scene: plays its opening clip once and then loads the main scene, whose game manager
/// starts the app. It survives the change of scene, and goes when the preloading screen goes.
class Panel_EnterGame final : public engine::Component {
 public:
  static constexpr std::string_view kAppearClip = "appear";
  static constexpr std::string_view kMainScene = "Game";

  /// The live splash, or empty.
  static engine::Ref<Panel_EnterGame> Instance() { return instance_; }
  /// Destroys the splash's parent object, and the splash with it.
  void Release();

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAppearComplete(const std::string& clip);

  static inline engine::Ref<Panel_EnterGame> instance_;
  engine::Ref<UI::UISkeletonPlayer> player;
};

}  // namespace Tessary
