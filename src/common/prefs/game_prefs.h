#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

/// The app's key-value preferences: small values that survive a restart. Texts live in the SDK's persistent string
/// store, whole numbers and flags in the engine's preferences (flags as 1 and 0). Keys are used as given, each with
/// one kind of value only.
///
/// Setters act only on the main thread (as `YTools::Init` recorded it); anywhere else, and before it is recorded,
/// they do nothing: a worker hands its value to the main-thread queue first. Readers may be called anywhere.
class GamePrefs {
 public:
  /// The text under `key`, or `fallback`. A text that an earlier install kept in the engine's preferences moves to
  /// the SDK's store on its first read.
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  /// True only when the stored number is 1.
  static bool GetBool(std::string_view key, bool fallback = false);
  static void SetBool(std::string_view key, bool value);
  /// These see the engine's preferences only: a text already in the SDK's store is neither found nor deleted, so
  /// a text is cleared by writing the empty text.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  /// Marks the store as changed; writes nothing.
  static void Save();
  /// Writes the engine's preferences when the store is marked, then clears the mark; otherwise does nothing.
  static void RealSave();
  static bool IsDirty() { return mIsDirty; }
  /// Goes up with every text written through `SetString`: a text read earlier is still the stored one while it
  /// stands and the SDK is the same.
  static uint64_t TextWrites() { return mTextWrites; }

  GamePrefs() = delete;

 private:
  static inline bool mIsDirty = false;
  static inline uint64_t mTextWrites = 0;
};

}  // namespace Game
