/*
 * Checks a bundle's bytes whole and turns them into an index of its entries. ParseBundle walks the
 * header and the index through one Reader, whose position after the last entry becomes the start
 * of the data area. Only then can each entry's range and checksum be tested against that area. The
 * first broken rule ends the parse with an error, so an index that is returned has passed every
 * check.
 */
#include "engine/io/bundle_format.h"

#include <unordered_set>

#include <zlib.h>

#include "engine/io/resources.h"

namespace engine::detail {
namespace {

/// Reads little-endian fields and remembers the first overrun.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // Compares by subtraction, since at_ + count could wrap for a huge count. A read that does not
  // fit leaves the position where it was.
  bool Has(size_t count) const { return at_ <= bytes_.size() && bytes_.size() - at_ >= count; }
  template <typename T>
  bool Read(T& value) {
    if (!Has(sizeof(T))) return false;
    value = 0;
    // The lowest byte comes first whatever the machine's own order: bytes 01 02 read as a uint16_t
    // give 0x0201.
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(bytes_[at_ + i]) << (8 * i));
    at_ += sizeof(T);
    return true;
  }
  bool ReadText(size_t count, std::string& text) {
    if (!Has(count)) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), count);
    at_ += count;
    return true;
  }
  size_t At() const { return at_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

}  // namespace

uint32_t BundleCrc(std::span<const uint8_t> bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  size_t done = 0;
  while (done < bytes.size()) {
    // zlib takes its length as a uInt, which a large size_t may not fit, so the data goes in by
    // steps of at most 1 GiB; 2.5 GiB takes three, each continuing the running checksum.
    const uInt step = static_cast<uInt>(std::min<size_t>(bytes.size() - done, 1u << 30));
    crc = crc32(crc, bytes.data() + done, step);
    done += step;
  }
  return static_cast<uint32_t>(crc);
}

bool IsBundleEntryName(std::string_view name) {
  return name.size() <= kMostBundleNameBytes && IsSafeRelativePath(name);
}

Result<BundleIndex> ParseBundle(std::span<const uint8_t> bytes, const std::string& what) {
  auto fail = [&what](const std::string& why) { return Error{"bundle '" + what + "': " + why}; };
  Reader reader(bytes);
  std::string magic;
  if (!reader.ReadText(kBundleMagic.size(), magic) || magic != kBundleMagic) return fail("bad magic");
  uint32_t version = 0;
  uint32_t count = 0;
  uint16_t name_size = 0;
  BundleIndex index;
  if (!reader.Read(version)) return fail("truncated header");
  if (version != kBundleVersion) return fail("unknown version " + std::to_string(version));
  if (!reader.Read(count) || !reader.Read(name_size) || !reader.ReadText(name_size, index.name)) {
    return fail("truncated header");
  }
  if (count > kMostBundleEntries) return fail("too many entries");
  if (index.name.empty() || index.name.size() > kMostBundleNameBytes || index.name.find('\0') != std::string::npos)
    return fail("bad internal name");
  std::unordered_set<std::string> names;
  for (uint32_t i = 0; i < count; ++i) {
    BundleEntry entry;
    uint16_t size = 0;
    if (!reader.Read(size) || !reader.ReadText(size, entry.name) || !reader.Read(entry.offset) ||
        !reader.Read(entry.size) || !reader.Read(entry.crc)) {
      return fail("truncated index");
    }
    if (!IsBundleEntryName(entry.name)) return fail("bad entry name '" + entry.name + "'");
    if (!names.insert(entry.name).second) return fail("entry '" + entry.name + "' appears twice");
    index.entries.push_back(std::move(entry));
  }
  index.data_start = reader.At();
  // Cannot wrap below zero, because the reader never moves past the end of the bytes.
  const uint64_t data_size = bytes.size() - index.data_start;
  for (const BundleEntry& entry : index.entries) {
    // Testing offset + size could wrap around and pass. With 100 data bytes, offset 90 and size
    // 20, 20 is more than the 10 left, so the entry is refused; an empty entry at offset 100 is
    // allowed.
    if (entry.offset > data_size || entry.size > data_size - entry.offset) {
      return fail("entry '" + entry.name + "' runs past the end");
    }
    const auto data = bytes.subspan(index.data_start + entry.offset, entry.size);
    if (BundleCrc(data) != entry.crc) return fail("entry '" + entry.name + "' is damaged");
  }
  return index;
}

}  // namespace engine::detail
