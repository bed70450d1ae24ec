/*
 * Turns `.shader` text into GPU programs. `Find` and `Load` look a name up in a static store and
 * read its file on a miss; `Parse` splits the text into common code, passes, keywords and uniform
 * names without needing a GPU. Programs are built later, when `Program` is first asked for a pass
 * and a keyword mask, and are cached as variants for the current GPU generation. Uniform names
 * become small integer ids through one table shared by all shaders.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

constexpr size_t kMostKeywords = 64;  // One bit each in a variant's mask.

// An id is the name's index in `names`, and `ids` is the way back. Names are only added, so an id
// stays valid for the whole run.
struct PropertyNames {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

PropertyNames& Names() {
  static PropertyNames* names = new PropertyNames;  // Outlives static objects that hold properties.
  return *names;
}

struct ShaderStore {
  std::filesystem::path folder;
  std::map<std::string, Ref<Shader>, std::less<>> found;
  // Names that failed, with why: asked again, they fail at once without reading the folder, and are logged once.
  std::map<std::string, std::string, std::less<>> failed;
  std::set<std::string, std::less<>> reported;
};

ShaderStore& Store() {
  static ShaderStore store;
  return store;
}

// Climbs from the executable's folder, or from the working directory if that link cannot be read,
// until a parent holds `assets/shaders`. From `/a/build/bin` it tries `/a/build/bin`, `/a/build`,
// `/a` and `/`. If none fits, the relative path is the answer.
std::filesystem::path DefaultFolder() {
  std::error_code error;
  std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  if (error) at = std::filesystem::current_path(error);
  for (; !at.empty(); at = at.parent_path()) {
    if (std::filesystem::is_directory(at / "assets" / "shaders", error)) return at / "assets" / "shaders";
    // The root is its own parent, so an absolute path never becomes empty and the climb must end
    // here.
    if (at == at.parent_path()) break;
  }
  return "assets/shaders";
}

// Stripping `\r` lets files with Windows line ends parse the same. A line of blanks gives an empty
// view.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::optional<BlendMode> ParseBlend(std::string_view word) {
  static const std::pair<std::string_view, BlendMode> kModes[] = {{"off", BlendMode::Off},
                                                                  {"alpha", BlendMode::Alpha},
                                                                  {"premultiplied", BlendMode::Premultiplied},
                                                                  {"additive", BlendMode::Additive},
                                                                  {"multiply", BlendMode::Multiply}};
  for (const auto& [name, mode] : kModes) {
    if (name == word) return mode;
  }
  return std::nullopt;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The names that `uniform [precision] type name` declarations give, in order.
std::vector<std::string> UniformNames(std::string_view code) {
  std::vector<std::string> names;
  std::vector<std::string_view> words;
  for (size_t i = 0; i < code.size();) {
    if (!IsWordChar(code[i])) {
      // These characters end a declaration or open something that is not one. In `uniform Block {`
      // the brace comes after two words, so neither the block nor its members count as names.
      if (code[i] == ';' || code[i] == '[' || code[i] == '{' || code[i] == '}' || code[i] == '(') words.clear();
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < code.size() && IsWordChar(code[i])) ++i;
    words.push_back(code.substr(start, i - start));
    // uniform, an optional precision, a type, then the name.
    if (words.front() != "uniform") {
      words.clear();
      continue;
    }
    // The name is the third word, or the fourth after a precision: `uniform sampler2D _MainTex`
    // yields `_MainTex`, and `uniform highp vec4 _Color` yields `_Color`.
    const bool precision = words.size() > 1 && (words[1] == "lowp" || words[1] == "mediump" || words[1] == "highp");
    if (words.size() == (precision ? 4u : 3u)) {
      names.emplace_back(words.back());
      words.clear();
    }
  }
  return names;
}

/// What the compiler or the linker said about a shader or a program, read through that object's two queries.
template <typename GetParameter, typename GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the closing null in the length and may report 0; one character at least keeps the
  // buffer from being empty.
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  getLog(object, length, nullptr, log.data());
  return log;
}

// On failure answers 0, with the compiler's words in `log` and the shader object already deleted;
// on success the caller owns the object.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
  PropertyNames& names = Names();
  std::lock_guard lock(names.mutex);
  // The next free index is offered but taken only by a new name. With two names known as 0 and 1,
  // a third becomes 2, while asking for the second again still gives 1.
  auto [it, added] = names.ids.try_emplace(std::string(name), static_cast<int>(names.names.size()));
  if (added) names.names.emplace_back(name);
  id_ = it->second;
}

const std::string& ShaderProperty::Name() const {
  PropertyNames& names = Names();
  std::lock_guard lock(names.mutex);
  return names.names[static_cast<size_t>(id_)];
}

Shader::~Shader() {
  if (!Gpu::Ready()) return;
  for (const Variant& variant : variants_) {
    // Program 0 marks a failed build, and programs of another generation are not ours to delete in
    // this one.
    if (variant.program != 0 && variant.generation == Gpu::Generation()) glDeleteProgram(variant.program);
  }
}

void Shader::SetSourceFolder(std::filesystem::path folder) {
  Store().folder = std::move(folder);
  // Names that failed may exist in the new folder, so they get another try and may be logged
  // again. Shaders already found stay as they are.
  Store().failed.clear();
  Store().reported.clear();
}

std::filesystem::path Shader::SourceFolder() {
  ShaderStore& store = Store();
  if (store.folder.empty()) store.folder = DefaultFolder();
  return store.folder;
}

Ref<Shader> Shader::Find(std::string_view name) {
  Result<Ref<Shader>> shader = Load(name);
  if (!shader) {
    // Insertion succeeds only the first time, so a name asked for in every frame logs a single
    // error.
    if (Store().reported.emplace(name).second) LogError("{}", shader.message());
    return {};
  }
  return *shader;
}

Result<Ref<Shader>> Shader::Load(std::string_view name) {
  ShaderStore& store = Store();
  // The reference is tested as well as the entry: a shader destroyed since is loaded again from
  // its file.
  if (auto it = store.found.find(name); it != store.found.end() && it->second) return it->second;
  if (auto it = store.failed.find(name); it != store.failed.end()) return Error{it->second};
  const std::string key(name);
  Result<Ref<Shader>> shader = LoadFile(key);
  if (!shader) store.failed[key] = shader.message();
  return shader;
}

Result<Ref<Shader>> Shader::LoadFile(const std::string& key) {
  ShaderStore& store = Store();
  // Names are looked up under the shader folder only.
  if (key.empty() || key.find("..") != std::string::npos || key.front() == '/') {
    return Error{"shader '" + key + "': not a shader name"};
  }
  // A name may contain folders: `Engine/Default` becomes `Engine/Default.shader` under the source
  // folder.
  const std::filesystem::path path = SourceFolder() / (key + ".shader");
  std::ifstream file(path, std::ios::binary);
  if (!file) return Error{"shader '" + key + "': no file " + path.string()};
  std::ostringstream text;
  text << file.rdbuf();
  Result<Ref<Shader>> shader = FromSource(key, text.str());
  if (!shader) return Error{shader.message() + " (" + path.string() + ")"};
  // Only here does a shader enter the store, so one made directly with `FromSource` is not found
  // by name.
  store.found[key] = *shader;
  return shader;
}

Result<Ref<Shader>> Shader::FromSource(std::string name, std::string_view source) {
  Ref<Shader> shader = New<Shader>();
  shader->SetName(std::move(name));
  if (Status parsed = shader->Parse(source); !parsed) {
    // Built before the shader is destroyed, since it reads the shader's name.
    const std::string message = "shader '" + shader->Name() + "': " + parsed.message();
    DestroyImmediate(shader);
    return Error{message};
  }
  return shader;
}

// Goes line by line, with `into` pointing at the text that receives code: the common part at
// first, nothing between the start of a pass and its stage, then that stage. Lines starting with
// `#` that are not known here, such as `#define`, are passed on as code. The first error ends the
// parse.
Status Shader::Parse(std::string_view source) {
  std::string* into = &common_;
  int number = 0;
  const auto start_pass = [&](std::string pass_name) {
    passes_.push_back(Pass{.name = std::move(pass_name)});
    // Adding a pass may move the others in memory, so a pointer to an earlier stage's text must
    // not be kept.
    into = nullptr;
  };
  while (!source.empty()) {
    const size_t end = source.find('\n');
    const std::string_view line = source.substr(0, end);
    source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    ++number;
    const std::string_view trimmed = Trim(line);
    const std::vector<std::string> words = trimmed.starts_with('#') ? Words(trimmed) : std::vector<std::string>{};
    const std::string directive = words.empty() ? "" : words.front();
    if (directive == "#keywords") {
      keywords_.insert(keywords_.end(), words.begin() + 1, words.end());
      // An empty line takes the directive's place, so that later lines keep their numbers in
      // compiler messages.
      if (into) into->append("\n");
      continue;
    }
    if (directive == "#pass") {
      start_pass(words.size() > 1 ? words[1] : "");
      continue;
    }
    if (directive == "#blend") {
      // A file need not say `#pass`: the first `#blend`, `#vertex` or `#fragment` opens an unnamed
      // one, and the common code ends there.
      if (passes_.empty()) start_pass("");
      const auto mode = words.size() == 2 ? ParseBlend(words[1]) : std::nullopt;
      if (!mode) return Error{"line " + std::to_string(number) + ": '" + std::string(trimmed) + "' is no blend mode"};
      passes_.back().blend = *mode;
      continue;
    }
    if (directive == "#vertex") {
      // A second `#vertex` opens another pass, whereas a second `#fragment` in one pass is an
      // error. A file can thus list several passes as pairs of stages.
      if (passes_.empty() || passes_.back().vertex_line > 0) start_pass("");
      passes_.back().vertex_line = number + 1;
      into = &passes_.back().vertex;
      continue;
    }
    if (directive == "#fragment") {
      if (passes_.empty()) start_pass("");
      if (passes_.back().fragment_line > 0) {
        return Error{"line " + std::to_string(number) + ": a second #fragment in one pass"};
      }
      passes_.back().fragment_line = number + 1;
      into = &passes_.back().fragment;
      continue;
    }
    if (!into) {
      // Between the start of a pass and its first stage only blank lines and `//` comments are let
      // through.
      if (!trimmed.empty() && !trimmed.starts_with("//")) {
        return Error{"line " + std::to_string(number) + ": code outside #vertex or #fragment"};
      }
      continue;
    }
    into->append(line);
    into->push_back('\n');
  }
  if (passes_.empty()) return Error{"no #pass, #vertex or #fragment"};
  for (size_t i = 0; i < passes_.size(); ++i) {
    if (passes_[i].vertex_line == 0 || passes_[i].fragment_line == 0) {
      return Error{"pass " + std::to_string(i) + " lacks a #vertex or #fragment stage"};
    }
  }
  // After this the order must not change: bit i of a variant's mask stands for `keywords_[i]`, and
  // `HasKeyword` searches by halves. Keywords given as B, A, B become A, B, so mask 2 turns on B
  // alone.
  std::sort(keywords_.begin(), keywords_.end());
  keywords_.erase(std::unique(keywords_.begin(), keywords_.end()), keywords_.end());
  if (keywords_.size() > kMostKeywords) return Error{"more than 64 keywords"};

  // Names come from the source text, so `HasProperty` works before anything is compiled and also
  // knows uniforms that a linker would drop as unused.
  std::string all = common_;
  for (const Pass& pass : passes_) all += pass.vertex + pass.fragment;
  for (const std::string& name : UniformNames(all)) properties_.push_back(ShaderProperty(name).Id());
  std::sort(properties_.begin(), properties_.end());
  properties_.erase(std::unique(properties_.begin(), properties_.end()), properties_.end());
  return {};
}

int Shader::FindPass(std::string_view name) const {
  for (size_t i = 0; i < passes_.size(); ++i) {
    if (passes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool Shader::HasProperty(ShaderProperty property) const {
  return std::binary_search(properties_.begin(), properties_.end(), property.Id());
}

bool Shader::HasKeyword(std::string_view keyword) const {
  return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

// Answers the cached program for this pass and mask, building it on the first request. A failed
// build is cached as 0, so it is neither repeated nor logged again until the generation changes. A
// pass out of range or an absent GPU gives 0 without caching.
uint32_t Shader::Program(int pass, uint64_t keyword_mask) {
  if (pass < 0 || pass >= PassCount() || !Gpu::Ready()) return 0;
  for (Variant& variant : variants_) {
    if (variant.pass != pass || variant.mask != keyword_mask) continue;
    if (variant.generation == Gpu::Generation()) return variant.program;
    // The entry is emptied before the rebuild, so that a failure leaves no program or uniform
    // locations of the old generation behind.
    variant.program = 0;
    variant.generation = Gpu::Generation();
    variant.uniforms.clear();
    variant.program = Compile(pass, keyword_mask);
    return variant.program;
  }
  // The entry must exist before `Compile` runs, because that stores the uniforms in the entry with
  // the same pass and mask.
  variants_.push_back(Variant{pass, keyword_mask, 0, Gpu::Generation(), {}});
  const uint32_t program = Compile(pass, keyword_mask);
  variants_.back().program = program;
  return program;
}

const std::vector<Shader::Uniform>& Shader::Uniforms(uint32_t program) const {
  static const std::vector<Uniform> kNone;
  for (const Variant& variant : variants_) {
    // Failed variants all share program 0, so 0 is never matched and gets the empty list.
    if (variant.program == program && program != 0) return variant.uniforms;
  }
  return kNone;
}

uint32_t Shader::Compile(int pass_index, uint64_t mask) {
  const Pass& pass = passes_[static_cast<size_t>(pass_index)];
  // GLSL accepts `#version` only ahead of all other code, so the keyword defines are added after
  // it.
  std::string head = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  for (size_t i = 0; i < keywords_.size(); ++i) {
    if (mask & (uint64_t{1} << i)) head += "#define " + keywords_[i] + " 1\n";
  }
  // `#line` restarts the count, so that messages name lines of the `.shader` file and not of this
  // assembled text.
  const std::string shared = head + "#line " + std::to_string(common_line_) + "\n" + common_;
  const std::string vertex = shared + "#line " + std::to_string(pass.vertex_line) + "\n" + pass.vertex;
  const std::string fragment = shared + "#line " + std::to_string(pass.fragment_line) + "\n" + pass.fragment;
  std::string log;
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, log);
  if (!vs) {
    LogError("shader '{}' pass {}: the vertex stage does not compile:\n{}", Name(), pass_index, log);
    return 0;
  }
  const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, log);
  if (!fs) {
    glDeleteShader(vs);
    LogError("shader '{}' pass {}: the fragment stage does not compile:\n{}", Name(), pass_index, log);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  static const char* const kAttributes[] = {"a_position", "a_uv", "a_color", "a_uv1", "a_uv2"};
  // Locations take effect only at linking, so this comes before it. Each program then reads
  // position from 0, uv from 1 and so on, and one vertex layout fits them all.
  for (GLuint i = 0; i < 5; ++i) glBindAttribLocation(program, i, kAttributes[i]);
  glLinkProgram(program);
  // Still attached, the stages are only marked now and vanish along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    log = InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(program);
    LogError("shader '{}' pass {}: does not link:\n{}", Name(), pass_index, log);
    return 0;
  }

  // Samplers get texture units in the order GL lists them; they stay fixed for the program's life.
  std::vector<Uniform> found;
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  // `glUniform1i` below writes to the program in use, so this one has to be current.
  detail::UseProgram(program);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
    std::string_view uniform_name(name, static_cast<size_t>(length));
    // GL reports an array under its first element: `_Colors[0]` is registered as `_Colors`, while
    // the location is asked for with the full name.
    if (uniform_name.ends_with("[0]")) uniform_name.remove_suffix(3);
    const GLint location = glGetUniformLocation(program, name);
    // Members of uniform blocks have no location and are left out.
    if (location < 0) continue;
    Uniform uniform{ShaderProperty(uniform_name).Id(), location, type, -1, Uniform::Role::Property};
    if (uniform_name == "_MatrixMVP") {
      uniform.role = Uniform::Role::MatrixMVP;
    } else if (uniform_name == "_MatrixM") {
      uniform.role = Uniform::Role::MatrixM;
    } else if (uniform_name == "_MatrixVP") {
      uniform.role = Uniform::Role::MatrixVP;
    } else if (uniform_name.ends_with("_ST")) {
      uniform.role = Uniform::Role::TilingOffset;
      // The property becomes the texture's own: `_MainTex_ST` loses 3 characters and refers to
      // `_MainTex`, as does `_MainTex_TexelSize` after losing 10.
      uniform.property = ShaderProperty(uniform_name.substr(0, uniform_name.size() - 3)).Id();
    } else if (uniform_name.ends_with("_TexelSize")) {
      uniform.role = Uniform::Role::TexelSize;
      uniform.property = ShaderProperty(uniform_name.substr(0, uniform_name.size() - 10)).Id();
    }
    if (type == GL_SAMPLER_2D) {
      // The first 2D sampler gets unit 0, the next 1; everything else keeps -1.
      uniform.unit = unit++;
      glUniform1i(location, uniform.unit);
    }
    found.push_back(uniform);
  }
  // `Program` adds an entry only when none matches, so one variant at most fits and the list is
  // moved once.
  for (Variant& variant : variants_) {
    if (variant.pass == pass_index && variant.mask == mask) variant.uniforms = std::move(found);
  }
  return program;
}

}  // namespace engine
