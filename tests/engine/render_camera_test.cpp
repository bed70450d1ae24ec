/*
 * Draws small scenes into off-screen targets and compares single pixels read back with the colours
 * expected there. MakeCamera and MakeSprite build the scene, and Center or PixelAt looks at the
 * result. Drawing takes one of two paths: Frame::Run draws the enabled cameras once RenderSystem
 * is installed, while Camera::Render draws one camera at once, even a disabled one. The coordinate
 * and listing tests draw nothing and ask the camera directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

// Compares each component on its own, z included, so a point at the wrong depth fails as well.
bool Close(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-3f)); }

class CameraTest : public RenderTest {
 protected:
  /// A camera at (x, y, -10) that draws into a new target of `width` x `height`.
  Ref<Camera> MakeCamera(glm::vec2 at, int width, int height, const char* name = "camera") {
    Ref<Node> node = Node::Create(name);
    // Ten units back, so that sprites placed at z 0 lie in front of the camera at a distance of
    // 10.
    node->SetLocalPosition({at, -10});
    Ref<Camera> camera = node->AddComponent<Camera>();
    camera->SetTargetTexture(RenderTarget::Create(width, height));
    camera->SetBackgroundColor(Color::kBlack);
    return camera;
  }

  /// A square sprite of `size` world units at `at`, in a flat colour.
  Ref<SpriteRenderer> MakeSprite(glm::vec2 at, float size, Color color, int order = 0) {
    // One white pixel, made on first use and shared by the sprites of a test. Being white, it lets
    // the tint alone decide the colour seen.
    if (!white_) {
      Image image = Image::Blank(1, 1, PixelFormat::RGBA32);
      image.pixels.assign(4, 255);
      white_ = Texture::FromImage(image);
    }
    Ref<Node> node = Node::Create("sprite");
    node->SetLocalPosition({at, 0});
    Ref<SpriteRenderer> sprite = node->AddComponent<SpriteRenderer>();
    // The last argument is pixels per unit. The picture is one pixel wide, so a size of 4 gives
    // 0.25 pixels per unit, and 1 / 0.25 is 4 units.
    sprite->SetSprite(Sprite::Create(white_, {0, 0, 1, 1}, {0.5f, 0.5f}, {}, 1 / size));
    sprite->SetColor(color);
    sprite->SetSortingOrder(order);
    return sprite;
  }

  // Needs a camera with a target. For a target of 40 x 40 it reads pixel (20, 20), which a sprite
  // at the origin covers when the camera is there too.
  static Rgba Center(const Camera& camera) {
    auto pixels = camera.TargetTexture()->ReadPixels();
    return PixelAt(*pixels, pixels->width / 2, pixels->height / 2);
  }

  Ref<Texture> white_;
};

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
  Ref<Camera> camera = MakeCamera({10, 5}, 200, 100);
  camera->SetOrthographicSize(5);  // 10 units high, and 20 wide at an aspect of 2.
  EXPECT_FLOAT_EQ(camera->Aspect(), 2);
  // 200 pixels for 20 units make 10 pixels a unit. The camera's own x and y land in the middle,
  // (100, 50), and z is 0 - (-10) = 10.
  EXPECT_TRUE(Close(camera->WorldToScreenPoint({10, 5, 0}), {100, 50, 10})) << "z is the distance in front";
  EXPECT_TRUE(Close(camera->WorldToScreenPoint({20, 10, 0}), {200, 100, 10}));
  EXPECT_TRUE(Close(camera->ScreenToWorldPoint({0, 0, 10}), {0, 0, 0}));
  // x is 0.5 + (15 - 10) / 20 and y is 0.5 + (7.5 - 5) / 10, both 0.75; z is 3 + 10 = 13.
  EXPECT_TRUE(Close(camera->WorldToViewportPoint({15, 7.5f, 3}), {0.75f, 0.75f, 13}));
  EXPECT_TRUE(Close(camera->ViewportToWorldPoint({0.75f, 0.75f, 13}), {15, 7.5f, 3}));
  const Ray ray = camera->ScreenPointToRay({50, 100});
  // Pixel 50 is 50 left of the middle, or 5 units, so x is 10 - 5; the top edge gives y 5 + 5. The
  // ray starts at the camera's own z.
  EXPECT_TRUE(Close(ray.origin, {5, 10, -10}));
  EXPECT_TRUE(Close(ray.direction, {0, 0, 1}));
  EXPECT_TRUE(Close(ray.GetPoint(10), {5, 10, 0}));

  camera->SetViewportRect({0.5f, 0, 0.5f, 1});  // The right half: 100 x 100 pixels.
  EXPECT_EQ(camera->PixelRect(), (IntRect{100, 0, 100, 100}));
  // Screen points count from the target's corner, not the viewport's: the middle of the right half
  // is 100 + 50. Its aspect is now 1, so a unit still takes 10 pixels.
  EXPECT_TRUE(Close(camera->WorldToScreenPoint({10, 5, 0}), {150, 50, 10}));

  Ref<Camera> copy = Node::Create("copy")->AddComponent<Camera>();
  // Copied after the target, size and viewport were set, so that each differs from what a new
  // camera could be expected to have.
  copy->CopyFrom(*camera);
  EXPECT_EQ(copy->ViewportRect(), camera->ViewportRect());
  EXPECT_EQ(copy->TargetTexture(), camera->TargetTexture());
  EXPECT_FLOAT_EQ(copy->OrthographicSize(), 5);
}

TEST_F(CameraTest, RenderersSortByLayerThenOrderAndAreCulledByLayer) {
  // The order of the names is the drawing order, so Front is drawn over Default.
  SortingLayers::SetNames({"Default", "Front"});
  RenderSystem::Install();
  Ref<Camera> camera = MakeCamera({0, 0}, 40, 40);
  // Red is made first but has the higher order, so its being on top can't come from later sprites
  // covering earlier ones.
  Ref<SpriteRenderer> red = MakeSprite({0, 0}, 4, Color::Hex(0xFF0000), 1);
  Ref<SpriteRenderer> green = MakeSprite({0, 0}, 4, Color::Hex(0x00FF00), 0);
  Frame::Run(1.0 / 60);
  EXPECT_EQ(Center(*camera), (Rgba{255, 0, 0, 255})) << "the higher order on top";
  green->SetSortingLayerName("Front");
  Frame::Run(1.0 / 60);
  EXPECT_EQ(Center(*camera), (Rgba{0, 255, 0, 255})) << "a later layer beats any order";
  green->GetNode().SetLayer(3);
  // Clears bit 3 alone. The mask goes by the node's layer and has nothing to do with the sorting
  // layer, which still puts green in front.
  camera->SetCullingMask(~(1u << 3));
  Frame::Run(1.0 / 60);
  EXPECT_EQ(Center(*camera), (Rgba{255, 0, 0, 255})) << "layer 3 is not seen";
  red->GetNode().SetActive(false);
  Frame::Run(1.0 / 60);
  EXPECT_EQ(Center(*camera), (Rgba{0, 0, 0, 255})) << "only the background";
}

TEST_F(CameraTest, CamerasDrawByDepthAndClearAsTold) {
  RenderSystem::Install();
  Ref<Camera> back = MakeCamera({0, 0}, 40, 40, "back");
  Ref<Camera> front = MakeCamera({0, 0}, 40, 40, "front");
  // Both cameras must share one target, or the pixels below couldn't show what the second leaves
  // of the first.
  front->SetTargetTexture(back->TargetTexture());
  front->SetDepth(1);
  // Keeps the colours already in the target; clearing them would wipe the blue that is checked at
  // the corner.
  front->SetClearFlags(Camera::ClearFlags::DepthOnly);
  // The two masks are complements, so no node layer is seen by both cameras, and red can come from
  // the front one alone.
  front->SetCullingMask(1u << 5);
  back->SetCullingMask(~(1u << 5));
  back->SetBackgroundColor(Color::Hex(0x0000FF));
  MakeSprite({0, 0}, 4, Color::Hex(0xFF0000))->GetNode().SetLayer(5);  // Only the front camera sees it.
  int before = 0, after = 0;
  // The events also report the back camera, so the comparison adds 1 for the front one and 0
  // otherwise.
  Camera::PreRender().Add(back.Get(), [&](Camera& camera) { before += &camera == front.Get(); });
  Camera::PostRender().Add(back.Get(), [&](Camera& camera) { after += &camera == front.Get(); });
  Frame::Run(1.0 / 60);
  const Image pixels = *back->TargetTexture()->ReadPixels();
  EXPECT_EQ(PixelAt(pixels, 20, 20), (Rgba{255, 0, 0, 255})) << "the front camera drew last";
  // The sprite takes 4 units of 4 pixels each, from 12 to 28, so pixel (1, 1) lies well outside
  // it.
  EXPECT_EQ(PixelAt(pixels, 1, 1), (Rgba{0, 0, 255, 255})) << "and kept what the back one drew";
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);

  // A disabled camera draws only when asked, and then at once.
  front->SetEnabled(false);
  back->SetEnabled(false);
  // White is drawn by neither camera, so a stray draw in the next frame would show.
  back->TargetTexture()->Clear(Color::kWhite);
  Frame::Run(1.0 / 60);
  EXPECT_EQ(Center(*back), (Rgba{255, 255, 255, 255}));
  front->Render();
  EXPECT_EQ(Center(*back), (Rgba{255, 0, 0, 255}));
  // Drawing on demand raises the event as well, while the frame with both cameras disabled raised
  // none for the front one.
  EXPECT_EQ(before, 2);
}

TEST_F(CameraTest, TheCamerasOfAFrameAreTheEnabledOnesOnActiveNodesByDepthThenTreeOrder) {
  Ref<Node> group = Node::Create("group");
  Ref<Camera> first = Node::Create("first", group)->AddComponent<Camera>();
  Ref<Camera> second = Node::Create("second", group)->AddComponent<Camera>();
  Ref<Camera> top = Node::Create("top")->AddComponent<Camera>();
  // The lower depth puts it first, although its node comes last in the tree.
  top->SetDepth(-1);
  using List = std::vector<Camera*>;
  EXPECT_EQ(Camera::AllEnabled(), (List{top.Get(), first.Get(), second.Get()}));
  EXPECT_FALSE(Camera::Main());

  // Enabled again in another order, they keep the tree's.
  first->SetEnabled(false);
  EXPECT_EQ(Camera::AllEnabled(), (List{top.Get(), second.Get()}));
  first->SetEnabled(true);
  // Puts second ahead of first in the tree, while first was the last to be enabled; the list has
  // to follow the tree.
  second->GetNode().SetAsFirstSibling();
  EXPECT_EQ(Camera::AllEnabled(), (List{top.Get(), second.Get(), first.Get()}));

  group->SetActive(false);
  EXPECT_EQ(Camera::AllEnabled(), (List{top.Get()}));
  group->SetActive(true);
  first->GetNode().SetTag("MainCamera");
  second->GetNode().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main().Get(), second.Get()) << "the first tagged one";
  // There is no flush, so the object still exists here; being marked is enough to leave the list
  // and to pass Main on to first.
  Destroy(second);
  EXPECT_EQ(Camera::AllEnabled(), (List{top.Get(), first.Get()})) << "one that is going counts no more";
  EXPECT_EQ(Camera::Main().Get(), first.Get());
}

TEST_F(CameraTest, MeshRenderersDrawRunTimeMeshesWithTheirOwnMaterialCopies) {
  Ref<Camera> camera = MakeCamera({0, 0}, 40, 40);
  camera->SetEnabled(false);
  Ref<Mesh> mesh = Mesh::Create();
  // A square of 2 x 2 units, and one triangle whose index points past the vertices.
  mesh->SetVertices({{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}}});
  // There are vertices 0 to 3 only, so the 9 has nothing to point at; the two triangles before it
  // must still be drawn.
  mesh->SetIndices({0, 1, 2, 2, 3, 0, 0, 1, 9});
  EXPECT_TRUE(Close(mesh->LocalBounds().max, {1, 1, 0}));
  auto shader = Shader::FromSource("test/flat", R"(
uniform mat4 _MatrixMVP;
uniform vec4 _Color;
#vertex
in vec3 a_position;
void main() { gl_Position = _MatrixMVP * vec4(a_position, 1.0); }
#fragment
out vec4 o_color;
void main() { o_color = _Color; }
)");
  ASSERT_TRUE(shader) << shader.message();
  Ref<Material> shared = Material::Create(*shader);
  shared->SetColor("_Color", Color::Hex(0x00FF00));
  Ref<MeshRenderer> left, right;
  for (float x : {-2.f, 2.f}) {
    Ref<Node> node = Node::Create("mesh");
    node->SetLocalPosition({x, 0, 0});
    Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(shared);
    (x < 0 ? left : right) = renderer;
  }
  // The bounds follow the node: a local -1 moved by 2 gives 1 in x.
  EXPECT_TRUE(Close(right->WorldBounds().min, {1, -1, 0}));
  // Asking for the material gives this renderer a copy of its own, so that the colour set on it
  // below leaves the left square green.
  Ref<Material> own = right->GetMaterial();
  EXPECT_NE(own, shared);
  EXPECT_EQ(right->GetMaterial(), own) << "made once";
  own->SetColor("_Color", Color::Hex(0xFF00FF));
  camera->Render();
  const Image pixels = *camera->TargetTexture()->ReadPixels();
  // 40 pixels for 10 units: the left square spans x 8..16, the right one 24..32.
  EXPECT_EQ(PixelAt(pixels, 8, 20), (Rgba{0, 255, 0, 255}));
  // Pixel 15 is the last column of the left square and 7, checked below, the last one before it,
  // so a shift by one pixel fails.
  EXPECT_EQ(PixelAt(pixels, 15, 20), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(pixels, 24, 20), (Rgba{255, 0, 255, 255}));
  EXPECT_EQ(PixelAt(pixels, 7, 20), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt(pixels, 20, 20), (Rgba{0, 0, 0, 255}));

  // Only the first triangle of the indices, set anew while the vertices stay: the upper left half of each square.
  mesh->SetIndices({0, 1, 2, 2, 3, 0});
  // Three indices are one triangle, 0, 1, 2. The limit stays in force when the indices are
  // replaced further down.
  mesh->SetDrawnIndexCount(3);
  camera->Render();
  const Image half = *camera->TargetTexture()->ReadPixels();
  // The middle of pixel (10, 22) is about (-0.4, 0.6) from the square's centre, above the
  // diagonal; that of (14, 18) is about (0.6, -0.4), below it.
  EXPECT_EQ(PixelAt(half, 10, 22), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(half, 14, 18), (Rgba{0, 0, 0, 255})) << "the second triangle is not drawn";
  // The same two triangles in the other order, so the kept limit of 3 now picks the lower right
  // half.
  mesh->SetIndices({2, 3, 0, 0, 1, 2});
  camera->Render();
  const Image other = *camera->TargetTexture()->ReadPixels();
  EXPECT_EQ(PixelAt(other, 10, 22), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt(other, 14, 18), (Rgba{0, 255, 0, 255})) << "the new first triangle";
  // A negative count lifts the limit.
  mesh->SetDrawnIndexCount(-1);
  camera->Render();
  EXPECT_EQ(PixelAt(*camera->TargetTexture()->ReadPixels(), 10, 22), (Rgba{0, 255, 0, 255})) << "all again";
  Destroy(right->NodeRef());
  // Destroy only marks the node; the frame has to run before the renderer and its material copy
  // are gone.
  Frame::Run(1.0 / 60);
  EXPECT_FALSE(own) << "the copy goes with its renderer";
  EXPECT_TRUE(shared);
}

TEST_F(CameraTest, SkeletonsAndTrailsDrawAmongTheSortedRenderers) {
  Ref<Camera> camera = MakeCamera({0, 0}, 40, 40);
  camera->SetEnabled(false);
  Result<Ref<SkeletonData>> data = SkeletonData::FromJson(R"({
    "atlas": {"image": "art/gold", "size": [1, 1], "regions": {"gold": [0, 0, 1, 1]}},
    "bones": [{"name": "root"}],
    "slots": [{"name": "gold", "bone": "root", "attachment": "gold"}],
    "skins": [{"name": "default", "attachments": {"gold": {"gold": {"size": [4, 4]}}}}]})",
                                                          "gold.json");
  ASSERT_TRUE(data) << data.message();
  Image gold = Image::Blank(1, 1, PixelFormat::RGBA32);
  gold.pixels = {255, 194, 71, 255};
  (*data)->SetAtlasTexture(Texture::FromImage(gold));
  Ref<SkeletonAnimation> skeleton = Node::Create("skeleton")->AddComponent<SkeletonAnimation>();
  skeleton->SetData(*data);
  // Two units wide over a skeleton of four: the sprite spans pixels 16 to 24 and the skeleton 12
  // to 28, which leaves a ring of gold where pixel 13 is read.
  MakeSprite({0, 0}, 2, Color::Hex(0xFF0000), 1);
  camera->Render();
  EXPECT_EQ(Center(*camera), (Rgba{255, 0, 0, 255})) << "the sprite of a higher order on top";
  EXPECT_EQ(PixelAt(*camera->TargetTexture()->ReadPixels(), 13, 20), (Rgba{255, 194, 71, 255}))
      << "the skeleton's picture around it";
  skeleton->SetSortingOrder(2);
  camera->Render();
  EXPECT_EQ(Center(*camera), (Rgba{255, 194, 71, 255}));
  EXPECT_TRUE(Close(skeleton->WorldBounds().max, {2, 2, 0}));

  Ref<Node> comet = Node::Create("comet");
  // Placed before the trail is added, so that the ribbon doesn't begin at the origin.
  comet->SetLocalPosition({-4, -3, 0});
  Ref<TrailRenderer> trail = comet->AddComponent<TrailRenderer>();
  trail->SetStartColor(Color::Hex(0x4CC38A));
  // The same colour at both ends, so a pixel anywhere along the ribbon has one expected value.
  trail->SetEndColor(Color::Hex(0x4CC38A));
  trail->SetWidths(2, 2);
  // Far longer than the three frames below, about 0.05 s, so no part of the ribbon fades out
  // before it is read.
  trail->SetTime(10);
  for (float x : {-4.f, 0.f, 4.f}) {
    comet->SetLocalPosition({x, -3, 0});
    // The camera is disabled, so these frames only let the trail follow the node from place to
    // place.
    Frame::Run(1.0 / 60);
  }
  camera->Render();
  const Image pixels = *camera->TargetTexture()->ReadPixels();
  // y -3 is pixel row 8, and a width of 2 units covers rows 4 to 12. Row 14, read next, is just
  // above the ribbon.
  EXPECT_EQ(PixelAt(pixels, 12, 8), (Rgba{76, 195, 138, 255})) << "the ribbon behind the comet";
  EXPECT_EQ(PixelAt(pixels, 4, 14), (Rgba{0, 0, 0, 255})) << "and nothing beside it";
  // Takes effect without another frame.
  trail->Clear();
  camera->Render();
  EXPECT_EQ(PixelAt(*camera->TargetTexture()->ReadPixels(), 12, 8), (Rgba{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
