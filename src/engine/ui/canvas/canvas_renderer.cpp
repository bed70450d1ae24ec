#include "engine/ui/canvas/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/particle_graphic.h"
#include "engine/anim/particle_system.h"
#include "engine/render/draw.h"
#include "engine/render/gl_state.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/glyph_textures.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_shape.h"

namespace engine {
namespace {

/// The node's first T that is not marked for destruction, through the remembered cast: the walk asks it of every node
/// in every frame.
template <typename T>
T* Find(const Node& node) {
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (T* found = ComponentCast<T>(&component); found && !component.IsDestroying()) return found;
  }
  return nullptr;
}

struct WalkState {
  float alpha = 1;
  std::optional<Rect> clip;
  size_t layer = 0;
};

void Visit(const Node& node, WalkState state, bool is_root, std::vector<CanvasLayer>& layers) {
  if (!node.ActiveInHierarchy()) return;
  if (!is_root) {
    if (Canvas* canvas = Find<Canvas>(node); canvas && canvas->Enabled() && canvas->OverrideSorting()) {
      layers.push_back(CanvasLayer{canvas, layers[state.layer].root, canvas->SortingOrder(), {}});
      state.layer = layers.size() - 1;
    }
  }
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const Component& component = node.ComponentAt(i);
    if (component.IsDestroying() || !component.Enabled()) continue;
    if (const auto* group = ComponentCast<CanvasGroup>(&component)) {
      state.alpha = group->IgnoreParentGroups() ? group->Alpha() : state.alpha * group->Alpha();
    } else if (const auto* mask = ComponentCast<RectMask>(&component)) {
      state.clip = state.clip ? Intersect(*state.clip, mask->WorldRect()) : mask->WorldRect();
    }
  }
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (component.IsDestroying() || !component.Enabled()) continue;
    auto* graphic = ComponentCast<Graphic>(&component);
    if (!graphic) continue;
    // An effect sorts among the canvases by its system's own order when that differs from its canvas's.
    if (ComponentCast<ParticleGraphic>(graphic)) {
      const ParticleSystem* system = Find<ParticleSystem>(node);
      if (system && system->SortingOrder() != layers[state.layer].sorting_order) {
        const CanvasLayer& owner = layers[state.layer];
        layers.push_back(
            CanvasLayer{owner.canvas, owner.root, system->SortingOrder(), {{graphic, state.alpha, state.clip}}});
        continue;
      }
    }
    layers[state.layer].items.push_back({graphic, state.alpha, state.clip});
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) Visit(node.ChildAt(i), state, false, layers);
}

/// The scissor box of a world-space clip in framebuffer pixels.
IntRect ScissorOf(const Rect& box, const glm::mat4& view_projection, const IntRect& viewport) {
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  const glm::vec2 min = box.min, max = box.max();
  for (const glm::vec2 corner : {min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)}) {
    const glm::vec4 clip = view_projection * glm::vec4(corner, 0, 1);
    const glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0 ? clip.w : 1.f);
    const glm::vec2 pixel =
        glm::vec2(viewport.x, viewport.y) + (ndc * 0.5f + 0.5f) * glm::vec2(viewport.width, viewport.height);
    lo = glm::min(lo, pixel);
    hi = glm::max(hi, pixel);
  }
  if (!(hi.x > lo.x && hi.y > lo.y)) return {viewport.x, viewport.y, 0, 0};
  // Pixels whose centres lie inside, as the rasteriser counts them.
  const int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
  const int x1 = static_cast<int>(std::lround(hi.x)), y1 = static_cast<int>(std::lround(hi.y));
  return Intersect(IntRect{x0, y0, x1 - x0, y1 - y0}, viewport);
}

struct Batch {
  Texture* texture;
  Material* material;
  std::optional<Rect> clip;
  int first;
  int count;
  /// The vertices that the batch's indices reach.
  uint32_t lowest;
  uint32_t highest;

  bool SameState(const Batch& other) const {
    return texture == other.texture && material == other.material && clip == other.clip;
  }
};

/// One graphic's triangles that share a texture, and the box (world x and y, inside their clip) that they cover.
struct Run {
  Batch batch;
  glm::vec2 lo;
  glm::vec2 hi;
  int depth = 0;
  int state = 0;  ///< Which of the layer's distinct states it draws with, by first use.
};

/// Whether where a point lands on the target follows from its world x and y alone, so that graphics whose world boxes
/// are apart cover no common pixel: true of every canvas that faces its camera.
bool FacesTarget(const glm::mat4& view_projection) {
  return view_projection[2][0] == 0 && view_projection[2][1] == 0 && view_projection[0][3] == 0 &&
         view_projection[1][3] == 0 && view_projection[2][3] == 0;
}

/// Whether a graphic whose world box (x and y) runs from `lo` to `hi` can cover a pixel of the target inside its
/// clip, on a canvas that faces its camera. A box that only touches an edge counts as showing.
bool Shows(glm::vec2 lo, glm::vec2 hi, const std::optional<Rect>& clip, const glm::mat4& view_projection) {
  if (clip && (hi.x < clip->min.x || lo.x > clip->max().x || hi.y < clip->min.y || lo.y > clip->max().y)) return false;
  glm::vec2 ndc_lo(INFINITY), ndc_hi(-INFINITY);
  for (const glm::vec2 corner : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
    const glm::vec4 at = view_projection * glm::vec4(corner, 0, 1);
    const glm::vec2 ndc = glm::vec2(at) / (at.w != 0 ? at.w : 1.f);
    ndc_lo = glm::min(ndc_lo, ndc);
    ndc_hi = glm::max(ndc_hi, ndc);
  }
  return ndc_hi.x >= -1 && ndc_lo.x <= 1 && ndc_hi.y >= -1 && ndc_lo.y <= 1;
}

bool WithinTexture(const UIMesh& mesh) {
  return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const UIVertex& corner) {
    return corner.uv.x >= 0 && corner.uv.x <= 1 && corner.uv.y >= 0 && corner.uv.y <= 1;
  });
}

/// Past this many runs in one layer the reordering's pairwise test would cost more than the draws it saves.
constexpr size_t kMaxReorderedRuns = 512;

bool Overlap(const Run& a, const Run& b) {
  // Boxes that only touch count as overlapping: a pixel on the shared edge may belong to either.
  return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
}

/// Puts the runs into as few draws as the picture allows. Each run is drawn after every earlier run that it overlaps
/// and draws differently from, and with those of its state that it may join; runs that cover no common pixel can go
/// in any order, so the many small texts and panels of a list need not switch texture one by one.
std::vector<Batch> Merge(std::vector<Run>& runs, const std::vector<uint32_t>& indices, bool reorder,
                         std::vector<uint32_t>& merged) {
  if (reorder && runs.size() <= kMaxReorderedRuns) {
    for (size_t i = 0; i < runs.size(); ++i) {
      Run& run = runs[i];
      for (size_t j = 0; j < i; ++j) {
        const Run& below = runs[j];
        if (!Overlap(run, below)) continue;
        run.depth = std::max(run.depth, below.depth + (run.batch.SameState(below.batch) ? 0 : 1));
      }
    }
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
      return a.depth != b.depth ? a.depth < b.depth : a.state < b.state;
    });
    // Runs of one depth cover no common pixel unless they draw alike, so a depth may start with the state that the
    // one before ended with: one change of texture less, which the software renderer pays dearly for.
    for (auto level = runs.begin(); level != runs.end();) {
      const auto end = std::find_if(level, runs.end(), [&](const Run& run) { return run.depth != level->depth; });
      if (level != runs.begin()) {
        const Batch& last = std::prev(level)->batch;
        const auto first = std::stable_partition(level, end, [&](const Run& run) { return run.batch.SameState(last); });
        if (first == level) {
          std::stable_partition(level, end, [&](const Run& run) { return run.batch.texture == last.texture; });
        }
      }
      level = end;
    }
  }
  std::vector<Batch> batches;
  merged.reserve(indices.size());
  for (const Run& run : runs) {
    const auto first = static_cast<int>(merged.size());
    merged.insert(merged.end(), indices.begin() + run.batch.first, indices.begin() + run.batch.first + run.batch.count);
    if (!batches.empty() && batches.back().SameState(run.batch)) {
      Batch& last = batches.back();
      last.count += run.batch.count;
      last.lowest = std::min(last.lowest, run.batch.lowest);
      last.highest = std::max(last.highest, run.batch.highest);
      continue;
    }
    Batch batch = run.batch;
    batch.first = first;
    batches.push_back(batch);
  }
  return batches;
}

}  // namespace

void CanvasRenderer::Collect(Canvas& root, std::vector<CanvasLayer>& layers) {
  const Node& node = root.GetNode();
  if (!node.ActiveInHierarchy() || !root.Enabled()) return;
  const size_t first = layers.size();
  layers.push_back(CanvasLayer{&root, &root, root.SortingOrder(), {}});
  WalkState state;
  state.layer = first;
  // Groups and masks above the canvas still count.
  if (const Node* parent = node.ParentPtr()) {
    state.alpha = CanvasGroup::EffectiveAlpha(*parent);
    state.clip = RectMask::ClipRect(*parent);
  }
  Visit(node, state, true, layers);
}

void CanvasRenderer::Sort(std::vector<CanvasLayer>& layers) {
  std::stable_sort(layers.begin(), layers.end(),
                   [](const CanvasLayer& a, const CanvasLayer& b) { return a.sorting_order < b.sorting_order; });
}

glm::mat4 CanvasRenderer::ScreenSpaceProjection(const Canvas& root) {
  const auto corners = root.GetNode().WorldCorners();
  const glm::vec3 lo = corners[0], hi = corners[2];
  if (hi.x == lo.x || hi.y == lo.y) return glm::mat4(1);
  return glm::ortho(lo.x, hi.x, lo.y, hi.y, -100000.f, 100000.f);
}

void CanvasRenderer::Draw(const CanvasLayer& layer, const glm::mat4& view_projection, const IntRect& viewport) {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
  std::vector<size_t> states;  // The first run of each distinct state, in order of first use.
  Material* default_material = DefaultUIMaterial().Get();
  const Ref<Shader> default_shader = default_material ? default_material->GetShader() : Ref<Shader>{};
  const bool faces_target = FacesTarget(view_projection);
  for (const CanvasLayer::Item& item : layer.items) {
    Graphic& graphic = *item.graphic;
    if (item.alpha <= 0) continue;
    const Ref<Texture> texture = graphic.MainTexture();
    // A texture that was set and then destroyed: nothing to show, and no white box either.
    if (!texture && !(texture == Ref<Texture>{})) continue;
    const Ref<Material> own = graphic.GetMaterial();
    Material* material = own ? own.Get() : default_material;
    if (!material) continue;
    const UIMesh& mesh = graphic.Mesh();
    if (mesh.indices.empty()) continue;
    // A label's glyphs may lie on several atlas pages: each vertex names its page.
    const bool paged = ComponentCast<Label>(&graphic) != nullptr;
    // A texture on a shared page draws from there, beside the others on it, when the shader only samples it at
    // coordinates that stay within it: the default UI shader does, and any coordinate from 0 to 1 finds the
    // texture's own texels or the border of copied edges around them.
    Texture* drawn = texture.Get();
    const std::optional<Texture::PagePlace> place =
        drawn && !paged && material->GetShader() == default_shader && WithinTexture(mesh) ? drawn->SharedPlace()
                                                                                          : std::nullopt;
    if (place) drawn = place->page;
    if (item.clip && (item.clip->size.x <= 0 || item.clip->size.y <= 0)) continue;  // Clipped away entirely.

    // With the default material a graphic whose every corner is transparent (a button's invisible touch area)
    // adds nothing to the picture, and would cost the driver its triangles and a change of texture.
    if (material == default_material && std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                                                    [](const UIVertex& corner) { return corner.color.a <= 0; })) {
      continue;
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    const glm::mat4& to_world = graphic.GetNode().LocalToWorld();
    glm::vec2 lowest(INFINITY), highest(-INFINITY);
    for (const UIVertex& corner : mesh.vertices) {
      Color color = corner.color;
      color.a *= item.alpha;
      const glm::vec3 position(to_world * glm::vec4(corner.position, 1));
      lowest = glm::min(lowest, glm::vec2(position));
      highest = glm::max(highest, glm::vec2(position));
      const glm::vec2 uv = place ? place->offset + corner.uv * place->scale : corner.uv;
      vertices.push_back(Vertex{position, uv, color, corner.uv1, corner.uv2});
    }
    // What lies wholly outside its clip or the target shows nothing: a list's rows out of view, the pages beside
    // the one shown.
    if (faces_target && !Shows(lowest, highest, item.clip, view_projection)) {
      vertices.resize(base);
      continue;
    }
    int page = -1;
    Texture* page_texture = nullptr;
    const size_t first_run = runs.size();
    const auto count = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
      // A custom mesh's bad index would read past the vertices: its triangle goes.
      if (a >= count || b >= count || c >= count) continue;
      Texture* triangle_texture = drawn;
      if (paged) {
        const int on = static_cast<int>(mesh.vertices[a].uv2.x);
        if (on != page) {
          page = on;
          page_texture = GlyphPageTexture(on).Get();
        }
        triangle_texture = page_texture;
        if (!triangle_texture) continue;
      }
      indices.insert(indices.end(), {base + a, base + b, base + c});
      const glm::vec2 pa(vertices[base + a].position), pb(vertices[base + b].position), pc(vertices[base + c].position);
      const glm::vec2 lo = glm::min(pa, glm::min(pb, pc)), hi = glm::max(pa, glm::max(pb, pc));
      if (runs.size() > first_run) {
        Run& last = runs.back();
        if (last.batch.texture == triangle_texture) {
          last.batch.count += 3;
          last.batch.lowest = std::min({last.batch.lowest, base + a, base + b, base + c});
          last.batch.highest = std::max({last.batch.highest, base + a, base + b, base + c});
          last.lo = glm::min(last.lo, lo);
          last.hi = glm::max(last.hi, hi);
          continue;
        }
      }
      runs.push_back({{triangle_texture, material, item.clip, static_cast<int>(indices.size()) - 3, 3,
                       std::min({base + a, base + b, base + c}), std::max({base + a, base + b, base + c})},
                      lo,
                      hi});
    }
    for (size_t r = first_run; r < runs.size(); ++r) {
      Run& run = runs[r];
      if (item.clip) {
        // Nothing shows outside the clip, so only what lies inside it can meet another run.
        run.lo = glm::max(run.lo, item.clip->min);
        run.hi = glm::min(run.hi, item.clip->max());
      }
      const auto known = std::find_if(states.begin(), states.end(),
                                      [&](size_t state) { return runs[state].batch.SameState(run.batch); });
      run.state = static_cast<int>(known - states.begin());
      if (known == states.end()) states.push_back(r);
    }
  }
  if (runs.empty()) return;
  std::vector<uint32_t> ordered;
  const std::vector<Batch> batches = Merge(runs, indices, faces_target, ordered);
  indices = std::move(ordered);

  detail::UploadStream(vertices, indices);
  for (const Batch& batch : batches) {
    detail::DrawState state;
    state.view_projection = view_projection;
    state.main_texture = batch.texture;
    if (batch.clip) state.scissor = ScissorOf(*batch.clip, view_projection, viewport);
    if (state.scissor && state.scissor->empty()) continue;
    const int passes = batch.material->PassCount();
    for (int pass = 0; pass < passes; ++pass) {
      if (detail::UseMaterial(*batch.material, pass, state)) {
        detail::DrawTriangles(batch.first, batch.count, batch.lowest, batch.highest);
      }
    }
  }
}

}  // namespace engine
