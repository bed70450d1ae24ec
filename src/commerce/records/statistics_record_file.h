#pragma once

#include <optional>
#include <string>

#include "data/files/file_util.h"
#include "data/files/serialize_util.h"

namespace Tessary {

// The statistics records' files hold a record's JSON in Base64.

/// The record in the file at `path`; none when there is no such file or it does not read as one.
template <typename T>
std::optional<T> ReadStatisticsRecord(const std::string& path) {
  if (!FileUtil::Exists(path)) return std::nullopt;
  auto bytes = FileUtil::ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  return FD::SerializeUtil::ToObjectFromEncode<T>(*bytes);
}

/// Writes the record to the file at `path`; nothing when it does not encode.
template <typename T>
void WriteStatisticsRecord(const T& record, const std::string& path) {
  if (auto bytes = FD::SerializeUtil::ToBytesAndEncode(record)) FileUtil::WriteAllBytes(path, *bytes);
}

}  // namespace Tessary
