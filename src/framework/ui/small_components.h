#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

namespace CFrameWork {

/// The base of components that play a tween of their own. By default a tween cannot play backwards, and a
/// backwards play ends at once.
class TweenPlayer : public engine::Component {
 public:
  using Action = std::function<void()>;

  virtual void PlayTween(Action onComplete) = 0;
  virtual void StopTween() = 0;
  virtual bool CanPlayTweenBackwards() const { return false; }
  virtual void PlayTweenBackwards(Action onComplete) {
    if (onComplete) onComplete();
  }
  /// Kills the tween, completing it when asked; nothing by default.
  virtual void CheckAndKillTween(bool /*complete*/) {}
  /// Runs `action` after `delay` seconds of game time, while this component lives and is active.
  void DelayDoAction(float delay, Action action);

  void OnDisable() override { CheckAndKillTween(true); }
};

/// The frame rate in the top-right corner, in red, worked out every `timeInterval` seconds of real time. No layout
/// places it yet: it waits for the developer overlay that shows the frame rate.
class FPS : public engine::Component {
 public:
  float Rate() const { return m_Rate; }
  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float timeInterval = 0.5f;
  float m_Timer = 0;
  int m_Frames = 0;
  float m_Rate = 0;
  engine::Ref<engine::Node> m_Overlay;
  engine::Ref<engine::Label> m_Label;
};

/// A set of textures that a template carries, found by name. No layout places it yet: it waits for a template whose
/// code picks one of its textures by name.
class TextureSet : public engine::Component {
 public:
  /// The first texture of that name, or empty.
  engine::Ref<engine::Texture> GetTexture(std::string_view name) const;
  void Bind(engine::Fields& fields) override;

 private:
  std::vector<engine::Ref<engine::Texture>> textures;
};

/// A path of points that a template carries, for things that fly or walk along it. No layout places it yet: it waits
/// for a template whose effect flies or walks along its points.
class PathMark : public engine::Component {
 public:
  engine::Color pathColor{0, 1, 1, 1};
  bool isLocal = true;

  const std::vector<glm::vec3>& GetPath() const { return nodesList; }
  void SetPath(std::vector<glm::vec3> nodes) { nodesList = std::move(nodes); }
  void Bind(engine::Fields& fields) override;

 private:
  /// The points as layouts write them: "x y z; x y z; ...".
  std::string NodesText() const;
  void SetNodesText(std::string text);

  std::vector<glm::vec3> nodesList;
};

/// What `GizmosDrawer_World` outlines.
enum class GizmosDrawerType { Draw_Rect = 0, Other = 1 };

/// A rectangle that a template carries to say how large its world area is, in world units. The outline it describes
/// (`w` by `h` around `offset`, in world space, `lineWidth` thick) is an editing aid: the game draws nothing.
class GizmosDrawer_World : public engine::Component {
 public:
  GizmosDrawerType type = GizmosDrawerType::Draw_Rect;
  float w = 0;
  float h = 0;
  glm::vec3 offset{0, 0, 0};
  engine::Color color{1, 0, 0, 1};
  int lineWidth = 1;
  void Bind(engine::Fields& fields) override;
};

}  // namespace CFrameWork
