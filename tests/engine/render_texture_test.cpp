#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/input.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/shared_pages.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

/// What a point-sampled blit of `texture` into a target of its size reads back as.
Image DrawnPixels(const Ref<Texture>& texture) {
  Ref<RenderTarget> target = RenderTarget::Create(texture->Width(), texture->Height());
  Graphics::Blit(texture, target);
  auto pixels = target->ReadPixels();
  EXPECT_TRUE(pixels) << pixels.message();
  return pixels ? *pixels : Image{};
}

struct FormatCase {
  PixelFormat format;
  std::vector<uint8_t> texel;  // The bytes of one texel.
  Rgba seen;                   // What shaders see of it.
};

class TextureTest : public RenderTest {
 protected:
  static void NextFrame() {
    Input::NewFrame();
    Frame::Run(1.0 / 60);
  }
  /// Three frames with a finger down, then the finger lifted: the pages there were while it was down.
  static size_t PagesWhileAFingerIsDown() {
    Input::FeedTouchDown(1, {10, 10});
    for (int i = 0; i < 3; ++i) NextFrame();
    const size_t pages = detail::SharedPages::PageCount();
    Input::FeedTouchUp(1, {10, 10});
    return pages;
  }
};

TEST_F(TextureTest, EveryFormatReadsAsShadersSeeIt) {
  const FormatCase cases[] = {
      {PixelFormat::RGBA32, {10, 20, 30, 40}, {10, 20, 30, 40}},
      {PixelFormat::RGB24, {200, 100, 50}, {200, 100, 50, 255}},
      // Little-endian 0x1234: red is the top nibble.
      {PixelFormat::RGBA4444, {0x34, 0x12}, {0x11, 0x22, 0x33, 0x44}},
      {PixelFormat::Alpha8, {77}, {255, 255, 255, 77}},
  };
  for (const FormatCase& c : cases) {
    // Three texels wide, so that rows of RGB24 and Alpha8 are not a multiple of four bytes.
    Image image = Image::Blank(3, 2, c.format);
    const int n = BytesPerPixel(c.format);
    for (int i = 0; i < 6; ++i) std::copy(c.texel.begin(), c.texel.end(), image.pixels.begin() + i * n);
    image.Row(1)[2 * n] ^= 0xFF;  // One odd texel, top right, to show rows are not shifted.
    Ref<Texture> texture = Texture::FromImage(image, {.filter = FilterMode::Point});
    const Image drawn = DrawnPixels(texture);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        const Rgba got = PixelAt(drawn, x, y);
        if (x == 2 && y == 1) {
          EXPECT_FALSE(Near(got, c.seen, 1)) << "format " << int(c.format);
        } else {
          EXPECT_TRUE(Near(got, c.seen, 1))
              << "format " << int(c.format) << " at " << x << "," << y << ": " << Show(got);
        }
      }
    }
  }
}

TEST_F(TextureTest, APackedRgba4444TextureKeepsItsTwoBytesForTheShader) {
  Image image = Image::Blank(4, 2, PixelFormat::RGBA4444);
  for (size_t i = 0; i < image.pixels.size(); i += 2) image.pixels[i] = 0x34, image.pixels[i + 1] = 0x12;
  Ref<Texture> texture = Texture::FromImage(image, {.filter = FilterMode::Point, .packed_bytes = true});
  EXPECT_EQ(PixelAt(DrawnPixels(texture), 1, 1), (Rgba{0x34, 0x12, 0, 255}));
  uint8_t* texel = texture->Pixels().Row(0) + 2 * 3;
  texel[0] = 0x5A, texel[1] = 0xF3;
  Gpu::ResetStats();
  texture->Apply(IntRect{3, 0, 1, 1});
  EXPECT_EQ(Gpu::Stats().uploaded_bytes, 2);
  const Image drawn = DrawnPixels(texture);
  EXPECT_EQ(PixelAt(drawn, 3, 0), (Rgba{0x5A, 0xF3, 0, 255}));
  EXPECT_EQ(PixelAt(drawn, 2, 0), (Rgba{0x34, 0x12, 0, 255}));
}

TEST_F(TextureTest, ApplyUploadsOnlyTheChangedRectangle) {
  Image red = Image::Blank(8, 8, PixelFormat::RGBA32);
  for (size_t i = 0; i < red.pixels.size(); i += 4) red.pixels[i] = red.pixels[i + 3] = 255;
  Ref<Texture> texture = Texture::FromImage(red, {.filter = FilterMode::Point});
  // Blue everywhere in memory, but only a 2 x 1 rectangle sent.
  for (size_t i = 0; i < texture->Pixels().pixels.size(); i += 4) {
    texture->Pixels().pixels[i] = 0;
    texture->Pixels().pixels[i + 2] = 255;
  }
  Gpu::ResetStats();
  texture->Apply(IntRect{2, 3, 2, 1});
  EXPECT_EQ(Gpu::Stats().texture_uploads, 1);
  EXPECT_EQ(Gpu::Stats().uploaded_bytes, 2 * 1 * 4);
  const Image drawn = DrawnPixels(texture);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = y == 3 && (x == 2 || x == 3);
      EXPECT_EQ(PixelAt(drawn, x, y), (inside ? Rgba{0, 0, 255, 255} : Rgba{255, 0, 0, 255})) << x << "," << y;
    }
  }
  // A rectangle partly outside is clipped to the texture, not refused.
  Gpu::ResetStats();
  texture->Apply(IntRect{6, 6, 10, 10});
  EXPECT_EQ(Gpu::Stats().uploaded_bytes, 2 * 2 * 4);
}

TEST_F(TextureTest, ApplyOfSeveralRectanglesSendsEachAlone) {
  Ref<Texture> texture = Texture::Create(64, 64, PixelFormat::RGBA4444, {.filter = FilterMode::Point});
  texture->GpuName();
  for (int y : {2, 60}) {
    for (int x = 0; x < 64; ++x) {
      uint8_t* texel = texture->Pixels().Row(y) + 2 * x;
      texel[0] = 0x5A;  // blue 5, alpha 10
      texel[1] = 0xF3;  // red 15, green 3
    }
  }
  Gpu::ResetStats();
  const IntRect rects[] = {{1, 2, 3, 1}, {60, 60, 4, 1}};
  texture->Apply(rects);
  EXPECT_EQ(Gpu::Stats().texture_uploads, 2) << "two far corners go as two rectangles, not the one around both";
  EXPECT_EQ(Gpu::Stats().uploaded_bytes, (3 + 4) * 2);
  const Image drawn = DrawnPixels(texture);
  EXPECT_EQ(PixelAt(drawn, 2, 2), (Rgba{255, 51, 85, 170}));
  EXPECT_EQ(PixelAt(drawn, 63, 60), (Rgba{255, 51, 85, 170}));
  EXPECT_EQ(PixelAt(drawn, 0, 2), (Rgba{0, 0, 0, 0})) << "outside the rectangles nothing was sent";
  EXPECT_EQ(PixelAt(drawn, 59, 60), (Rgba{0, 0, 0, 0}));
}

TEST_F(TextureTest, UnreadableTexturesStillDrawReadBackAndEncode) {
  Image image = Image::Blank(5, 3, PixelFormat::RGBA32);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7);
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  Ref<Texture> texture = Texture::FromImage(image);
  texture->MakeNoLongerReadable();
  EXPECT_FALSE(texture->Readable());
  EXPECT_TRUE(texture->Pixels().empty());
  auto back = texture->ReadPixels();
  ASSERT_TRUE(back) << back.message();
  EXPECT_EQ(back->pixels, image.pixels);
  auto png = texture->EncodeToPng();
  ASSERT_TRUE(png) << png.message();
  auto decoded = DecodeImage(*png);
  ASSERT_TRUE(decoded) << decoded.message();
  EXPECT_EQ(decoded->pixels, image.pixels) << "the encoder flips rows back, so a round trip is exact";
  auto jpg = texture->EncodeToJpg(90);
  ASSERT_TRUE(jpg) << jpg.message();
  EXPECT_EQ(DecodeImage(*jpg)->width, 5);
}

TEST_F(TextureTest, LoadImageTakesTheImagesSizeAndKeepsItsOwnOnFailure) {
  Image source = Image::Blank(5, 3, PixelFormat::RGBA32);
  source.pixels.assign(source.pixels.size(), 200);
  const std::vector<uint8_t> png = *EncodePng(source);
  Ref<Texture> texture = Texture::Create(2, 2);
  ASSERT_TRUE(texture->LoadImage(png, "five.png"));
  EXPECT_EQ(texture->Width(), 5);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_EQ(PixelAt(DrawnPixels(texture), 4, 2), (Rgba{200, 200, 200, 200}));

  const std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  const Status failed = texture->LoadImage(junk, "junk.png");
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.message().find("junk.png"), std::string::npos) << failed.message();
  EXPECT_EQ(texture->Width(), 5);
}

TEST_F(TextureTest, SmallSharedTexturesLieTogetherOnAPageUntilBoundAlone) {
  Image image = Image::Blank(5, 3, PixelFormat::RGBA32);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7);
  const auto shared = [&](TextureOptions options = {.shared = true}) {
    Ref<Texture> texture = Texture::FromImage(image, options);
    texture->MakeNoLongerReadable();
    return texture;
  };
  Ref<Texture> first = shared(), second = shared();
  const auto a = first->SharedPlace(), b = second->SharedPlace();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->page, b->page);
  EXPECT_NE(a->offset, b->offset);
  const float side = detail::SharedPages::kPageSide;
  EXPECT_EQ(a->scale, glm::vec2(5 / side, 3 / side));
  EXPECT_EQ(first->ReadPixels()->pixels, image.pixels) << "read back from its place on the page";

  EXPECT_FALSE(shared({.filter = FilterMode::Point, .shared = true})->SharedPlace()) << "the page samples bilinearly";
  EXPECT_FALSE(shared({})->SharedPlace()) << "not asked to share";
  Ref<Texture> wide = Texture::Create(Texture::kSharedSide + 1, 2, PixelFormat::RGBA32, {.shared = true});
  EXPECT_FALSE(wide->SharedPlace()) << "too large";

  // Bound by itself, as a blit does, it moves to a texture of its own and keeps what it shows.
  EXPECT_EQ(DrawnPixels(first).pixels, image.pixels);
  EXPECT_FALSE(first->SharedPlace());
  EXPECT_EQ(first->ReadPixels()->pixels, image.pixels);

  // A page holds sixteen; the next goes on a new page. One left blank stays ready while another holds textures.
  std::vector<Ref<Texture>> more;
  for (int i = 0; i < 15; ++i) more.push_back(shared());
  EXPECT_EQ(detail::SharedPages::PageCount(), 1u);
  more.push_back(shared());
  EXPECT_NE(more.back()->SharedPlace()->page, b->page);
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u);
  for (int i = 0; i < 15; ++i) more.push_back(shared());
  EXPECT_FALSE(shared()->SharedPlace()) << "past two full pages a texture stays alone";
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u);
  for (size_t i = 15; i < more.size(); ++i) Destroy(more[i]);
  Frame::Run(1.0 / 60);
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u);
  more.resize(15);
  Destroy(second);
  for (const Ref<Texture>& texture : more) Destroy(texture);
  Frame::Run(1.0 / 60);
  EXPECT_EQ(detail::SharedPages::PageCount(), 0u);
}

TEST_F(TextureTest, TheNextPageIsMadeAheadSoTheSeventeenthFindsItAndABlankPageStaysOnlyWhileOthersHoldTextures) {
  const auto shared = [] {
    Ref<Texture> texture = Texture::Create(5, 3, PixelFormat::RGBA32, {.shared = true});
    EXPECT_TRUE(texture->SharedPlace());
    return texture;
  };
  const auto next_frame = [] {
    Frame::Run(1.0 / 60);
    Texture::MakeSharedPageAhead();
  };
  next_frame();
  EXPECT_EQ(detail::SharedPages::PageCount(), 0u) << "no textures, no page";

  std::vector<Ref<Texture>> textures{shared()};
  EXPECT_EQ(detail::SharedPages::PageCount(), 1u);
  Texture::MakeSharedPageAhead();
  EXPECT_EQ(detail::SharedPages::PageCount(), 1u) << "not in the frame that made the first";
  next_frame();
  ASSERT_EQ(detail::SharedPages::PageCount(), 2u);

  // The first page fills before the blank one takes a texture; the seventeenth finds that one made.
  for (int i = 1; i < 16; ++i) textures.push_back(shared());
  const Texture* first = textures.front()->SharedPlace()->page;
  EXPECT_EQ(textures.back()->SharedPlace()->page, first);
  textures.push_back(shared());
  EXPECT_NE(textures.back()->SharedPlace()->page, first);
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u);
  next_frame();
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u) << "two at most";

  // Emptied again, the second page stays ready for the next; it goes with the last texture of the first.
  Destroy(textures.back());
  textures.pop_back();
  next_frame();
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u);
  for (const Ref<Texture>& texture : textures) Destroy(texture);
  next_frame();
  EXPECT_EQ(detail::SharedPages::PageCount(), 0u);
}

TEST_F(TextureTest, TheRenderSystemMakesTheNextPageAtAFramesEndOnceNoFingerIsDown) {
  RenderSystem::Install();
  Ref<Texture> texture = Texture::Create(5, 3, PixelFormat::RGBA32, {.shared = true});
  ASSERT_TRUE(texture->SharedPlace());
  EXPECT_EQ(PagesWhileAFingerIsDown(), 1u) << "not while a finger is down";
  for (int i = 0; i < 3 && detail::SharedPages::PageCount() < 2; ++i) NextFrame();
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u);
}

TEST_F(TextureTest, TheFirstPagesAreMadeOnceWhileTheScreenStandsStillBeforeAnyTextureNeedsThem) {
  RenderSystem::Install();
  EXPECT_EQ(PagesWhileAFingerIsDown(), 0u) << "not while a finger is down";
  for (int i = 0; i < 3 && detail::SharedPages::PageCount() == 0; ++i) NextFrame();
  ASSERT_EQ(detail::SharedPages::PageCount(), 1u) << "made once the screen showed the same frame twice";
  NextFrame();
  ASSERT_EQ(detail::SharedPages::PageCount(), 2u) << "the next one a frame later";
  NextFrame();
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u) << "two at most";

  // The textures take their slots there, the seventeenth too, with no page made in their frame.
  std::vector<Ref<Texture>> textures;
  for (int i = 0; i < 17; ++i) {
    textures.push_back(Texture::Create(5, 3, PixelFormat::RGBA32, {.shared = true}));
    ASSERT_TRUE(textures.back()->SharedPlace());
  }
  EXPECT_NE(textures.front()->SharedPlace()->page, textures.back()->SharedPlace()->page);
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u);

  // Once every texture has gone, pages go, and a still screen makes none again under the same context.
  for (const Ref<Texture>& texture : textures) Destroy(texture);
  for (int i = 0; i < 4; ++i) NextFrame();
  EXPECT_EQ(detail::SharedPages::PageCount(), 0u);
}

TEST_F(TextureTest, TheBlankPageKeptReadyIsMadeAgainAtAFramesEndUnderANewContext) {
  std::vector<Ref<Texture>> textures;
  for (int i = 0; i < 17; ++i) {
    textures.push_back(Texture::Create(5, 3, PixelFormat::RGBA32, {.shared = true}));
    ASSERT_TRUE(textures.back()->SharedPlace());
  }
  Texture* ready = textures.back()->SharedPlace()->page;
  Destroy(textures.back());
  textures.pop_back();
  ASSERT_EQ(detail::SharedPages::PageCount(), 2u);
  ASSERT_TRUE(ready->ReadPixels()) << "the page kept ready, blank";

  window_.reset();
  auto window = Window::Open({.size = {270, 480}, .headless = true, .frame_rate = 0});
  ASSERT_TRUE(window) << window.message();
  window_ = std::move(*window);
  EXPECT_FALSE(ready->ReadPixels()) << "its storage went with the old context";
  Frame::Run(1.0 / 60);
  Texture::MakeSharedPageAhead();
  const Result<Image> blank = ready->ReadPixels();
  EXPECT_TRUE(blank) << "made again before a texture lies there: " << blank.message();
  EXPECT_EQ(detail::SharedPages::PageCount(), 2u);
}

TEST_F(TextureTest, UnderANewContextPagesAndTargetsAreMadeAgainAndPixelsInMemoryGoBackUp) {
  Image image = Image::Blank(5, 3, PixelFormat::RGBA32);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7 + 1);
  Ref<Texture> shared = Texture::FromImage(image, {.shared = true});
  ASSERT_TRUE(shared->SharedPlace());
  Ref<RenderTarget> target = RenderTarget::Create(4, 4);
  target->Clear(Color{1, 0, 0, 1});

  // The window goes and another comes, with a context of its own, as when the system takes the GPU away.
  window_.reset();
  auto window = Window::Open({.size = {270, 480}, .headless = true, .frame_rate = 0});
  ASSERT_TRUE(window) << window.message();
  window_ = std::move(*window);

  // The page is made again, blank, and the texture's pixels go up to their place on it from memory.
  const auto place = shared->SharedPlace();
  ASSERT_TRUE(place);
  EXPECT_EQ(detail::SharedPages::PageCount(), 1u);
  const Result<Image> page = place->page->ReadPixels();
  ASSERT_TRUE(page) << page.message();
  const glm::ivec2 at(place->offset * glm::vec2(page->width, page->height) + 0.5f);
  for (int y = 0; y < image.height; ++y) {
    EXPECT_TRUE(std::equal(image.Row(y), image.Row(y) + image.stride(), page->Row(at.y + y) + 4 * at.x)) << "row " << y;
  }
  // A target draws and reads back under the new context.
  target->Clear(Color{0, 1, 0, 1});
  const Result<Image> drawn = target->ReadPixels();
  ASSERT_TRUE(drawn) << drawn.message();
  EXPECT_EQ(PixelAt(*drawn, 3, 3), (Rgba{0, 255, 0, 255}));
}

TEST_F(TextureTest, ADestroyedTextureReadsAsGone) {
  Ref<Texture> texture = Texture::Create(4, 4);
  texture->GpuName();
  Destroy(texture);
  EXPECT_TRUE(texture) << "destruction waits for the end of the frame";
  Frame::Run(1.0 / 60);
  EXPECT_FALSE(texture);
  Ref<Texture> now = Texture::Create(4, 4);
  DestroyImmediate(now);
  EXPECT_FALSE(now);
}

TEST(TextureWithoutGpu, UploadsWaitForTheFirstUse) {
  Image image = Image::Blank(2, 2, PixelFormat::RGBA32);
  image.pixels.assign(image.pixels.size(), 255);
  image.pixels[0] = 0;  // Bottom-left is cyan.
  Ref<Texture> texture = Texture::FromImage(image, {.filter = FilterMode::Point});
  texture->MakeNoLongerReadable();
  EXPECT_TRUE(texture->Readable()) << "the pixels stay until a GPU has them";
  EXPECT_FALSE(texture->ReadPixels()->empty());

  Screen::SetSize({270, 480});
  auto window = Window::Open({.size = {270, 480}, .headless = true, .frame_rate = 0});
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here, so nothing to draw with: " << window.message();
  Ref<RenderTarget> target = RenderTarget::Create(2, 2);
  Graphics::Blit(texture, target);
  EXPECT_FALSE(texture->Readable());
  EXPECT_EQ(PixelAt(*target->ReadPixels(), 0, 0), (Rgba{0, 255, 255, 255}));
  EXPECT_EQ(PixelAt(*target->ReadPixels(), 1, 1), (Rgba{255, 255, 255, 255}));
  DestroyAllKept();
}

}  // namespace
}  // namespace engine
