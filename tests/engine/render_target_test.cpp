#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

/// A shader that paints "_Color", and "_MainTex" times it when one is bound.
constexpr const char* kFlatShader = R"(
uniform mat4 _MatrixMVP;
uniform vec4 _Color;
uniform sampler2D _MainTex;
#pass
#blend off
#vertex
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() { gl_Position = _MatrixMVP * vec4(a_position, 1.0); v_uv = a_uv; }
#fragment
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(_MainTex, v_uv) * _Color; }
)";

Ref<Material> FlatMaterial(Color color) {
  auto shader = Shader::FromSource("test/flat", kFlatShader);
  EXPECT_TRUE(shader) << shader.message();
  Ref<Material> material = Material::Create(*shader);
  material->SetColor("_Color", color);
  return material;
}

class RenderTargetTest : public RenderTest {};

TEST_F(RenderTargetTest, TheActiveTargetIsSavedAndRestored) {
  Ref<RenderTarget> a = RenderTarget::Create(4, 4), b = RenderTarget::Create(4, 4);
  EXPECT_FALSE(RenderTarget::Active()) << "the screen at first";
  {
    ActiveTargetScope outer(a);
    EXPECT_EQ(RenderTarget::Active(), a);
    {
      ActiveTargetScope inner(b);
      EXPECT_EQ(RenderTarget::Active(), b);
      Graphics::Clear(Color::Hex(0x00FF00));
    }
    EXPECT_EQ(RenderTarget::Active(), a);
    Graphics::Clear(Color::Hex(0xFF0000));
  }
  EXPECT_FALSE(RenderTarget::Active());
  EXPECT_EQ(PixelAt(*a->ReadPixels(), 1, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(*b->ReadPixels(), 1, 1), (Rgba{0, 255, 0, 255})) << "the outer clear went to the outer target";
}

TEST_F(RenderTargetTest, ReadBackGivesRgbaOrRgbAndRefusesRectanglesOutside) {
  Ref<RenderTarget> target = RenderTarget::Create(6, 4);
  EXPECT_EQ(PixelAt(*target->ReadPixels(), 0, 0), (Rgba{0, 0, 0, 0})) << "a new target starts clear";
  target->Clear(Color::Rgba8(10, 20, 30, 40));
  auto rgba = target->ReadPixels({1, 1, 3, 2});
  ASSERT_TRUE(rgba) << rgba.message();
  EXPECT_EQ(rgba->width, 3);
  EXPECT_EQ(PixelAt(*rgba, 2, 1), (Rgba{10, 20, 30, 40}));
  auto rgb = target->ReadPixels(PixelFormat::RGB24);
  ASSERT_TRUE(rgb) << rgb.message();
  EXPECT_EQ(rgb->format, PixelFormat::RGB24);
  EXPECT_EQ(rgb->pixels.size(), 6u * 4 * 3);
  EXPECT_EQ(PixelAt(*rgb, 5, 3), (Rgba{10, 20, 30, 255}));
  EXPECT_FALSE(target->ReadPixels({4, 2, 4, 4}));
  EXPECT_FALSE(target->ReadPixels({0, 0, 2, 2}, PixelFormat::Alpha8));
}

TEST_F(RenderTargetTest, ContentLastsAcrossFrames) {
  RenderSystem::Install();
  Ref<RenderTarget> target = RenderTarget::Create(4, 4);
  target->Clear(Color::Hex(0x336699));
  for (int i = 0; i < 3; ++i) Frame::Run(1.0 / 60);
  EXPECT_EQ(PixelAt(*target->ReadPixels(), 3, 3), (Rgba{0x33, 0x66, 0x99, 255}));
}

TEST_F(RenderTargetTest, BlitScalesWithTheTexturesFilter) {
  Image image = Image::Blank(2, 1, PixelFormat::RGBA32);
  image.pixels = {0, 0, 0, 255, 255, 255, 255, 255};
  Ref<Texture> texture = Texture::FromImage(image, {.filter = FilterMode::Point});
  Ref<RenderTarget> wide = RenderTarget::Create(8, 1);
  Graphics::Blit(texture, wide);
  Image point = *wide->ReadPixels();
  EXPECT_EQ(PixelAt(point, 3, 0)[0], 0);
  EXPECT_EQ(PixelAt(point, 4, 0)[0], 255);
  texture->SetFilter(FilterMode::Bilinear);
  Graphics::Blit(texture, wide);
  Image smooth = *wide->ReadPixels();
  EXPECT_EQ(PixelAt(smooth, 0, 0)[0], 0) << "clamped at the edges";
  EXPECT_GT(PixelAt(smooth, 3, 0)[0], 60);
  EXPECT_LT(PixelAt(smooth, 4, 0)[0], 200);
  EXPECT_LT(PixelAt(smooth, 3, 0)[0], PixelAt(smooth, 4, 0)[0]);

  // Into itself goes through a copy, rather than reading what it draws.
  Graphics::Blit(wide->ColorTexture(), wide);
  EXPECT_EQ(wide->ReadPixels()->pixels, smooth.pixels);
}

TEST_F(RenderTargetTest, MaterialsDrawWithoutASourceAndQuadsLandWhereTheOrthoProjectionSays) {
  Ref<RenderTarget> target = RenderTarget::Create(4, 4);
  Ref<Material> material = FlatMaterial(Color::Hex(0x00FF00));
  Graphics::Blit({}, target, *material);
  EXPECT_EQ(PixelAt(*target->ReadPixels(), 0, 3), (Rgba{0, 255, 0, 255})) << "an unset texture samples white";

  target->Clear(Color::kBlack);
  material->SetColor("_Color", Color::Hex(0xFF0000));
  {
    ActiveTargetScope scope(target);
    Graphics::DrawQuad(*material, 0, {0.5f, 0.5f, 0.5f, 0.5f});
  }
  const Image pixels = *target->ReadPixels();
  EXPECT_EQ(PixelAt(pixels, 3, 3), (Rgba{255, 0, 0, 255})) << "top right, as y is up";
  EXPECT_EQ(PixelAt(pixels, 2, 2), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(pixels, 1, 2), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt(pixels, 2, 1), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderTargetTest, TemporariesComeFromAPoolAndLeaveItWhenUnused) {
  Ref<RenderTarget> first = RenderTarget::GetTemporary(16, 16);
  Ref<RenderTarget> second = RenderTarget::GetTemporary(16, 16);
  EXPECT_NE(first, second) << "a taken one is not handed out twice";
  RenderTarget::ReleaseTemporary(first);
  EXPECT_EQ(RenderTarget::GetTemporary(16, 16), first);
  EXPECT_NE(RenderTarget::GetTemporary(16, 16, {.depth = false}), first) << "options must match too";
  RenderTarget::ReleaseTemporary(second);
  RenderTarget::TrimPool(0);
  EXPECT_FALSE(second) << "released and unused";
  EXPECT_TRUE(first) << "still taken";
  Ref<Texture> color = first->ColorTexture();
  DestroyImmediate(first);
  EXPECT_FALSE(color) << "the colour goes with its target";
}

}  // namespace
}  // namespace engine
