#include "engine/io/gzip.h"

#include <zlib.h>

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;
// The header's operating-system byte: "unknown", so that the bytes do not depend on the machine that wrote them.
constexpr int kUnknownSystem = 255;
constexpr size_t kChunkBytes = 64u << 10;

}  // namespace

std::vector<uint8_t> Gzip(std::span<const uint8_t> bytes, int level) {
  z_stream stream{};
  deflateInit2(&stream, std::clamp(level, 0, 9), Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
  gz_header header{};  // No name, no comment and a time of 0.
  header.os = kUnknownSystem;
  deflateSetHeader(&stream, &header);

  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  // The buffer holds the bound, so one call finishes the stream.
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

Result<std::vector<uint8_t>> Gunzip(std::span<const uint8_t> bytes, size_t most_bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return Error{"gzip: cannot start the decoder"};
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());

  std::vector<uint8_t> out;
  int status = Z_OK;
  while (status == Z_OK) {
    const size_t used = out.size();
    if (used > most_bytes) break;
    // One byte past the limit is enough to tell that the limit was passed.
    const size_t room = most_bytes - used < kChunkBytes ? most_bytes - used + 1 : kChunkBytes;
    out.resize(used + room);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(room);
    status = inflate(&stream, Z_NO_FLUSH);
    out.resize(used + room - stream.avail_out);
    // Without input left and without progress, the stream was cut short.
    if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
      status = Z_BUF_ERROR;
    }
  }
  const char* reason = stream.msg;
  inflateEnd(&stream);
  if (out.size() > most_bytes) return Error{fmt::format("gzip: inflates past {} bytes", most_bytes)};
  if (status == Z_BUF_ERROR) return Error{"gzip: the stream is cut short"};
  if (status != Z_STREAM_END) return Error{fmt::format("gzip: damaged stream ({})", reason ? reason : "unknown")};
  return out;
}

}  // namespace engine
