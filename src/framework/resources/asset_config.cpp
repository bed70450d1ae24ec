/*
 * Reads the bundle configuration text from the resource store and turns it into a list of path and
 * bundle pairs. The loader hands the asset's text to the parser, which works on views of it and
 * copies only the two parts it keeps, so the result outlives the text asset.
 */
#include "framework/resources/asset_config.h"

#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "framework/resources/resource_define.h"

namespace Game {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<std::vector<AssetConfig>> AssetConfigTools::LoadAssetBundleConfig() {
  const std::string_view path = ResourceDefine::Path_ConfigFile_InResources;
  engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
  // The name as written goes first, then its snake-case form, "config/build_info_temp".
  if (!text) text = engine::Resources::Load<engine::TextAsset>(ResourceDefine::StorePath(path));
  // A missing asset gives no value, while an asset without a usable line gives an empty list.
  if (!text) return std::nullopt;
  return ParseConfig(text->Text());
}

std::vector<AssetConfig> AssetConfigTools::ParseConfig(std::string_view text) {
  std::vector<AssetConfig> configs;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    std::vector<std::string_view> pieces;
    size_t from = 0;
    while (from <= line.size()) {
      const size_t bar = line.find('|', from);
      const std::string_view piece = line.substr(from, bar == std::string_view::npos ? line.npos : bar - from);
      // Empty pieces are dropped before the count, so "a||b" pairs a with b, while "|b" has one
      // piece and is skipped.
      if (!piece.empty()) pieces.push_back(piece);
      if (bar == std::string_view::npos) break;
      from = bar + 1;
    }
    if (pieces.size() < 2) continue;
    configs.push_back(AssetConfig{std::string(Trim(pieces[0])), std::string(Trim(pieces[1]))});
  }
  return configs;
}

}  // namespace Game
