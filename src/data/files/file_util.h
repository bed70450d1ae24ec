#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace Tessary {

/// Whole-file reads and writes under the data path, with a skip for unchanged content, a check of the written
/// length and a disk-full event. A write with the temporary-file flag (the default) replaces the file in one step:
/// the old content stays whole until the new content is on the disk, whatever happens meanwhile.
class FileUtil {
 public:
  /// Raised once for each write that failed because the storage is full.
  static inline engine::Event<> onDiskFullErrorMessageReceived;

  static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return WriteAllBytes(path, bytes, true, true);
  }
  static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, bool useTempFile) {
    return WriteAllBytes(path, bytes, useTempFile, true);
  }
  /// The core write. With `checkMD5`, bytes whose digest equals that of the last write to the path are not written
  /// again while the file still exists.
  static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, bool useTempFile, bool checkMD5);
  /// The UTF-8 bytes of the text, without byte-order mark, through the default write.
  static bool WriteAllText(const std::string& path, std::string_view contents);

  /// None, after an error line, when the file cannot be read.
  static std::optional<std::string> ReadAllText(const std::string& path);
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
  static bool Copy(const std::string& srcFilePath, const std::string& destFilePath, bool overwrite);
  /// Deletes the file (a missing file is no error) and forgets its digest.
  static void Delete(const std::string& path);
  static void ClearMD5(const std::string& path);
  /// Whether a checked write of these bytes to the path would reach the disk.
  static bool CanWrite(std::span<const uint8_t> bytes, const std::string& path);
  static bool Exists(const std::string& path);

  static void CreateDirectoryIfNeed(const std::string& folderPath, bool checkParent);
  /// False for an empty or missing folder; otherwise removes it with everything in it.
  static bool DeleteFolderRecursive(const std::string& folderPath);
  /// False for an empty path or a missing folder; otherwise empties the folder and keeps it.
  static bool DeleteFolderContentRecursive(const std::string& folderPath);

  /// The location of the read-only files packed into the app, for the file loader, ending in "/".
  static std::string GetStreamingAssetsPathForWWW();
  static std::string GetDesktopPath();

  FileUtil() = delete;

 private:
  static void ForgetFolder(const std::string& folderPath);
};

}  // namespace Tessary
