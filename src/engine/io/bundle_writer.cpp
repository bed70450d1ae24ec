/*
 * Collects named entries in memory and lays them out as one bundle: header, index, then the data
 * back to back. Add refuses bad entries as they come, and Finish checks the internal name and
 * builds the bytes without changing the writer. WriteTo builds them first, so a bad name fails
 * before the disk is touched.
 */
#include "engine/io/bundle_writer.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/io/bundle_format.h"

namespace engine {
namespace {

// Lowest byte first, the order in which the parser's Reader puts values together.
template <typename T>
void Put(std::vector<uint8_t>& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The length field has 16 bits. Callers pass only names already held to kMostBundleNameBytes, so
// the cast loses nothing.
void PutText(std::vector<uint8_t>& out, std::string_view text) {
  Put(out, static_cast<uint16_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

Status BundleWriter::Add(std::string name, std::vector<uint8_t> bytes) {
  if (!detail::IsBundleEntryName(name)) return Error{"bundle '" + name_ + "': bad entry name '" + name + "'"};
  if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; })) {
    return Error{"bundle '" + name_ + "': entry '" + name + "' added twice"};
  }
  if (entries_.size() >= detail::kMostBundleEntries) return Error{"bundle '" + name_ + "': too many entries"};
  entries_.push_back(Entry{std::move(name), std::move(bytes)});
  return {};
}

Status BundleWriter::Add(std::string name, std::string_view text) {
  return Add(std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
}

Result<std::vector<uint8_t>> BundleWriter::Finish() const {
  if (name_.empty() || name_.size() > detail::kMostBundleNameBytes || name_.find('\0') != std::string::npos) {
    return Error{"bundle '" + name_ + "': bad internal name"};
  }
  std::vector<uint8_t> out(detail::kBundleMagic.begin(), detail::kBundleMagic.end());
  Put(out, detail::kBundleVersion);
  Put(out, static_cast<uint32_t>(entries_.size()));
  PutText(out, name_);
  // Offsets count from the start of the data area, not of the file: entries of 10, 0 and 5 bytes
  // get 0, 10 and 10.
  uint64_t offset = 0;
  for (const Entry& entry : entries_) {
    PutText(out, entry.name);
    Put(out, offset);
    Put(out, static_cast<uint64_t>(entry.bytes.size()));
    Put(out, detail::BundleCrc(entry.bytes));
    offset += entry.bytes.size();
  }
  // Must go in the same order as the index above, or the offsets would point at other entries'
  // data.
  for (const Entry& entry : entries_) out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
  return out;
}

Status BundleWriter::WriteTo(const std::filesystem::path& file) const {
  Result<std::vector<uint8_t>> finished = Finish();
  if (!finished) return finished.error();
  const std::vector<uint8_t>& bytes = *finished;
  const std::filesystem::path temporary = file.string() + ".part";
  FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) return Error{"cannot write '" + file.string() + "'"};
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Closes even after a short write. fclose flushes what is still buffered, so a full disk may
  // show up only here.
  const bool closed = std::fclose(out) == 0;
  std::error_code code;
  if (!written || !closed) {
    std::filesystem::remove(temporary, code);
    return Error{"cannot write '" + file.string() + "'"};
  }
  std::filesystem::rename(temporary, file, code);
  if (code) return Error{"cannot write '" + file.string() + "': " + code.message()};
  return {};
}

}  // namespace engine
