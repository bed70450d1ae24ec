/*
 * Does whole-file work on the disk and remembers, per path, the MD5 digest of the content last
 * written, so that an unchanged write can be skipped. The digest table is shared by all threads
 * behind one mutex, and it must never claim content that the file no longer has; writes, copies
 * and deletions here therefore update or clear their entries. A write runs through the digest
 * check, the atomic or in-place writer, a length check and, if those fail for a reason other than
 * a full disk, the SDK's native writer. Failures are logged and returned as false or none rather
 * than thrown.
 */
#include "data/files/file_util.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/file.h"
#include "engine/io/file_request.h"
#include "framework/extensions/y_tools.h"
#include "framework/text/text_format.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

// Must stay in lower case, because the message is lowered before the search.
constexpr std::string_view kDiskFull = "disk full";

/// The digest of the bytes last written to each path in this run.
struct DigestTable {
  std::mutex mutex;
  // The map is ordered so that ForgetFolder can find all paths under one folder as a single run of
  // neighbouring keys.
  std::map<std::string, std::string, std::less<>> mMD5RecordDict;
};

DigestTable& Digests() {
  static DigestTable* table = new DigestTable;  // Writers may run until the very end.
  return *table;
}

// The digest is copied out under the lock, so the result stays valid when another thread changes
// the entry.
std::optional<std::string> RememberedDigest(const std::string& path) {
  std::lock_guard guard(Digests().mutex);
  auto it = Digests().mMD5RecordDict.find(path);
  if (it == Digests().mMD5RecordDict.end()) return std::nullopt;
  return it->second;
}

// Passing no digest erases the entry, which makes the next checked write to the path go through.
void Remember(const std::string& path, std::optional<std::string> digest) {
  std::lock_guard guard(Digests().mutex);
  if (digest) {
    Digests().mMD5RecordDict[path] = std::move(*digest);
  } else {
    Digests().mMD5RecordDict.erase(path);
  }
}

/// Writes straight over the target: for files that can be fetched again if a write is cut short.
engine::Status WriteInPlace(const std::string& path, std::span<const uint8_t> bytes) {
  // O_TRUNC empties the old file before the first byte is written, so a failure after this point
  // leaves neither the old content nor the whole new one.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return engine::Error{engine::FileErrorText(path, errno)};
  size_t done = 0;
  while (done < bytes.size()) {
    // A single call may take only part of the bytes. If 10000 are asked for and 4096 are taken,
    // the next round starts at offset 4096 with 5904 left. An interrupted call took nothing and is
    // repeated.
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      // Saved first because close may change errno.
      const int error = errno;
      ::close(fd);
      return engine::Error{engine::FileErrorText(path, error)};
    }
    done += static_cast<size_t>(written);
  }
  // Closing can still report a write error that was held back, so its result counts as part of the
  // write.
  if (::close(fd) != 0) return engine::Error{engine::FileErrorText(path, errno)};
  return {};
}

bool HasWholeLength(const std::string& path, size_t length) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return !error && size == length;
}

bool MentionsDiskFull(std::string message) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which bytes beyond ASCII could give as plain char.
  std::transform(message.begin(), message.end(), message.begin(), [](unsigned char c) { return std::tolower(c); });
  return message.find(kDiskFull) != std::string::npos;
}

}  // namespace

bool FileUtil::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, bool useTempFile, bool checkMD5) {
  if (checkMD5) {
    std::optional<std::string> digest = Game::YTools::MD5Counter(bytes);
    // Testing the digest first keeps two absent digests from comparing equal, which would skip a
    // write whose content is unknown.
    if (digest && RememberedDigest(path) == digest && Exists(path)) return true;
    // The digest is recorded before the write happens, so each failure path below has to clear it;
    // otherwise a retry with the same bytes would be skipped while an old file still exists.
    Remember(path, std::move(digest));
  } else {
    // An unchecked write must drop the old digest. If A is written checked, then B unchecked, a
    // later checked write of A would otherwise match the stale entry and leave B on the disk.
    ClearMD5(path);
  }
  if (path.empty()) {
    engine::LogError("FileUtil: WriteAllBytes() error! msg = {}", "an empty path");
    return false;
  }
  const engine::Status written = useTempFile ? engine::WriteFileAtomic(path, bytes) : WriteInPlace(path, bytes);
  if (written && HasWholeLength(path, bytes.size())) return true;
  // The entry stays cleared even when the native writer then succeeds, so the next checked write
  // is done in full.
  ClearMD5(path);
  if (!written) {
    engine::LogError("FileUtil: WriteAllBytes() error! msg = {}", written.message());
    if (MentionsDiskFull(written.message())) {
      // A full disk ends the attempt here: listeners are told and the native writer is not tried.
      onDiskFullErrorMessageReceived();
      return false;
    }
  }
  // Any other failure, or a file of the wrong length, gets the native writer's try.
  // Writes come from worker threads too, so only a bridge that already exists is asked.
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::InstanceNotAutoCreate();
  if (!sdk) return false;
  try {
    return sdk->WriteFileByNative(path, bytes);
  } catch (const std::exception& fault) {
    engine::LogError(
        "{}", Game::FormatText("FileUtil: WriteAllBytes(): SDKManager.Instance.WriteFileByNative() error! msg = {0}",
                               std::string(fault.what())));
    return false;
  }
}

bool FileUtil::WriteAllText(const std::string& path, std::string_view contents) {
  return WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(contents.data()), contents.size()));
}

std::optional<std::string> FileUtil::ReadAllText(const std::string& path) {
  auto text = engine::ReadTextFile(path);
  if (!text) {
    engine::LogError("FileUtil: ReadAllText() error! msg = {}", text.message());
    return std::nullopt;
  }
  return std::move(*text);
}

std::optional<std::vector<uint8_t>> FileUtil::ReadAllBytes(const std::string& path) {
  auto bytes = engine::ReadFile(path);
  if (!bytes) {
    engine::LogError("FileUtil: ReadAllBytes() error! msg = {}", bytes.message());
    return std::nullopt;
  }
  return std::move(*bytes);
}

bool FileUtil::Copy(const std::string& srcFilePath, const std::string& destFilePath, bool overwrite) {
  std::error_code error;
  const auto options =
      overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
  if (!std::filesystem::copy_file(srcFilePath, destFilePath, options, error) || error) {
    engine::LogError("FileUtil: Copy() error! msg = {}", error ? error.message() : destFilePath + " exists already");
    return false;
  }
  // The target now holds the source's content, so the digest of its last write no longer describes
  // it.
  ClearMD5(destFilePath);
  return true;
}

void FileUtil::Delete(const std::string& path) {
  if (path.empty()) return;
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) engine::LogError("FileUtil: Delete() error! msg = {}", error.message());
  ClearMD5(path);
}

void FileUtil::ClearMD5(const std::string& path) {
  if (!path.empty()) Remember(path, std::nullopt);
}

// Makes the same test as the checked write and must change together with it. It records nothing,
// and the answer can go stale once another thread writes or deletes the file.
bool FileUtil::CanWrite(std::span<const uint8_t> bytes, const std::string& path) {
  const std::optional<std::string> digest = Game::YTools::MD5Counter(bytes);
  return !(digest && RememberedDigest(path) == digest && Exists(path));
}

// Directories do not count, and a path whose state cannot be queried is reported as absent.
bool FileUtil::Exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void FileUtil::CreateDirectoryIfNeed(const std::string& folderPath, bool checkParent) {
  if (folderPath.empty()) return;
  std::error_code error;
  std::filesystem::path folder(folderPath);
  if (!folder.has_filename()) folder = folder.parent_path();  // "a/b/" names the folder "a/b".
  // With `checkParent` the whole chain of ancestors is made. Without it only the last folder is
  // created, which fails when its parent is missing.
  if (checkParent && folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
  if (!std::filesystem::is_directory(folder, error)) std::filesystem::create_directory(folder, error);
  if (error) engine::LogError("FileUtil: CreateDirectoryIfNeed() error! msg = {}", error.message());
}

void FileUtil::ForgetFolder(const std::string& folderPath) {
  std::string prefix = folderPath;
  // The closing slash keeps siblings out: for "a/b" the prefix "a/b/" covers "a/b/x" but not
  // "a/bc". An empty prefix would match every key, so callers refuse empty paths first.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  // Entries are erased directly because ClearMD5 would take the same non-recursive mutex again and
  // deadlock.
  std::lock_guard guard(Digests().mutex);
  auto& digests = Digests().mMD5RecordDict;
  for (auto it = digests.lower_bound(prefix); it != digests.end() && it->first.starts_with(prefix);) {
    it = digests.erase(it);
  }
}

bool FileUtil::DeleteFolderRecursive(const std::string& folderPath) {
  std::error_code error;
  if (folderPath.empty() || !std::filesystem::is_directory(folderPath, error)) return false;
  std::filesystem::remove_all(folderPath, error);
  // Digests are dropped even after an error, since part of the folder may already be gone. True
  // means that the folder was found; a removal error is only logged.
  ForgetFolder(folderPath);
  if (error) engine::LogError("FileUtil: DeleteFolderRecursive() error! msg = {}", error.message());
  return true;
}

bool FileUtil::DeleteFolderContentRecursive(const std::string& folderPath) {
  std::error_code error;
  if (folderPath.empty() || !std::filesystem::is_directory(folderPath, error)) return false;
  for (const auto& entry : std::filesystem::directory_iterator(folderPath, error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
  ForgetFolder(folderPath);
  if (error) engine::LogError("FileUtil: DeleteFolderContentRecursive() error! msg = {}", error.message());
  return true;
}

std::string FileUtil::GetStreamingAssetsPathForWWW() { return engine::FileRequest::PackedLocation(); }

std::string FileUtil::GetDesktopPath() {
  // Without HOME the result is "/Desktop".
  const char* home = std::getenv("HOME");
  std::string path = std::string(home ? home : "") + "/Desktop";
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace Tessary
