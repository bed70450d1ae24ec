/*
 * Holds several small independent components: a delayed action, a frame-rate display, a lookup of
 * textures by name, and data holders whose fields are bound for layouts. The frame-rate display
 * builds its own overlay in `Awake`, refreshes it in `Update` and removes it in `OnDestroy`.
 * `PathMark` passes its points through a text property, written and parsed by a matching pair of
 * methods.
 */
#include "framework/ui/small_components.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/label.h"

namespace CFrameWork {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle by the time the wait ends. A negative delay counts as 0.
engine::Routine DelayThenRun(float delay, TweenPlayer::Action action) {
  co_await engine::Seconds(std::max(delay, 0.0f));
  if (action) action();
}

}  // namespace

void TweenPlayer::DelayDoAction(float delay, Action action) { StartRoutine(DelayThenRun(delay, std::move(action))); }

ENGINE_COMPONENT(FPS);
ENGINE_COMPONENT(TextureSet);
ENGINE_COMPONENT(PathMark);
ENGINE_COMPONENT(GizmosDrawer_World);

void FPS::Bind(engine::Fields& fields) { fields("time_interval", timeInterval); }

void GizmosDrawer_World::Bind(engine::Fields& fields) {
  fields("type", type)("w", w)("h", h)("offset", offset)("color", color)("line_width", lineWidth);
}

void FPS::Awake() {
  // A canvas of its own over everything, so the rate shows whatever window is open.
  m_Overlay = engine::Node::Create("[FPS]");
  engine::Ref<engine::Canvas> canvas = m_Overlay->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(30000);
  engine::Ref<engine::Node> node = engine::Node::Create("rate", m_Overlay);
  node->SetAnchors({1, 1}, {1, 1});
  node->SetPivot({0, 1});
  // Anchored to the top right corner with its pivot at its own top left, the label spans from 180
  // to 80 units left of the screen's right edge.
  node->SetAnchoredPosition({-180, 0});
  node->SetSizeDelta({100, 50});
  m_Label = node->AddComponent<engine::Label>();
  m_Label->SetColor({1, 0, 0, 1});
  m_Label->SetFontSize(40);
  // Keeps the label from taking pointer events meant for the windows below it.
  m_Label->SetRaycastTarget(false);
}

void FPS::Update() {
  // Unscaled time keeps the rate true when the game's time is slowed or paused.
  m_Timer += engine::Time::UnscaledDeltaTime();
  ++m_Frames;
  if (m_Timer < timeInterval) return;
  // Averages over the whole interval: 30 frames in 0.5 seconds show as 60.0. The lower bound
  // avoids dividing by zero when the interval is 0 and no time has passed.
  m_Rate = static_cast<float>(m_Frames) / std::max(m_Timer, 0.0001f);
  m_Timer = 0;
  m_Frames = 0;
  if (m_Label) m_Label->SetText(fmt::format("FPS: {:.1f}", m_Rate));
}

// The overlay is not created under this component's node, so it has to be destroyed explicitly.
void FPS::OnDestroy() { engine::Destroy(m_Overlay); }

// The first match wins when names repeat, empty entries are skipped, and an unknown name gives an
// empty reference.
engine::Ref<engine::Texture> TextureSet::GetTexture(std::string_view name) const {
  for (const engine::Ref<engine::Texture>& texture : textures) {
    if (texture && texture->Name() == name) return texture;
  }
  return {};
}

void TextureSet::Bind(engine::Fields& fields) { fields("textures", textures); }

void PathMark::Bind(engine::Fields& fields) {
  fields("path_color", pathColor)("is_local", isLocal);
  fields.Property("nodes", this, &PathMark::NodesText, &PathMark::SetNodesText);
}

// Writes points as "1 2 3; 4 5 6", a form that `SetNodesText` reads back.
std::string PathMark::NodesText() const {
  std::string text;
  for (const glm::vec3& node : nodesList) {
    if (!text.empty()) text += "; ";
    text += fmt::format("{} {} {}", node.x, node.y, node.z);
  }
  return text;
}

void PathMark::SetNodesText(std::string text) {
  nodesList.clear();
  // With semicolons turned into line breaks, points may be separated by either one.
  std::replace(text.begin(), text.end(), ';', '\n');
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream values(line);
    glm::vec3 node{0, 0, 0};
    // A point needs at least x and y: "4 5" becomes (4, 5, 0), while an empty piece or a lone
    // number is dropped.
    if (values >> node.x >> node.y) {
      values >> node.z;
      nodesList.push_back(node);
    }
  }
}

}  // namespace CFrameWork
