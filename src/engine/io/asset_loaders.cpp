/*
 * Keeps one table of loaders and uses it to turn a file's bytes into an asset. Loaders register
 * while static objects are initialised; later Find picks one by type and extension, Decode does
 * the image and preparation work, and Create calls the loader's make function and names the
 * result. Decode may run ahead of Create, which otherwise runs it itself.
 */
#include "engine/io/asset_loaders.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "engine/io/text_asset.h"
#include "engine/scene/layout.h"

namespace engine {
namespace {

// Built on first use, because registrations in other source files may run before this file's own
// static objects exist. A deque keeps its elements in place when it grows at the end, so pointers
// handed out by Find stay valid after later registrations.
std::deque<AssetLoaders::Loader>& Table() {
  static std::deque<AssetLoaders::Loader> table;
  return table;
}

bool Takes(const AssetLoaders::Loader& loader, std::string_view extension) {
  return std::any_of(loader.extensions.begin(), loader.extensions.end(),
                     [&](const std::string& e) { return e == extension || e == "*"; });
}

Result<std::unique_ptr<Object>> MakeText(AssetFile& file) {
  return std::unique_ptr<Object>(std::make_unique<TextAsset>(std::move(file.bytes)));
}

Result<std::unique_ptr<Object>> MakeLayout(AssetFile& file) {
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  Result<std::unique_ptr<Layout>> layout = Layout::Read(text, file.file);
  if (!layout) return layout.error();
  return std::unique_ptr<Object>(std::move(*layout));
}

// Any file reads as text; layouts are XML. Textures and sprites register themselves beside their classes, atlases
// and skeletons too.
[[maybe_unused]] const bool kText = AssetLoaders::Register<TextAsset>({"*"}, MakeText, {.rank = 100});
[[maybe_unused]] const bool kLayouts = AssetLoaders::Register<Layout>({"xml"}, MakeLayout);

}  // namespace

std::string ExtensionOf(std::string_view file_name) {
  const size_t slash = file_name.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  // A leading dot starts a hidden file's name, so ".config" has no extension, while
  // "ui/Page.min.XML" gives "xml".
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool AssetLoaders::Register(const std::type_info& type, std::vector<std::string> extensions, Make make,
                            Options options) {
  Table().push_back(Loader{&type, std::move(extensions), std::move(make), options});
  return true;
}

const AssetLoaders::Loader* AssetLoaders::Find(const std::type_info& type, std::string_view extension) {
  const Loader* best = nullptr;
  for (const Loader& loader : Table()) {
    if (!Takes(loader, extension)) continue;
    // An exact type wins at once, whatever its rank. Rank matters for Object: "xml" fits both text
    // at 100 and layouts at 0, so layouts win. On equal ranks the earlier registration stays.
    if (*loader.type == type) return &loader;
    if (type == typeid(Object) && (!best || loader.options.rank < best->options.rank)) best = &loader;
  }
  return best;
}

Status AssetLoaders::Decode(const Loader& loader, AssetFile& file) {
  // The flag is set after every step has succeeded, so a failed file is tried again on the next
  // call, keeping an image that was already decoded.
  if (file.prepared) return {};
  if (loader.options.wants_image && !file.image) {
    Result<Image> image = DecodeImage(file.bytes, file.file);
    if (!image) return image.error();
    file.image = std::move(*image);
  }
  if (loader.options.prepare) {
    if (Status prepared = loader.options.prepare(file); !prepared) return prepared.error();
  }
  file.prepared = true;
  return {};
}

Result<Ref<Object>> AssetLoaders::Create(const Loader& loader, AssetFile& file) {
  if (Status decoded = Decode(loader, file); !decoded) return decoded.error();
  Result<std::unique_ptr<Object>> made = loader.make(file);
  if (!made) return made.error();
  if (!*made) return Error{file.file + ": the loader made nothing"};
  if ((*made)->Name().empty()) (*made)->SetName(file.path);
  return Ref<Object>(detail::Keep(std::move(*made)));
}

}  // namespace engine
