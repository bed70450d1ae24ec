#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "render_fixture.h"

namespace engine {
namespace {

constexpr const char* kTwoPasses = R"(// A comment before anything.
#keywords RED GREEN
uniform mat4 _MatrixMVP;
uniform highp vec4 _Tint;
uniform sampler2D _MainTex;
#pass Fill
#blend additive
#vertex
in vec3 a_position;
void main() { gl_Position = _MatrixMVP * vec4(a_position, 1.0); }
#fragment
uniform float _Strength;
out vec4 o_color;
void main() {
#if defined(RED)
  o_color = vec4(1.0, 0.0, 0.0, 1.0);
#elif defined(GREEN)
  o_color = vec4(0.0, 1.0, 0.0, 1.0);
#else
  o_color = _Tint * texture(_MainTex, vec2(0.5)) * _Strength;
#endif
}
#pass Outline
#vertex
in vec3 a_position;
void main() { gl_Position = vec4(a_position, 1.0); }
#fragment
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

TEST(ShaderSource, PassesKeywordsAndPropertiesAreRead) {
  auto shader = Shader::FromSource("test/two", kTwoPasses);
  ASSERT_TRUE(shader) << shader.message();
  EXPECT_EQ((*shader)->PassCount(), 2);
  EXPECT_EQ((*shader)->FindPass("Outline"), 1);
  EXPECT_EQ((*shader)->FindPass("Shadow"), -1);
  EXPECT_EQ((*shader)->PassAt(0).blend, BlendMode::Additive);
  EXPECT_EQ((*shader)->PassAt(1).blend, BlendMode::Alpha);
  EXPECT_TRUE((*shader)->HasKeyword("GREEN"));
  for (const char* name : {"_Tint", "_MainTex", "_Strength", "_MatrixMVP"}) {
    EXPECT_TRUE((*shader)->HasProperty(name)) << name;
  }
  EXPECT_FALSE((*shader)->HasProperty("_Missing"));
  Ref<Material> material = Material::Create(*shader);
  EXPECT_TRUE(material->HasProperty("_Tint"));
  EXPECT_FALSE(Material::Create(Ref<Shader>{})->HasProperty("_Tint")) << "no shader, no properties, no crash";
  DestroyAllKept();
}

TEST(ShaderSource, MalformedSourcesSayWhatIsWrong) {
  const struct {
    const char* source;
    const char* says;
  } cases[] = {
      {"uniform float x;\n", "no #pass"},
      {"#pass\n#vertex\nvoid main() {}\n", "lacks"},
      {"#pass\nvoid main() {}\n#vertex\n", "line 2: code outside"},
      {"#pass\n#blend sideways\n", "line 2: '#blend sideways' is no blend mode"},
      {"#vertex\nx\n#fragment\ny\n#fragment\nz\n", "line 5: a second #fragment"},
  };
  for (const auto& c : cases) {
    auto shader = Shader::FromSource("test/bad", c.source);
    ASSERT_FALSE(shader) << c.source;
    EXPECT_NE(shader.message().find("shader 'test/bad'"), std::string::npos) << shader.message();
    EXPECT_NE(shader.message().find(c.says), std::string::npos) << shader.message();
  }
  DestroyAllKept();
}

TEST(ShaderSource, FindLooksInTheShaderFolderOnly) {
  const auto folder = std::filesystem::temp_directory_path() / ("veyrin-shaders-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Game");
  std::ofstream(folder / "Game" / "Two.shader") << kTwoPasses;
  Shader::SetSourceFolder(folder);
  Ref<Shader> found = Shader::Find("Game/Two");
  ASSERT_TRUE(found);
  EXPECT_EQ(Shader::Find("Game/Two"), found) << "found once, then kept";
  auto missing = Shader::Load("Game/None");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.message().find("Game/None"), std::string::npos);
  EXPECT_FALSE(Shader::Load("../Game/Two")) << "names stay inside the folder";
  EXPECT_FALSE(Shader::Load("/etc/passwd"));
  std::filesystem::remove_all(folder);
  DestroyAllKept();
}

class ShaderDrawTest : public RenderTest {
 protected:
  Rgba DrawnColor(Material& material, int pass = 0) {
    Ref<RenderTarget> target = RenderTarget::Create(2, 2);
    target->Clear(Color::kBlack);
    ActiveTargetScope scope(target);
    Graphics::DrawQuad(material, pass);
    return PixelAt(*target->ReadPixels(), 1, 1);
  }
};

TEST_F(ShaderDrawTest, KeywordsPickVariantsAndValuesFallBackToTheGlobalOnes) {
  auto shader = Shader::FromSource("test/two", kTwoPasses);
  ASSERT_TRUE(shader) << shader.message();
  Ref<Material> material = Material::Create(*shader);
  EXPECT_EQ(DrawnColor(*material), (Rgba{0, 0, 0, 255})) << "unset values are zero";

  ShaderGlobals::SetColor("_Tint", Color::Hex(0x0000FF));
  ShaderGlobals::SetFloat("_Strength", 1);
  EXPECT_EQ(DrawnColor(*material), (Rgba{0, 0, 255, 255})) << "the global tint times an unset, white texture";
  material->SetColor("_Tint", Color::Hex(0x808000));
  EXPECT_EQ(DrawnColor(*material), (Rgba{128, 128, 0, 255})) << "the material's own value wins";

  ShaderGlobals::EnableKeyword("GREEN");
  EXPECT_EQ(DrawnColor(*material), (Rgba{0, 255, 0, 255}));
  material->EnableKeyword("RED");
  EXPECT_EQ(DrawnColor(*material), (Rgba{255, 0, 0, 255}));
  material->DisableKeyword("RED");
  ShaderGlobals::DisableKeyword("GREEN");
  EXPECT_EQ(DrawnColor(*material), (Rgba{128, 128, 0, 255}));
  EXPECT_EQ(DrawnColor(*material, 1), (Rgba{255, 255, 255, 255})) << "a pass by number";

  Ref<Material> copy = Material::Copy(*material);
  copy->SetColor("_Tint", Color::Hex(0xFFFFFF));
  EXPECT_EQ(material->GetColor("_Tint"), Color::Hex(0x808000)) << "a copy is a material of its own";
  EXPECT_EQ(copy->GetShader(), material->GetShader());
}

TEST_F(ShaderDrawTest, ACompileErrorIsLoggedAndDrawsNothing) {
  auto shader = Shader::FromSource("test/broken", "#vertex\nvoid main() { nonsense; }\n#fragment\nvoid main() {}\n");
  ASSERT_TRUE(shader) << "it parses; the GPU finds the fault";
  std::vector<std::string> errors;
  const int listener = log::AddThreadedListener([&](const LogLine& line) {
    if (line.type == LogType::Error) errors.push_back(line.text);
  });
  Ref<Material> material = Material::Create(*shader);
  EXPECT_EQ(DrawnColor(*material), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(DrawnColor(*material), (Rgba{0, 0, 0, 255}));
  log::RemoveListener(listener);
  ASSERT_EQ(errors.size(), 1u) << "logged once, not every draw";
  EXPECT_NE(errors[0].find("shader 'test/broken' pass 0: the vertex stage does not compile"), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[0].find("0:2"), std::string::npos) << "the error points at the file's line: " << errors[0];
}

}  // namespace
}  // namespace engine
