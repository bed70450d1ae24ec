/*
 * Reads a file in small chunks, so that a load request can show progress and be aborted midway.
 */
#include "engine/io/file_read.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::detail {

Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, LoadState* state, float progress_share) {
  std::error_code code;
  // On some systems fopen opens a folder for reading and only the read fails, so folders are
  // turned away first.
  if (std::filesystem::is_directory(path, code)) return Error{"cannot read '" + path.string() + "': a folder"};
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return Error{"cannot read '" + path.string() + "': " + std::strerror(errno)};
  const auto size = std::filesystem::file_size(path, code);
  std::vector<uint8_t> bytes;
  if (!code) bytes.reserve(size);
  uint8_t chunk[4096];
  size_t since_report = 0;
  for (;;) {
    const size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    bytes.insert(bytes.end(), chunk, chunk + got);
    since_report += got;
    // A short chunk means the end or a failure; ferror below tells them apart.
    if (got < sizeof chunk) break;
    // Checked once per 256 KiB, which is every 64 full chunks.
    if (state && since_report >= kReadChunkBytes) {
      since_report = 0;
      if (state->aborted) return Error{LoadRequest::kAbortedText};
      if (size > 0) state->progress = progress_share * static_cast<float>(bytes.size()) / static_cast<float>(size);
    }
  }
  if (std::ferror(file.get())) return Error{"cannot read '" + path.string() + "': " + std::strerror(errno)};
  if (state) state->progress = progress_share;
  return bytes;
}

}  // namespace engine::detail
