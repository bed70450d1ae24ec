#pragma once

#include <string>
#include <string_view>

namespace Game {

/// Where the resource store and the asset bundles live, and how a resource path names a file of the store.
class ResourceDefine {
 public:
  static constexpr std::string_view Path_ConfigFileFolder_InResources = "Config";
  /// The bundle configuration: lines of "resource path | bundle name".
  static constexpr std::string_view Path_ConfigFile_InResources = "Config/build_info_temp";

  /// The read-only files shipped beside the app, ending in "/".
  static std::string StreamingAssetsPath();
  static std::string AssetBundleDataPath() { return StreamingAssetsPath() + "AssetBundles/"; }
  /// The last folder of `AssetBundleDataPath`: the bundle that holds the manifest.
  static std::string ManifestBundleName();
  /// The address under which a file request reads a local bundle file.
  static std::string MakeStreamingAssetsPathForWWW(std::string_view path);

  /// Whether the last name of the path has an extension.
  static bool HasExtension(std::string_view path);
  /// The path without the text of its extension, wherever that text occurs: "a.png/b.png" is "a/b", as the bundle
  /// configuration and the store have always matched paths.
  static std::string RemoveExtensionText(std::string_view path);

  /// The store's name for a resource path that is not in the store as written: each folder and file name in snake
  /// case, so "UI/Prefabs/Common/UI Root" is the file "ui/prefabs/common/ui_root" and "NewPanel_GameMainWindow" the
  /// folder "new_panel_game_main_window". A path already in snake case stays as it is.
  static std::string StorePath(std::string_view path);
};

}  // namespace Game
