#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/time/date_time.h"

namespace Tessary {

/// A whole number kept under one preference key, read with its default.
class StoredInt {
 public:
  constexpr StoredInt(std::string_view key, int fallback) : key_(key), fallback_(fallback) {}
  int Get() const;
  void Set(int value) const;
  std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
  int fallback_;
};

/// A flag kept as the number 1 or 0 under one preference key.
class StoredBool {
 public:
  constexpr StoredBool(std::string_view key, bool fallback) : key_(key), fallback_(fallback) {}
  bool Get() const;
  void Set(bool value) const;
  std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
  bool fallback_;
};

/// A text kept under one preference key (in the SDK's string store).
class StoredText {
 public:
  constexpr StoredText(std::string_view key, std::string_view fallback = {}) : key_(key), fallback_(fallback) {}
  std::string Get() const;
  void Set(std::string_view value) const;
  std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
  std::string_view fallback_;
};

/// A text that may be absent: absent is stored as the empty text, and the empty text reads back as absent.
class StoredOptionalText {
 public:
  constexpr explicit StoredOptionalText(std::string_view key) : key_(key) {}
  std::optional<std::string> Get() const;
  void Set(const std::optional<std::string>& value) const;
  std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
};

/// A calendar date kept as the text "year-month-day" without leading zeros (2024-3-5); the time of day is not kept.
/// A text that names no day reads as the current local time.
class StoredDate {
 public:
  constexpr explicit StoredDate(std::string_view key) : key_(key) {}
  YTime::DateTime Get() const;
  void Set(YTime::DateTime date) const;
  std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
};

}  // namespace Tessary
