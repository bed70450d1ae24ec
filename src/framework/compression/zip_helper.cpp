/*
 * Reads and writes zip archives held wholly in memory, through libzip. Unpacking opens the bytes
 * as a read-only archive, picks an entry and copies it out in blocks; packing builds an archive
 * over a growing buffer, closes it and reads the buffer back. Most of the care goes into
 * ownership: libzip takes over a source only when the call that receives it succeeds, so each
 * failure path has to free what was not taken.
 */
#include "framework/compression/zip_helper.h"

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/time.h"

namespace Game {
namespace {

constexpr size_t kCopyBlock = 4096;

struct ArchiveCloser {
  // Discarding frees the archive without writing it, so an early return during packing abandons
  // the unfinished output.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
struct SourceFreer {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

std::string ZipError(zip_error_t* error) {
  // Copied before the error is finished, because libzip may own the text inside the error object.
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

engine::Result<std::vector<uint8_t>> ReadEntry(zip_t* archive, zip_uint64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0) return engine::Error{zip_strerror(archive)};
  // Refuses an entry by its declared size before any unpacking. The size may be absent or untrue,
  // so the loop below also counts the bytes that really arrive.
  if ((stat.valid & ZIP_STAT_SIZE) && stat.size > ZipHelper::kMostUnpackedBytes) {
    return engine::Error{"zip entry unpacks past the limit"};
  }
  Entry entry(zip_fopen_index(archive, index, 0));
  if (!entry) return engine::Error{zip_strerror(archive)};
  std::vector<uint8_t> content;
  uint8_t block[kCopyBlock];
  while (true) {
    const zip_int64_t count = zip_fread(entry.get(), block, sizeof block);
    if (count < 0) return engine::Error{zip_file_strerror(entry.get())};
    if (count == 0) break;
    // Tested before the insert, so the content never grows beyond the limit.
    if (content.size() + static_cast<size_t>(count) > ZipHelper::kMostUnpackedBytes) {
      return engine::Error{"zip entry unpacks past the limit"};
    }
    content.insert(content.end(), block, block + count);
  }
  return content;
}

engine::Result<std::vector<uint8_t>> Unzip(std::span<const uint8_t> bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The zero means that libzip neither copies nor frees the buffer, so the caller's bytes must
  // outlive the archive. They do, as the entry is copied out before this function returns.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) return engine::Error{ZipError(&error)};
  Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!archive) {
    // A failed open leaves the source with the caller; after a successful one the archive frees
    // it.
    zip_source_free(source);
    return engine::Error{ZipError(&error)};
  }
  zip_error_fini(&error);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    // Entries with a null or empty name are passed over, and the first other one decides the
    // result, even if reading it fails.
    if (name && *name) return ReadEntry(archive.get(), static_cast<zip_uint64_t>(index));
  }
  return engine::Error{"the archive has no named entry"};
}

std::optional<std::vector<uint8_t>> Answer(engine::Result<std::vector<uint8_t>> result,
                                           std::optional<std::string>& error) {
  if (!result) {
    error = result.message();
    return std::nullopt;
  }
  error.reset();
  return std::move(result).value();
}

}  // namespace

std::optional<std::vector<uint8_t>> ZipHelper::ZipDecompress(std::span<const uint8_t> bytes) {
  std::optional<std::string> error;
  return ZipDecompress(bytes, error);
}

std::optional<std::vector<uint8_t>> ZipHelper::ZipDecompress(std::span<const uint8_t> bytes,
                                                             std::optional<std::string>& error) {
  error.reset();
  if (bytes.empty()) return std::nullopt;
  return Answer(Unzip(bytes), error);
}

engine::Result<std::vector<uint8_t>> ZipHelper::ZipCompress(std::span<const uint8_t> bytes, std::string_view entry_name,
                                                            int level) {
  zip_error_t error;
  zip_error_init(&error);
  Source output(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!output) return engine::Error{ZipError(&error)};
  // The archive frees its source when it closes; the extra hold keeps the written bytes readable after that.
  zip_source_keep(output.get());
  Archive archive(zip_open_from_source(output.get(), ZIP_TRUNCATE, &error));
  if (!archive) {
    // Gives back the extra hold, which no archive took; `output` then drops the last one.
    zip_source_free(output.get());
    return engine::Error{ZipError(&error)};
  }
  // Only refers to the caller's bytes, which are read when the archive is closed, so they must
  // stay alive until then.
  zip_source_t* data = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!data) return engine::Error{ZipError(&error)};
  const std::string name(entry_name);
  const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    // The archive owns `data` only once the entry is added.
    zip_source_free(data);
    return engine::Error{zip_strerror(archive.get())};
  }
  const auto entry = static_cast<zip_uint64_t>(index);
  level = std::clamp(level, 0, 9);
  // libzip takes a deflate level of 0 as its default level, so no compression has to be asked for
  // by method.
  const bool stored = level == 0;
  // libzip turns the time into the entry's local date and time.
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::DeviceClock::NowUtc());
  if (zip_set_file_compression(archive.get(), entry, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                               static_cast<zip_uint32_t>(level)) != 0 ||
      zip_file_set_mtime(archive.get(), entry, now, 0) != 0) {
    return engine::Error{zip_strerror(archive.get())};
  }
  // The entry is compressed and written here; until then the output buffer holds nothing.
  if (zip_close(archive.get()) != 0) return engine::Error{zip_strerror(archive.get())};
  // A successful close has already freed the archive, so the pointer must let go of it. After a
  // failed close it still owns the archive and discards it.
  archive.release();

  if (zip_source_open(output.get()) != 0) return engine::Error{"cannot read the written archive"};
  std::vector<uint8_t> written;
  uint8_t block[kCopyBlock];
  zip_int64_t count = 0;
  // Zero ends the data and a negative count is a failure, which is told apart after the source is
  // closed.
  while ((count = zip_source_read(output.get(), block, sizeof block)) > 0)
    written.insert(written.end(), block, block + count);
  zip_source_close(output.get());
  if (count < 0) return engine::Error{"cannot read the written archive"};
  return written;
}

}  // namespace Game
