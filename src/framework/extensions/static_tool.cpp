/*
 * Text matching, text measuring and scene-tree editing without any state kept between calls. The
 * pattern functions share one compile step that turns a bad pattern into "no match", and the layer
 * functions share one recursive walk. The two list-filling functions clear the caller's list
 * before looking at the node, so a missing node leaves it empty. Renumbering a window collects its
 * parts through the first of these and then sorts them by a different key.
 */
#include "framework/extensions/static_tool.h"

#include <regex>

#include "engine/core/layers.h"
#include "engine/text/font_library.h"
#include "engine/text/font_set.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas/canvas.h"

namespace CFrameWork {
namespace {

// Builds the expression anew on each call, so a pattern tested in a loop pays for its compilation
// every time. The exception stops here: callers see a missing value and a warning is logged.
std::optional<std::regex> Compile(std::string_view pattern) {
  try {
    return std::regex(pattern.begin(), pattern.end());
  } catch (const std::regex_error& error) {
    engine::LogWarning("pattern '{}' does not compile: {}", pattern, error.what());
    return std::nullopt;
  }
}

// The comparison only spares a redundant set. The walk goes on below a node that already has the
// layer, because its descendants may still differ.
void SetLayerDown(engine::Node& node, int layer) {
  if (node.Layer() != layer) node.SetLayer(layer);
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayerDown(node.ChildAt(i), layer);
}

}  // namespace

bool StaticTool::IsStringInclude(std::string_view text, std::string_view part) {
  return RegexMatchTest(text, "(" + std::string(part) + ")+");
}

bool StaticTool::RegexMatchTest(std::string_view text, std::string_view pattern) {
  if (text.empty() || pattern.empty()) return false;
  auto compiled = Compile(pattern);
  return compiled && std::regex_search(text.begin(), text.end(), *compiled);
}

// Index 0 is the whole match, not a bracketed group. A pattern that matches zero characters gives
// the same empty text as no match, so use RegexMatchTest where the difference matters.
std::string StaticTool::RegexCatchTest(std::string_view text, std::string_view pattern) {
  auto compiled = Compile(pattern);
  std::match_results<std::string_view::const_iterator> match;
  if (!compiled || !std::regex_search(text.begin(), text.end(), match, *compiled)) return {};
  return match.str(0);
}

engine::Color StaticTool::StringToColor(std::string_view text) {
  return engine::ParseHtmlColor(text).value_or(engine::Color::kBlack);
}

// The folder part is cut off first, so a dot in a folder name is not taken for an extension:
// "v1.2/readme" gives "readme". Only the last extension goes, so "a/b.tar.gz" gives "b.tar".
std::string StaticTool::GetFileNameWithoutExtension(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

float StaticTool::GetStringHorizontal(std::string_view text, std::string_view font, int size) {
  std::shared_ptr<const engine::FontSet> set = engine::SharedFontLibrary().Find(font);
  if (!set) return 0;
  float width = 0;
  for (char32_t c : engine::DecodeUtf8(text)) {
    // A character for which the font set has no advance adds nothing to the width. Advances are
    // simply summed, with no adjustment between pairs and no line breaking.
    width += set->Advance(c, static_cast<float>(size), engine::FontStyle::Normal).value_or(0);
  }
  return width;
}

void StaticTool::AddChildToTarget(engine::Ref<engine::Node> target, engine::Ref<engine::Node> child, bool reset,
                                  bool same_layer) {
  if (!target || !child) return;
  // The false keeps the local values as they are, which is why a child that should sit at the
  // target's origin needs the reset below.
  child->SetParent(target, false);
  if (reset) {
    child->SetLocalScale({1, 1, 1});
    child->SetLocalPosition({0, 0, 0});
    child->SetLocalEulerAngles({0, 0, 0});
  }
  if (same_layer) SetLayerDown(*child, target->Layer());
}

void StaticTool::SetLayer(engine::Ref<engine::Node> node, int layer) {
  if (node) SetLayerDown(*node, layer);
}

void StaticTool::SetLayer(engine::Ref<engine::Node> node, std::string_view layer_name) {
  if (layer_name.empty()) return;
  const int layer = engine::Layers::NameToLayer(layer_name);
  // A negative index means the name is unknown, and the nodes then keep their layers.
  if (layer >= 0) SetLayer(node, layer);
}

engine::Ref<engine::Node> StaticTool::FindDeepChild(engine::Ref<engine::Node> node, std::string_view name) {
  if (!node || name.empty()) return {};
  // Tried before going deeper, so a direct child wins over a node of the same name nested under an
  // earlier sibling.
  if (auto found = node->FindChild(name)) return found;
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    if (auto found = FindDeepChild(node->Child(i), name)) return found;
  }
  return {};
}

void StaticTool::GetRenderOrderObj(engine::Ref<engine::Node> node, bool include_inactive, bool sort,
                                   std::vector<IRenderOrder*>& list) {
  list.clear();
  if (!node) return;
  // The list holds plain pointers that own nothing, so they must not be kept longer than the
  // components they point to.
  list = node->GetComponentsInChildren<IRenderOrder>(include_inactive);
  if (sort) {
    std::stable_sort(list.begin(), list.end(),
                     [](IRenderOrder* a, IRenderOrder* b) { return a->sortingOrder() < b->sortingOrder(); });
  }
}

void StaticTool::GetSortedPanel(engine::Ref<engine::Node> node, bool include_inactive,
                                std::vector<engine::Ref<engine::Canvas>>& list) {
  list.clear();
  if (!node) return;
  list = node->GetComponentsInChildren<engine::Canvas>(include_inactive);
  // A stable sort keeps canvases of equal order in the sequence in which they were collected.
  std::stable_sort(list.begin(), list.end(),
                   [](const engine::Ref<engine::Canvas>& a, const engine::Ref<engine::Canvas>& b) {
                     return a->SortingOrder() < b->SortingOrder();
                   });
}

void StaticTool::FillInCanvas(engine::Ref<engine::Node> node) {
  if (!node) return;
  // Anchors at opposite corners make the size delta relative to the parent, so a delta of zero is
  // exactly the parent's size.
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->SetAnchoredPosition({0, 0});
}

void StaticTool::FullCanvasAndSetLeftRight(engine::Ref<engine::Node> node, float margin) {
  if (!node) return;
  const glm::vec2 size = node->SizeDelta();
  const glm::vec2 position = node->AnchoredPosition();
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({-2 * margin, size.y});
  // Moves the pivot so that both side gaps equal the margin. With a margin of 10 the width delta
  // is -20, and the x position is 10 for a pivot of 0, 0 for 0.5 and -10 for 1. The vertical size
  // delta and position read before the anchors changed are put back.
  node->SetAnchoredPosition({margin - 2 * margin * node->Pivot().x, position.y});
}

void StaticTool::ReCalcRenderOrder(engine::Ref<engine::Node> window, engine::Ref<engine::Canvas> panel,
                                   int min_panel_depth) {
  if (!window) return;
  std::vector<IRenderOrder*> parts;
  GetRenderOrderObj(window, true, false, parts);
  // Sorting by the authored order instead of the current one makes the result repeatable, since
  // the numbers assigned below never feed into the next run. Inactive parts are collected too, so
  // they are already in place when shown.
  std::stable_sort(parts.begin(), parts.end(),
                   [](IRenderOrder* a, IRenderOrder* b) { return a->originalValue() < b->originalValue(); });
  int order = min_panel_depth;
  if (panel) panel->SetSortingOrder(order);
  // The increment comes first, so parts start one above the panel, also when no panel is given.
  // From a depth of 100, three parts get 101, 102 and 103, and equal authored orders still end up
  // with distinct numbers.
  for (IRenderOrder* part : parts) part->sortingOrder(++order);
}

}  // namespace CFrameWork
